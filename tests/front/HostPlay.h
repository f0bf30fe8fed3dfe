#pragma once

// The test plays the host: a scratch host program directory (with "input.txt" and "config.xml"), a
// project directory, a shown main form whose title is its copy-data endpoint, the host's events
// forwarded to the event hub, a responder that records every modal call, and the editor started and
// stopped through the host-entry library.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "fixtures/DebuggerPeerProcess.h"
#include "fixtures/QueuedResponder.h"
#include "fixtures/TempDir.h"
#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "ldr/Api.h"
#include "ldr/EventManager.h"
#include "ldr/HostEventForwarder.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/LogTracer.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace test {

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The subscribers of every event of the hub.
inline int HubSubscribers() {
  ldr::EventManager& hub = ldr::EventManager::Instance();
  return hub.OnTaskClosing.Count() + hub.OnTaskActivated.Count() + hub.OnTaskScroll.Count() +
         hub.OnTaskPaint.Count() + hub.OnTaskResize.Count() + hub.OnTaskMouseDoubleClick.Count() +
         hub.OnTaskDragDrop.Count() + hub.OnTaskDragEnter.Count() + hub.OnTaskDragOver.Count() +
         hub.OnTaskDragLeave.Count() + hub.OnTaskMouseEnter.Count() + hub.OnTaskMouseDown.Count() +
         hub.OnTaskMouseMove.Count() + hub.OnTaskMouseUp.Count() + hub.OnTaskMouseWheel.Count() +
         hub.OnTaskKeyDown.Count() + hub.OnMainToolChanged.Count() + hub.OnMainTick.Count() +
         hub.OnMainClosing.Count() + hub.OnMainResize.Count() + hub.OnMainWndProc.Count() +
         hub.OnSetInquireStartup.Count() + hub.OnGetInquireStartup.Count() +
         hub.OnGetAutoOpenParamWnd.Count() + hub.OnCheckModified.Count() + hub.OnCallbackEdit.Count() +
         hub.OnCallbackResetEdit.Count() + hub.OnEditPrgTopMost.Count() + hub.OnSaveAllPrg.Count() +
         hub.OnSaveAllPrgEX.Count() + hub.OnSetToolStripPos.Count() + hub.OnGetToolStripPos.Count() +
         hub.OnOpenAllPrg.Count();
}

class HostPlay : public ::testing::Test {
 public:
  static constexpr const char* kTitle = "editor_main";

  HostPlay() {
    // The error log opens again in this test's configuration directory at its next entry.
    tavix::base::Terminate();
    tavix::os::SetHostDirectory(m_host.path());
    tavix::os::SetCopyDataDirectory(m_runtime.path());
    hst::Input::Reset();
    hst::Resources::ClearTable();
    hst::Resources::SetKeysMode(false);
    hst::Resources::LoadTableText("IDS_DEFAULT_FONTNAME=DejaVu Sans\n");
    m_responder = boost::make_shared<QueuedResponder>();
    hst::SetResponder(m_responder);
    hst::SetHostEventHook(ldr::HostEventForwarder::New());
    m_main = hst::MainForm::New();
    m_main->SetText(kTitle);
    m_main->Show();
    WriteText(m_host / "input.txt", "[IO]\nInputName1=in one\n");
    WriteText(m_host / "config.xml", "");
  }

  ~HostPlay() override {
    Stop();
    m_main->Dispose();
    hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
    hst::SetResponder(boost::shared_ptr<hst::Responder>());
    tavix::os::SetHostDirectory(std::string());
  }

  // Starts the editor on the main form (or on the handle given).
  bool Start(const std::string& mode = std::string(), const std::string& debugger = std::string(),
             const std::string* project = nullptr, int handle = 0) {
    m_started = true;
    return ldr::Api::Initialize(handle ? handle : m_main->Handle(), mode, debugger,
                                project ? *project : m_project.path());
  }
  void Stop() {
    if (m_started)
      ldr::Api::Terminate();
    m_started = false;
  }

  std::string ConfigDir() const { return m_host / "editor_host_config"; }

  // The message boxes shown so far, by text.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const QueuedResponder::Call& call : m_responder->Calls())
      if (call.kind == "box")
        texts.push_back(call.box.Text);
    return texts;
  }

 protected:
  TempDir m_host;
  TempDir m_project;
  TempDir m_runtime;
  boost::shared_ptr<QueuedResponder> m_responder;
  boost::shared_ptr<hst::MainForm> m_main;
  bool m_started = false;
};

}  // namespace test
}  // namespace tavix

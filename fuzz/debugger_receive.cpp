// Raises arbitrary bytes as the copy data of a WM_COPYDATA message on the event hub, as a debugger's text
// reaches the editor, on a project of two saved programs whose task ids the seed corpus names
// ("11111111-1111-1111-1111-111111111111" with three parts, the first one marked, and
// "22222222-2222-2222-2222-222222222222" with one). Whatever the bytes (any size, no zero unit, stray
// brackets), nothing crashes or hangs, every record the link keeps names one of the two programs, and no
// program file changes. After each input the highlights and the debug mode are reset
// and every task window is closed; a text that closed the main form starts the editor again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fixtures/EditorProject.h"
#include "fixtures/ProgramScratch.h"
#include "gui/MessageTransceiver.h"
#include "hst/Message.h"
#include "ldr/EventManager.h"
#include "tavix/os/Message.h"

namespace {

const char* const kFirstId = "11111111-1111-1111-1111-111111111111";
const char* const kSecondId = "22222222-2222-2222-2222-222222222222";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives a saved program the fixed task id in the first line of its output file.
void SetTaskId(const std::string& design_path, const std::string& id) {
  const std::string output =
      design_path.substr(0, design_path.size() - tavix::apl::Document::GetExtentionName().size()) +
      tavix::apl::Document::GetOutputExtentionName();
  const std::string content = Read(output);
  std::ofstream(output, std::ios::binary | std::ios::trunc)
      << "taskID=" << id << content.substr(content.find('\r'));
  if (gui::GetUUID(design_path) != id)
    std::abort();
}

struct Stage {
  Stage() : m_editor(tavix::test::ProgramScratch("fuzz-debugger-receive-", "config"), std::string()) {
    const std::string first = m_editor.MakeProgram("first", 3, 1);
    const std::string second = m_editor.MakeProgram("second", 1, 0);
    SetTaskId(first, kFirstId);
    SetTaskId(second, kSecondId);
    for (const char* name : {"first.design", "first.output", "second.design", "second.output"})
      m_files[name] = Read(m_editor.Project() + "/" + name);
  }

  gui::MessageTransceiver& Link() { return *gui::EventListener::Instance().GetTransceiver(); }

  static bool Known(const std::string& task_id) { return task_id == kFirstId || task_id == kSecondId; }

  void Check() {
    for (const gui::MessageTransceiver::Data0& record : Link().GetBreaks())
      if (!Known(record.m_current))
        __builtin_trap();
    for (const gui::MessageTransceiver::Data1& record : Link().GetCompileErrors())
      if (!Known(record.m_current))
        __builtin_trap();
    for (const auto& file : m_files)
      if (Read(m_editor.Project() + "/" + file.first) != file.second)
        __builtin_trap();
  }

  void Reset() {
    if (m_editor.MainForm()->IsDisposed()) {
      m_editor.Stop();
      m_editor.Start();
      return;
    }
    Link().ResetHighlight();
    tavix::apl::DocumentManager::Instance()->SetDebugging(false);
    for (const boost::shared_ptr<hst::Form>& form : m_editor.MainForm()->MdiChildren())
      form->Close();
  }

  tavix::test::EditorProject m_editor;
  std::map<std::string, std::string> m_files;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Stage s_stage;
  hst::Message message;
  message.Msg = tavix::os::WM_COPYDATA;
  message.HasCopyData = true;
  message.CopyData.Data.assign(data, data + size);
  message.Sender = "fuzz";
  ldr::EventManager::Instance().MainWndProc(message);
  s_stage.Check();
  s_stage.Reset();
  return 0;
}

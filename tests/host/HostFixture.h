#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/QueuedResponder.h"
#include "fixtures/TempDir.h"
#include "hst/Control.h"
#include "hst/Form.h"
#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/Resources.h"
#include "tavix/os/CopyData.h"

namespace tavix {
namespace test {

// Records every hook event as "Event(sender name)".
class RecordingHook : public hst::HostEventHook {
 public:
  std::vector<std::string> events;
  void TaskClosing(hst::Control& s, hst::FormClosingEventArgs&) override { Add("TaskClosing", s); }
  void TaskActivated(hst::Control& s, hst::EventArgs&) override { Add("TaskActivated", s); }
  void TaskScroll(hst::Control& s, hst::ScrollEventArgs&) override { Add("TaskScroll", s); }
  void TaskPaint(hst::Control& s, hst::PaintEventArgs&) override { Add("TaskPaint", s); }
  void TaskResize(hst::Control& s, hst::EventArgs&) override { Add("TaskResize", s); }
  void TaskMouseDoubleClick(hst::Control& s, hst::MouseEventArgs&) override {
    Add("TaskMouseDoubleClick", s);
  }
  void TaskDragDrop(hst::Control& s, hst::DragEventArgs&) override { Add("TaskDragDrop", s); }
  void TaskDragEnter(hst::Control& s, hst::DragEventArgs& e) override {
    Add("TaskDragEnter", s);
    e.Effect = hst::DragDropEffects_Copy;
  }
  void TaskDragOver(hst::Control& s, hst::DragEventArgs&) override { Add("TaskDragOver", s); }
  void TaskDragLeave(hst::Control& s, hst::EventArgs&) override { Add("TaskDragLeave", s); }
  void TaskMouseEnter(hst::Control& s, hst::EventArgs&) override { Add("TaskMouseEnter", s); }
  void TaskMouseDown(hst::Control& s, hst::MouseEventArgs&) override { Add("TaskMouseDown", s); }
  void TaskMouseMove(hst::Control& s, hst::MouseEventArgs&) override { Add("TaskMouseMove", s); }
  void TaskMouseUp(hst::Control& s, hst::MouseEventArgs&) override { Add("TaskMouseUp", s); }
  void TaskMouseWheel(hst::Control& s, hst::MouseEventArgs&) override { Add("TaskMouseWheel", s); }
  void TaskKeyDown(hst::Control& s, hst::KeyEventArgs&) override { Add("TaskKeyDown", s); }
  void MainToolChanged(hst::Component& s, hst::EventArgs&) override {
    events.push_back("MainToolChanged(" + s.Name() + ")");
  }
  void MainTick(hst::Control& s, hst::EventArgs&) override { Add("MainTick", s); }
  void MainClosing(hst::Control& s, hst::FormClosingEventArgs&) override { Add("MainClosing", s); }
  void MainResize(hst::Control& s, hst::EventArgs&) override { Add("MainResize", s); }
  void MainWndProc(hst::Control& s, hst::Message&) override { Add("MainWndProc", s); }

 private:
  void Add(const char* what, hst::Control& s) { events.push_back(std::string(what) + "(" + s.Name() + ")"); }
};

// A fresh runtime state for every test: no responder, no hook, no table, no held keys, and the copy-data
// link of a main form's title in the test's own folder.
class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, tavix::os::SetCopyDataDirectory(copy_data.path()));
    hst::Input::Reset();
    hst::Resources::ClearTable();
    hst::Resources::SetKeysMode(false);
    responder.reset(new QueuedResponder);
    hook.reset(new RecordingHook);
  }
  void TearDown() override {
    for (const auto& f : hst::Form::OpenForms())
      f->Dispose();
    hst::SetResponder(boost::shared_ptr<hst::Responder>());
    hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
    hst::Input::Reset();
  }
  void UseResponder() { hst::SetResponder(responder); }
  void UseHook() { hst::SetHostEventHook(hook); }

  TempDir copy_data;
  boost::shared_ptr<QueuedResponder> responder;
  boost::shared_ptr<RecordingHook> hook;
};

}  // namespace test
}  // namespace tavix

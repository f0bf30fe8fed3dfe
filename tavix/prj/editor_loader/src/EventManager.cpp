#include "ldr/EventManager.h"

namespace ldr {

EventManager& EventManager::Instance() {
  static EventManager s_instance;
  return s_instance;
}

EventManager::EventManager()
    : OnTaskClosing(m_lock),
      OnTaskActivated(m_lock),
      OnTaskScroll(m_lock),
      OnTaskPaint(m_lock),
      OnTaskResize(m_lock),
      OnTaskMouseDoubleClick(m_lock),
      OnTaskDragDrop(m_lock),
      OnTaskDragEnter(m_lock),
      OnTaskDragOver(m_lock),
      OnTaskDragLeave(m_lock),
      OnTaskMouseEnter(m_lock),
      OnTaskMouseDown(m_lock),
      OnTaskMouseMove(m_lock),
      OnTaskMouseUp(m_lock),
      OnTaskMouseWheel(m_lock),
      OnTaskKeyDown(m_lock),
      OnMainToolChanged(m_lock),
      OnMainTick(m_lock),
      OnMainClosing(m_lock),
      OnMainResize(m_lock),
      OnMainWndProc(m_lock),
      OnSetInquireStartup(m_lock),
      OnGetInquireStartup(m_lock),
      OnGetAutoOpenParamWnd(m_lock),
      OnCheckModified(m_lock),
      OnCallbackEdit(m_lock),
      OnCallbackResetEdit(m_lock),
      OnEditPrgTopMost(m_lock),
      OnSaveAllPrg(m_lock),
      OnSaveAllPrgEX(m_lock),
      OnSetToolStripPos(m_lock),
      OnGetToolStripPos(m_lock),
      OnOpenAllPrg(m_lock) {}

void EventManager::TaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e) {
  OnTaskClosing.Raise(sender, e);
}

void EventManager::TaskActivated(hst::Control& sender, hst::EventArgs& e) {
  OnTaskActivated.Raise(sender, e);
}

void EventManager::TaskScroll(hst::Control& sender, hst::ScrollEventArgs& e) {
  OnTaskScroll.Raise(sender, e);
}

void EventManager::TaskPaint(hst::Control& sender, hst::PaintEventArgs& e) {
  OnTaskPaint.Raise(sender, e);
}

void EventManager::TaskResize(hst::Control& sender, hst::EventArgs& e) {
  OnTaskResize.Raise(sender, e);
}

void EventManager::TaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e) {
  OnTaskMouseDoubleClick.Raise(sender, e);
}

void EventManager::TaskDragDrop(hst::Control& sender, hst::DragEventArgs& e) {
  OnTaskDragDrop.Raise(sender, e);
}

void EventManager::TaskDragEnter(hst::Control& sender, hst::DragEventArgs& e) {
  OnTaskDragEnter.Raise(sender, e);
}

void EventManager::TaskDragOver(hst::Control& sender, hst::DragEventArgs& e) {
  OnTaskDragOver.Raise(sender, e);
}

void EventManager::TaskDragLeave(hst::Control& sender, hst::EventArgs& e) {
  OnTaskDragLeave.Raise(sender, e);
}

void EventManager::TaskMouseEnter(hst::Control& sender, hst::EventArgs& e) {
  OnTaskMouseEnter.Raise(sender, e);
}

void EventManager::TaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e) {
  OnTaskMouseDown.Raise(sender, e);
}

void EventManager::TaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e) {
  OnTaskMouseMove.Raise(sender, e);
}

void EventManager::TaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e) {
  OnTaskMouseUp.Raise(sender, e);
}

void EventManager::TaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e) {
  OnTaskMouseWheel.Raise(sender, e);
}

void EventManager::TaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e) {
  OnTaskKeyDown.Raise(sender, e);
}

void EventManager::MainToolChanged(hst::Component& sender, hst::EventArgs& e) {
  OnMainToolChanged.Raise(sender, e);
}

void EventManager::MainTick(hst::Control& sender, hst::EventArgs& e) {
  OnMainTick.Raise(sender, e);
}

void EventManager::MainClosing(hst::Control& sender, hst::FormClosingEventArgs& e) {
  OnMainClosing.Raise(sender, e);
}

void EventManager::MainResize(hst::Control& sender, hst::EventArgs& e) {
  OnMainResize.Raise(sender, e);
}

void EventManager::MainWndProc(hst::Message& m) {
  OnMainWndProc.Raise(m);
}

void EventManager::SetInquireStartupSetting(bool value) {
  OnSetInquireStartup.Raise(value);
}

bool EventManager::GetInquireStartupSetting() {
  return OnGetInquireStartup.Raise();
}

bool EventManager::GetAutoOpenParamWnd() {
  return OnGetAutoOpenParamWnd.Raise();
}

bool EventManager::CheckModified() {
  return OnCheckModified.Raise();
}

void EventManager::CallbackEdit() {
  OnCallbackEdit.Raise();
}

void EventManager::CallbackResetEdit() {
  OnCallbackResetEdit.Raise();
}

void EventManager::EditPrgTopMost() {
  OnEditPrgTopMost.Raise();
}

void EventManager::SaveAllPrg(hst::Component& sender, hst::EventArgs& e) {
  OnSaveAllPrg.Raise(sender, e);
}

void EventManager::SaveAllPrgEX(hst::Component& sender, hst::EventArgs& e) {
  OnSaveAllPrgEX.Raise(sender, e);
}

void EventManager::SetToolStripPos(int id, int x, int y) {
  OnSetToolStripPos.Raise(id, x, y);
}

void EventManager::GetToolStripPos(int id, int& x, int& y) {
  OnGetToolStripPos.Raise(id, x, y);
}

void EventManager::OpenAllPrg() {
  OnOpenAllPrg.Raise();
}

}  // namespace ldr

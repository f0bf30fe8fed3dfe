#include "hst/TaskForm.h"

#include <algorithm>

#include "hst/HostEventHook.h"

namespace hst {

namespace {

// Forwards one event of a control to the hook with the given sender.
template <class Args, class Method>
void Forward(Event<Args>& event, const boost::weak_ptr<Control>& sender, Method method) {
  event.Add([sender, method](Component&, Args& e) {
    boost::shared_ptr<Control> s = sender.lock();
    boost::shared_ptr<HostEventHook> hook = GetHostEventHook();
    if (s && hook)
      ((*hook).*method)(*s, e);
  });
}

}  // namespace

boost::shared_ptr<TaskForm> TaskForm::New() {
  return Make(new TaskForm());
}

TaskForm::TaskForm() {
  SetKeyPreview(true);
  SetSize(hst::Size(400, 300));
}

void TaskForm::Initialize() {
  panel1 = Panel::New();
  panel1->SetName("panel1");
  panel1->SetAllowDrop(true);
  hScrollBar1 = ScrollBar::New(ScrollOrientation::HorizontalScroll);
  hScrollBar1->SetName("hScrollBar1");
  vScrollBar1 = ScrollBar::New(ScrollOrientation::VerticalScroll);
  vScrollBar1->SetName("vScrollBar1");
  AddControl(panel1);
  AddControl(hScrollBar1);
  AddControl(vScrollBar1);
  UpdatePanel();

  const boost::weak_ptr<Control> self = boost::static_pointer_cast<Control>(shared_from_this());
  const boost::weak_ptr<Control> panel = panel1;
  Forward(FormClosing, self, &HostEventHook::TaskClosing);
  Forward(Activated, self, &HostEventHook::TaskActivated);
  Forward(hScrollBar1->Scroll, boost::weak_ptr<Control>(hScrollBar1), &HostEventHook::TaskScroll);
  Forward(vScrollBar1->Scroll, boost::weak_ptr<Control>(vScrollBar1), &HostEventHook::TaskScroll);
  Forward(panel1->Paint, panel, &HostEventHook::TaskPaint);
  Forward(panel1->Resize, panel, &HostEventHook::TaskResize);
  Forward(panel1->MouseDoubleClick, panel, &HostEventHook::TaskMouseDoubleClick);
  Forward(panel1->DragDrop, panel, &HostEventHook::TaskDragDrop);
  Forward(panel1->DragEnter, panel, &HostEventHook::TaskDragEnter);
  Forward(panel1->DragOver, panel, &HostEventHook::TaskDragOver);
  Forward(panel1->DragLeave, panel, &HostEventHook::TaskDragLeave);
  Forward(panel1->MouseEnter, panel, &HostEventHook::TaskMouseEnter);
  Forward(panel1->MouseDown, panel, &HostEventHook::TaskMouseDown);
  Forward(panel1->MouseMove, panel, &HostEventHook::TaskMouseMove);
  Forward(panel1->MouseUp, panel, &HostEventHook::TaskMouseUp);
  MouseWheel.Add([self](Component&, HandledMouseEventArgs& e) {
    boost::shared_ptr<Control> s = self.lock();
    boost::shared_ptr<HostEventHook> hook = GetHostEventHook();
    if (s && hook)
      hook->TaskMouseWheel(*s, e);
  });
  Forward(KeyDown, self, &HostEventHook::TaskKeyDown);
}

void TaskForm::UpdatePanel() {
  if (!panel1)
    return;
  const int w = std::max(0, Width() - s_scroll_bar_size);
  const int h = std::max(0, Height() - s_scroll_bar_size);
  panel1->SetBounds(Rectangle(0, 0, w, h));
  hScrollBar1->SetBounds(Rectangle(0, h, w, s_scroll_bar_size));
  vScrollBar1->SetBounds(Rectangle(w, 0, s_scroll_bar_size, h));
}

void TaskForm::OnResize(EventArgs& e) {
  UpdatePanel();
  Form::OnResize(e);
}

}  // namespace hst

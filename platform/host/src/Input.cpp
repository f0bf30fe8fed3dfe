#include "hst/Input.h"

#include <algorithm>

#include "hst/ComboBox.h"
#include "hst/Exception.h"
#include "hst/Form.h"
#include "hst/ListView.h"
#include "hst/Responder.h"
#include "hst/ScrollBar.h"
#include "hst/Timer.h"
#include "hst/ToolStrip.h"
#include "tavix/os/Key.h"
#include "tavix/os/Text.h"

namespace hst {

namespace {

boost::weak_ptr<Control> s_hovered;
boost::weak_ptr<Control> s_pressed;
std::uint32_t s_held_modifiers = Keys_None;

struct Drag {
  bool active = false;
  DataObject data;
  boost::weak_ptr<Control> target;
  int effect = DragDropEffects_None;
} s_drag;

void ReportError(const std::string& message) {
  boost::shared_ptr<Responder> responder = GetResponder();
  if (responder)
    responder->ShowErrorDialog(message);
  else
    Responder().ShowErrorDialog(message);
}

// Runs f; an exception that leaves it becomes the runtime's error dialog.
template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const Exception& e) {
    ReportError(e.Message());
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("An unknown exception left an event handler.");
  }
}

bool Accepts(const Control& c) {
  return !c.IsDisposed() && c.Visible() && c.Enabled();
}

boost::shared_ptr<Control> Shared(Control& c) {
  return boost::static_pointer_cast<Control>(c.shared_from_this());
}

// Input to a control: refused unless it accepts input; the control stays alive while f runs guarded.
template <class F>
bool ToControl(Control& c, F f) {
  if (!Accepts(c))
    return false;
  boost::shared_ptr<Control> keep = Shared(c);
  Guarded(f);
  return true;
}

void ApplyModifiers(std::uint32_t keys) {
  tavix::os::SetKeyState(tavix::os::VK_SHIFT, (keys & Keys_Shift) != 0);
  tavix::os::SetKeyState(tavix::os::VK_CONTROL, (keys & Keys_Control) != 0);
  tavix::os::SetKeyState(tavix::os::VK_MENU, (keys & Keys_Alt) != 0);
}

int ButtonKey(MouseButtons b) {
  switch (b) {
    case MouseButtons::Left:
      return tavix::os::VK_LBUTTON;
    case MouseButtons::Right:
      return tavix::os::VK_RBUTTON;
    case MouseButtons::Middle:
      return tavix::os::VK_MBUTTON;
    default:
      return 0;
  }
}

void MovePointer(Control& c, const Point& p) {
  Cursor::SetPosition(c.PointToScreen(p));
}

void Hover(Control& c) {
  boost::shared_ptr<Control> old = s_hovered.lock();
  if (old.get() == &c)
    return;
  s_hovered = Shared(c);
  if (old && !old->IsDisposed()) {
    EventArgs e;
    old->OnMouseLeave(e);
  }
  EventArgs e;
  c.OnMouseEnter(e);
}

// A click on a control that can be selected gives it the focus.
void FocusOnClick(Control& c) {
  if (c.CanSelect())
    c.Focus();
}

void Down(Control& c, MouseButtons button, const Point& p, int clicks) {
  tavix::os::SetKeyState(ButtonKey(button), true);
  FocusOnClick(c);
  if (c.IsDisposed())
    return;
  s_pressed = Shared(c);
  MouseEventArgs e(button, clicks, p.X, p.Y, 0);
  c.OnMouseDown(e);
}

void Up(Control& c, MouseButtons button, const Point& p, bool click) {
  tavix::os::SetKeyState(ButtonKey(button), false);
  const bool same = s_pressed.lock().get() == &c;
  s_pressed.reset();
  if (click && same) {
    EventArgs ce;
    c.OnClick(ce);
    MouseEventArgs me(button, 1, p.X, p.Y, 0);
    if (!c.IsDisposed())
      c.OnMouseClick(me);
  }
  MouseEventArgs e(button, 1, p.X, p.Y, 0);
  if (!c.IsDisposed())
    c.OnMouseUp(e);
}

}  // namespace

bool Input::MouseMove(Control& c, const Point& p) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    Hover(c);
    MouseEventArgs e(MouseButtons::None, 0, p.X, p.Y, 0);
    if (!c.IsDisposed())
      c.OnMouseMove(e);
  });
}

bool Input::MouseDown(Control& c, MouseButtons button, const Point& p) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    Down(c, button, p, 1);
  });
}

bool Input::MouseUp(Control& c, MouseButtons button, const Point& p) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    Up(c, button, p, true);
  });
}

bool Input::Click(Control& c, MouseButtons button, const Point& p) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    Down(c, button, p, 1);
    if (Accepts(c))
      Up(c, button, p, true);
  });
}

bool Input::Click(Control& c) {
  return Click(c, MouseButtons::Left, Point(c.Width() / 2, c.Height() / 2));
}

bool Input::DoubleClick(Control& c, MouseButtons button, const Point& p) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    Down(c, button, p, 1);
    if (!Accepts(c))
      return;
    Up(c, button, p, true);
    if (!Accepts(c))
      return;
    Down(c, button, p, 2);
    if (!Accepts(c))
      return;
    EventArgs de;
    c.OnDoubleClick(de);
    MouseEventArgs me(button, 2, p.X, p.Y, 0);
    if (!c.IsDisposed())
      c.OnMouseDoubleClick(me);
    if (!c.IsDisposed())
      Up(c, button, p, false);
  });
}

bool Input::MouseWheel(Control& c, const Point& p, int delta) {
  return ToControl(c, [&] {
    MovePointer(c, p);
    HandledMouseEventArgs e(MouseButtons::None, 0, p.X, p.Y, delta);
    c.OnMouseWheel(e);
    boost::shared_ptr<Form> form = c.FindForm();
    if (!e.Handled && form && form.get() != &c && !form->IsDisposed()) {
      const Point fp = form->PointToClient(c.PointToScreen(p));
      HandledMouseEventArgs fe(MouseButtons::None, 0, fp.X, fp.Y, delta);
      form->OnMouseWheel(fe);
    }
  });
}

bool Input::KeyDown(Control& c, std::uint32_t key_data) {
  if (!Accepts(c))
    return false;
  boost::shared_ptr<Control> keep = Shared(c);
  ApplyModifiers(key_data | s_held_modifiers);
  Guarded([&] {
    boost::shared_ptr<Form> form = c.FindForm();
    // Tab and Shift+Tab move the focus on the form instead, unless the control takes them.
    const std::uint32_t modifiers = (key_data | s_held_modifiers) & Keys_Modifiers;
    if ((key_data & Keys_KeyCode) == Keys_Tab && (modifiers & ~Keys_Shift) == 0 && !c.IsInputKey(key_data)) {
      if (form)
        form->SelectNextControl(&c, (modifiers & Keys_Shift) == 0);
      return;
    }
    KeyEventArgs e(key_data);
    if (form && form.get() != &c && form->KeyPreview())
      form->OnKeyDown(e);
    if (!e.Handled && !c.IsDisposed())
      c.OnKeyDown(e);
    KeyEventArgs up(key_data);
    if (form && form.get() != &c && form->KeyPreview() && !form->IsDisposed())
      form->OnKeyUp(up);
    if (!up.Handled && !c.IsDisposed())
      c.OnKeyUp(up);
  });
  ApplyModifiers(s_held_modifiers);
  return true;
}

bool Input::TypeChar(Control& c, char32_t ch) {
  return ToControl(c, [&] {
    KeyPressEventArgs e(ch);
    boost::shared_ptr<Form> form = c.FindForm();
    if (form && form.get() != &c && form->KeyPreview())
      form->OnKeyPress(e);
    if (!e.Handled && !c.IsDisposed())
      c.OnKeyPress(e);
    if (!e.Handled && !c.IsDisposed())
      c.OnTypedChar(e.KeyChar);
  });
}

bool Input::Type(Control& c, const std::string& text) {
  if (!Accepts(c))
    return false;
  std::u32string chars;
  try {
    chars = tavix::os::Utf8ToUtf32(text);
  } catch (const std::exception&) {
    return false;
  }
  for (char32_t ch : chars) {
    if (!TypeChar(c, ch))
      return false;
  }
  return true;
}

bool Input::Type(ToolStripComboBox& box, const std::string& text) {
  if (!box.CanClick())
    return false;
  return Type(*box.GetComboBox(), text);
}

bool Input::PressEnter(ToolStripComboBox& box) {
  if (!box.CanClick())
    return false;
  boost::shared_ptr<Component> keep = box.shared_from_this();
  Guarded([&] {
    KeyEventArgs e(Keys_Enter);
    box.GetComboBox()->OnKeyDown(e);
  });
  return true;
}

bool Input::Click(ToolStripItem& item) {
  if (!item.CanClick())
    return false;
  boost::shared_ptr<Component> keep = item.shared_from_this();
  Guarded([&] { item.PerformClick(); });
  return true;
}

bool Input::Choose(ComboBox& box, int index) {
  if (!Accepts(box) || index < 0 || index >= static_cast<int>(box.Items().size()))
    return false;
  boost::shared_ptr<Control> keep = Shared(box);
  Guarded([&] {
    FocusOnClick(box);
    box.SetSelectedIndex(index);
  });
  return true;
}

bool Input::Choose(ToolStripComboBox& box, int index) {
  if (!box.CanClick() || index < 0 || index >= static_cast<int>(box.Items().size()))
    return false;
  boost::shared_ptr<Component> keep = box.shared_from_this();
  Guarded([&] { box.SetSelectedIndex(index); });
  return true;
}

bool Input::Choose(ListBox& box, int index) {
  return ChooseMany(box, std::vector<int>(1, index));
}

bool Input::ChooseMany(ListBox& box, const std::vector<int>& indices) {
  if (!Accepts(box) || box.GetSelectionMode() == SelectionMode::None)
    return false;
  for (int i : indices)
    if (i < 0 || i >= static_cast<int>(box.Items().size()))
      return false;
  if (indices.size() > 1 && box.GetSelectionMode() == SelectionMode::One)
    return false;
  boost::shared_ptr<Control> keep = Shared(box);
  Guarded([&] {
    FocusOnClick(box);
    if (indices.empty()) {
      box.ClearSelected();
      return;
    }
    if (box.GetSelectionMode() == SelectionMode::One) {
      box.SetSelectedIndex(indices[0]);
      return;
    }
    for (int i : box.SelectedIndices())
      if (std::find(indices.begin(), indices.end(), i) == indices.end())
        box.SetSelected(i, false);
    for (int i : indices)
      box.SetSelected(i, true);
  });
  return true;
}

bool Input::Scroll(ScrollBar& bar, int value, ScrollEventType type) {
  return ToControl(bar, [&] { bar.OnUserScroll(type, value); });
}

bool Input::BeginDrag(ListView& list, int index) {
  if (!Accepts(list) || index < 0 || index >= static_cast<int>(list.Items().size()))
    return false;
  if (s_drag.active)
    CancelDrag();
  s_drag = Drag();
  s_drag.active = true;
  s_drag.data = DataObject(list.Items()[index].Text);
  return true;
}

bool Input::DragTo(Control& target, const Point& p) {
  if (!s_drag.active || !Accepts(target) || !target.AllowDrop())
    return false;
  boost::shared_ptr<Control> keep = Shared(target);
  Guarded([&] {
    MovePointer(target, p);
    const Point screen = target.PointToScreen(p);
    boost::shared_ptr<Control> old = s_drag.target.lock();
    if (old.get() != &target) {
      if (old && !old->IsDisposed()) {
        EventArgs e;
        old->OnDragLeave(e);
      }
      s_drag.target = keep;
      s_drag.effect = DragDropEffects_None;
      DragEventArgs e(s_drag.data, screen.X, screen.Y, DragDropEffects_Copy | DragDropEffects_Move,
                      s_drag.effect);
      target.OnDragEnter(e);
      s_drag.effect = e.Effect;
    }
    if (target.IsDisposed())
      return;
    DragEventArgs e(s_drag.data, screen.X, screen.Y, DragDropEffects_Copy | DragDropEffects_Move,
                    s_drag.effect);
    target.OnDragOver(e);
    s_drag.effect = e.Effect;
  });
  return true;
}

bool Input::Drop() {
  if (!s_drag.active)
    return false;
  boost::shared_ptr<Control> target = s_drag.target.lock();
  const Drag drag = s_drag;
  s_drag = Drag();
  if (!target || target->IsDisposed())
    return false;
  Guarded([&] {
    if ((drag.effect & (DragDropEffects_Copy | DragDropEffects_Move)) == 0) {
      EventArgs e;
      target->OnDragLeave(e);
      return;
    }
    const Point screen = Cursor::Position();
    DragEventArgs e(drag.data, screen.X, screen.Y, DragDropEffects_Copy | DragDropEffects_Move, drag.effect);
    target->OnDragDrop(e);
  });
  return true;
}

bool Input::CancelDrag() {
  if (!s_drag.active)
    return false;
  boost::shared_ptr<Control> target = s_drag.target.lock();
  s_drag = Drag();
  if (target && !target->IsDisposed()) {
    Guarded([&] {
      EventArgs e;
      target->OnDragLeave(e);
    });
  }
  return true;
}

bool Input::IsDragging() {
  return s_drag.active;
}

bool Input::Tick(Timer& timer) {
  if (timer.IsDisposed() || !timer.Enabled())
    return false;
  boost::shared_ptr<Component> keep = timer.shared_from_this();
  Guarded([&] { timer.PerformTick(); });
  return true;
}

bool Input::Resize(Form& form, const Size& size) {
  if (form.IsDisposed())
    return false;
  boost::shared_ptr<Control> keep = Shared(form);
  Guarded([&] { form.SetSize(size); });
  return true;
}

bool Input::Close(Form& form) {
  if (form.IsDisposed())
    return false;
  boost::shared_ptr<Control> keep = Shared(form);
  Guarded([&] { form.Close(); });
  return true;
}

void Input::SetModifiers(std::uint32_t modifiers) {
  s_held_modifiers = modifiers & (Keys_Shift | Keys_Control | Keys_Alt);
  ApplyModifiers(s_held_modifiers);
}

void Input::Deliver(const boost::function<void()>& handling) {
  Guarded([&] { handling(); });
}

void Input::Reset() {
  s_hovered.reset();
  s_pressed.reset();
  s_drag = Drag();
  s_held_modifiers = Keys_None;
  tavix::os::ResetKeyStates();
}

}  // namespace hst

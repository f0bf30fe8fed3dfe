#include "hst/Form.h"

#include <algorithm>

#include "hst/Exception.h"
#include "hst/Responder.h"
#include "tavix/os/Window.h"

namespace hst {

namespace {

// Forms shown non-modally live here until they are disposed.
std::vector<boost::shared_ptr<Form>>& Shown() {
  static std::vector<boost::shared_ptr<Form>> s_shown;
  return s_shown;
}

boost::weak_ptr<Form> s_active_form;

// Step of the default placement of MDI children and of a cascade.
constexpr int s_cascade_step = 20;

// The controls under parent in tab order: in the order added, each before its children; forms are not
// entered.
void TabOrder(const Control& parent, std::vector<boost::shared_ptr<Control>>& order) {
  for (const boost::shared_ptr<Control>& child : parent.Controls()) {
    if (dynamic_cast<const Form*>(child.get()))
      continue;
    order.push_back(child);
    TabOrder(*child, order);
  }
}

bool IsTabStop(const Control& c) {
  return c.TabStop() && c.CanSelect() && c.CanFocus();
}

}  // namespace

boost::shared_ptr<Form> Form::New() {
  return Make(new Form());
}

Form::Form() {
  Control::SetVisible(false);
  SetSize(hst::Size(300, 300));
}

std::vector<boost::shared_ptr<Form>> Form::OpenForms() {
  std::vector<boost::shared_ptr<Form>> forms;
  for (const auto& f : Shown())
    if (!f->IsDisposed())
      forms.push_back(f);
  return forms;
}

void Form::MakeMdiContainer() {
  if (m_mdi_client)
    return;
  m_mdi_client = Control::New();
  m_mdi_client->SetName("MdiClient");
  AddControl(m_mdi_client);
}

hst::Size Form::ConstrainSize(const hst::Size& size) const {
  return hst::Size(std::max(std::max(0, m_minimum.Width), size.Width),
                   std::max(std::max(0, m_minimum.Height), size.Height));
}

void Form::SetMinimumSize(const hst::Size& s) {
  m_minimum = s;
  SetSize(GetSize());
}

Point Form::NextChildLocation() const {
  boost::shared_ptr<Form> parent = m_mdi_parent.lock();
  if (!parent)
    return Location();
  const hst::Size area = parent->m_mdi_client->ClientSize();
  int k = 0;
  for (const auto& c : parent->MdiChildren())
    if (c.get() != this)
      ++k;
  for (int tries = 0; tries < 2; ++tries) {
    const int offset = k * s_cascade_step;
    if (offset + Width() <= area.Width && offset + Height() <= area.Height)
      return Point(offset, offset);
    k = 0;
  }
  return Point(0, 0);
}

void Form::Show() {
  if (IsDisposed())
    throw Exception("ObjectDisposed: the form is disposed.");
  boost::shared_ptr<Form> self = boost::static_pointer_cast<Form>(shared_from_this());
  if (std::find(Shown().begin(), Shown().end(), self) == Shown().end())
    Shown().push_back(self);
  if (!m_loaded) {
    m_loaded = true;
    if (MdiParent())
      SetLocation(NextChildLocation());
    EventArgs e;
    RaiseEvent(Load, e);
  }
  Control::SetVisible(true);
  Activate();
}

void Form::SetVisible(bool visible) {
  if (visible) {
    Show();
    return;
  }
  Hide();
}

void Form::Hide() {
  if (!GetVisibleCore())
    return;
  Control::SetVisible(false);
  if (boost::shared_ptr<Form> parent = MdiParent()) {
    parent->ChildGone(nullptr);
  } else if (s_active_form.lock().get() == this) {
    s_active_form.reset();
    EventArgs e;
    RaiseEvent(Deactivate, e);
  }
}

hst::DialogResult Form::ShowDialog() {
  return ShowDialog(boost::shared_ptr<Form>());
}

hst::DialogResult Form::ShowDialog(const boost::shared_ptr<Form>& owner) {
  if (IsDisposed())
    throw Exception("ObjectDisposed: the form is disposed.");
  if (GetVisibleCore() || m_modal)
    throw Exception("InvalidOperation: a visible form cannot be shown as a modal dialog.");
  boost::shared_ptr<Form> self = boost::static_pointer_cast<Form>(shared_from_this());
  if (owner)
    m_owner = owner;
  const boost::shared_ptr<Form> previous = s_active_form.lock();
  m_modal = true;
  m_dialog_result = hst::DialogResult::None;
  struct Ending {
    Form* form;
    boost::shared_ptr<Form> previous;
    bool ended = false;
    // The modal call ends: the form is hidden and the previous form is active again. After a normal end
    // the focus goes back to it (its events are raised outside the destructor).
    void End() {
      ended = true;
      form->m_modal = false;
      if (!form->IsDisposed())
        form->Control::SetVisible(false);
      if (s_active_form.lock().get() == form)
        s_active_form.reset();
      if (previous && !previous->IsDisposed() && previous->GetVisibleCore())
        s_active_form = previous;
    }
    ~Ending() {
      if (!ended)
        End();
    }
  } ending{this, previous};
  if (!m_loaded) {
    m_loaded = true;
    EventArgs e;
    RaiseEvent(Load, e);
  }
  Control::SetVisible(true);
  Activate();
  hst::DialogResult r = hst::DialogResult::Cancel;
  if (boost::shared_ptr<Responder> responder = GetResponder())
    r = responder->ShowDialog(*this);
  if (m_dialog_result == hst::DialogResult::None)
    m_dialog_result = r == hst::DialogResult::None ? hst::DialogResult::Cancel : r;
  FormClosingEventArgs closing(hst::CloseReason::UserClosing);
  m_closing = true;
  OnFormClosing(closing);
  m_closing = false;
  FormClosedEventArgs closed(hst::CloseReason::UserClosing);
  RaiseEvent(FormClosed, closed);
  ending.End();
  if (previous && s_active_form.lock() == previous)
    previous->FocusHolder()->FocusActiveControl();
  return m_dialog_result;
}

void Form::Close() {
  CloseFor(hst::CloseReason::UserClosing);
}

bool Form::CloseFor(hst::CloseReason reason) {
  if (IsDisposed())
    return true;
  if (m_closing)
    return false;
  boost::shared_ptr<Form> self = boost::static_pointer_cast<Form>(shared_from_this());
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{m_closing};
  m_closing = true;
  m_close_reason = reason;
  if (m_modal) {
    // Closing a modal form ends its modal call with Cancel unless it has a result.
    FormClosingEventArgs e(reason);
    OnFormClosing(e);
    if (e.Cancel)
      return false;
    if (m_dialog_result == hst::DialogResult::None)
      m_dialog_result = hst::DialogResult::Cancel;
    return true;
  }
  if (IsMdiContainer()) {
    for (const auto& child : MdiChildren()) {
      if (!child->CloseFor(hst::CloseReason::MdiFormClosing))
        return false;
    }
  }
  FormClosingEventArgs e(reason);
  OnFormClosing(e);
  if (e.Cancel || IsDisposed())
    return IsDisposed();
  FormClosedEventArgs closed(reason);
  RaiseEvent(FormClosed, closed);
  Dispose();
  return true;
}

boost::shared_ptr<Control> Form::ActiveControl() const {
  boost::shared_ptr<Control> c = m_active_control.lock();
  if (!c || c->IsDisposed() || c->FindForm().get() != this)
    return boost::shared_ptr<Control>();
  return c;
}

void Form::SetActiveControl(const boost::shared_ptr<Control>& c) {
  if (c && (c.get() == this || c->FindForm().get() != this || !c->CanSelect()))
    throw Exception("Argument: the control is not a control of the form that can be selected.");
  MoveActiveControl(c, FocusMove::Keyboard);
}

bool Form::HoldsFocus() const {
  if (IsDisposed() || !GetVisibleCore())
    return false;
  if (boost::shared_ptr<Form> parent = MdiParent())
    return parent == ActiveForm() && parent->ActiveMdiChild().get() == this;
  return ActiveForm().get() == this && !ActiveMdiChild();
}

void Form::MoveActiveControl(const boost::shared_ptr<Control>& c, FocusMove how) {
  boost::shared_ptr<Component> keep = Keep();
  const boost::shared_ptr<Control> old = ActiveControl();
  const bool focus = c && c->CanFocus() && (how == FocusMove::Click || HoldsFocus());
  if (focus && how == FocusMove::Click && FocusedControl() != c)
    SetFocusedControl(nullptr);
  if (old != c) {
    m_active_control = c;
    RaiseLeaveAndEnter(old, c, this);
  }
  if (focus && !c->IsDisposed())
    SetFocusedControl(c.get());
}

boost::shared_ptr<Form> Form::FocusHolder() {
  if (boost::shared_ptr<Form> child = ActiveMdiChild())
    return child;
  return boost::static_pointer_cast<Form>(shared_from_this());
}

void Form::FocusActiveControl() {
  if (!HoldsFocus())
    return;
  const boost::shared_ptr<Control> c = ActiveControl();
  if (c && c->CanFocus())
    SetFocusedControl(c.get());
  else if (!SelectNextControl(nullptr, true))
    SetFocusedControl(this);
}

bool Form::SelectNextControl(Control* from, bool forward) {
  std::vector<boost::shared_ptr<Control>> order;
  TabOrder(*this, order);
  if (!forward)
    std::reverse(order.begin(), order.end());
  const auto start = std::find_if(order.begin(), order.end(),
                                  [&](const boost::shared_ptr<Control>& c) { return c.get() == from; });
  // After from, then round from the start up to it.
  std::vector<boost::shared_ptr<Control>> candidates(start == order.end() ? order.begin() : start + 1,
                                                     order.end());
  candidates.insert(candidates.end(), order.begin(), start == order.end() ? order.begin() : start + 1);
  for (const boost::shared_ptr<Control>& c : candidates) {
    if (IsTabStop(*c)) {
      MoveActiveControl(c, FocusMove::Keyboard);
      return true;
    }
  }
  return false;
}

void Form::Activate() {
  if (IsDisposed() || !GetVisibleCore())
    return;
  if (boost::shared_ptr<Form> parent = MdiParent()) {
    parent->ChildActivated(this);
    return;
  }
  boost::shared_ptr<Form> old = s_active_form.lock();
  if (old.get() == this)
    return;
  s_active_form = boost::static_pointer_cast<Form>(shared_from_this());
  if (old && !old->IsDisposed()) {
    EventArgs e;
    old->RaiseEvent(old->Deactivate, e);
  }
  EventArgs e;
  OnActivated(e);
  if (!IsDisposed() && s_active_form.lock().get() == this)
    FocusHolder()->FocusActiveControl();
}

void Form::BringToFront() {
  if (boost::shared_ptr<Form> parent = MdiParent())
    parent->ChildActivated(this);
}

boost::shared_ptr<Form> Form::ActiveForm() {
  boost::shared_ptr<Form> f = s_active_form.lock();
  return f && !f->IsDisposed() ? f : boost::shared_ptr<Form>();
}

void Form::ChildActivated(Form* child) {
  boost::shared_ptr<Form> old = ActiveMdiChild();
  boost::shared_ptr<Form> shared = boost::static_pointer_cast<Form>(child->shared_from_this());
  m_mdi_z_order.erase(std::remove_if(m_mdi_z_order.begin(), m_mdi_z_order.end(),
                                     [&](const boost::weak_ptr<Form>& w) {
                                       boost::shared_ptr<Form> f = w.lock();
                                       return !f || f.get() == child;
                                     }),
                      m_mdi_z_order.end());
  m_mdi_z_order.push_back(shared);
  if (old.get() == child)
    return;
  if (old) {
    EventArgs e;
    old->RaiseEvent(old->Deactivate, e);
  }
  EventArgs e;
  child->OnActivated(e);
  if (!child->IsDisposed())
    child->FocusActiveControl();
}

void Form::ChildGone(Form* child) {
  boost::shared_ptr<Form> before;
  for (auto it = m_mdi_z_order.rbegin(); it != m_mdi_z_order.rend(); ++it) {
    boost::shared_ptr<Form> f = it->lock();
    if (f && (f.get() == child || (!f->IsDisposed() && f->GetVisibleCore()) || !child)) {
      before = f;
      break;
    }
  }
  auto gone = [&](const boost::weak_ptr<Form>& w) {
    boost::shared_ptr<Form> f = w.lock();
    return !f || f.get() == child;
  };
  if (child) {
    m_mdi_children.erase(std::remove_if(m_mdi_children.begin(), m_mdi_children.end(), gone),
                         m_mdi_children.end());
    m_mdi_z_order.erase(std::remove_if(m_mdi_z_order.begin(), m_mdi_z_order.end(), gone),
                        m_mdi_z_order.end());
  }
  // The child that was active is gone or hidden: the next one in activation order becomes active.
  boost::shared_ptr<Form> next = ActiveMdiChild();
  if (next && before.get() != next.get() && !m_disposing) {
    EventArgs e;
    next->OnActivated(e);
    if (!next->IsDisposed())
      next->FocusActiveControl();
  }
}

std::vector<boost::shared_ptr<Form>> Form::MdiChildren() const {
  std::vector<boost::shared_ptr<Form>> children;
  for (const auto& w : m_mdi_children) {
    boost::shared_ptr<Form> f = w.lock();
    if (f && !f->IsDisposed())
      children.push_back(f);
  }
  return children;
}

boost::shared_ptr<Form> Form::ActiveMdiChild() const {
  for (auto it = m_mdi_z_order.rbegin(); it != m_mdi_z_order.rend(); ++it) {
    boost::shared_ptr<Form> f = it->lock();
    if (f && !f->IsDisposed() && f->GetVisibleCore())
      return f;
  }
  return boost::shared_ptr<Form>();
}

void Form::SetMdiParent(const boost::shared_ptr<Form>& parent) {
  if (parent && !parent->IsMdiContainer())
    throw Exception("Argument: the form is no MDI container.");
  if (boost::shared_ptr<Form> old = MdiParent()) {
    if (old == parent)
      return;
    old->m_mdi_client->RemoveControl(boost::static_pointer_cast<Control>(shared_from_this()));
    old->ChildGone(this);
  }
  m_mdi_parent = parent;
  if (parent) {
    boost::shared_ptr<Form> self = boost::static_pointer_cast<Form>(shared_from_this());
    parent->m_mdi_children.push_back(self);
    parent->m_mdi_client->AddControl(self);
  }
}

void Form::SetWindowState(FormWindowState state) {
  if (state == m_window_state)
    return;
  if (m_window_state == FormWindowState::Normal)
    m_restore_bounds = Bounds();
  m_window_state = state;
  if (state == FormWindowState::Maximized) {
    boost::shared_ptr<Form> parent = MdiParent();
    const hst::Size area = parent ? parent->m_mdi_client->ClientSize() : GetSize();
    SetBounds(Rectangle(0, 0, area.Width, area.Height));
  } else if (state == FormWindowState::Normal) {
    SetBounds(m_restore_bounds);
  }
}

void Form::LayoutMdi(MdiLayout layout) {
  if (!IsMdiContainer())
    return;
  std::vector<boost::shared_ptr<Form>> children;
  for (const auto& c : MdiChildren())
    if (c->GetVisibleCore() && c->WindowState() != FormWindowState::Minimized)
      children.push_back(c);
  const hst::Size area = m_mdi_client->ClientSize();
  const int n = static_cast<int>(children.size());
  for (int i = 0; i < n; ++i) {
    const boost::shared_ptr<Form>& c = children[i];
    c->SetWindowState(FormWindowState::Normal);
    if (layout == MdiLayout::Cascade) {
      c->SetBounds(
          Rectangle(i * s_cascade_step, i * s_cascade_step, area.Width * 3 / 4, area.Height * 3 / 4));
    } else if (layout == MdiLayout::TileVertical) {
      const int left = i * area.Width / n;
      const int right = (i + 1) * area.Width / n;
      c->SetBounds(Rectangle(left, 0, right - left, area.Height));
    } else {
      const int top = i * area.Height / n;
      const int bottom = (i + 1) * area.Height / n;
      c->SetBounds(Rectangle(0, top, area.Width, bottom - top));
    }
  }
  if (layout == MdiLayout::Cascade) {
    // The cascade keeps the activation order: the active child stays on top.
    if (boost::shared_ptr<Form> active = ActiveMdiChild())
      ChildActivated(active.get());
  }
}

void Form::DisposeCore() {
  if (boost::shared_ptr<Form> parent = MdiParent())
    parent->ChildGone(this);
  m_disposing = true;
  if (IsMdiContainer()) {
    for (const auto& child : MdiChildren())
      child->Dispose();
  }
  if (s_active_form.lock().get() == this)
    s_active_form.reset();
  Control::DisposeCore();
  auto& shown = Shown();
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [this](const boost::shared_ptr<Form>& f) { return f.get() == this; }),
              shown.end());
}

}  // namespace hst

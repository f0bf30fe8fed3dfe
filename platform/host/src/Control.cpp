#include "hst/Control.h"

#include <algorithm>
#include <map>

#include "hst/Form.h"
#include "tavix/os/Key.h"
#include "tavix/os/Window.h"

namespace hst {

namespace {

// Window handle -> control. The control unregisters itself when disposed; handles are never reused.
std::map<int, boost::weak_ptr<Control>>& Registry() {
  static std::map<int, boost::weak_ptr<Control>> s_registry;
  return s_registry;
}

boost::weak_ptr<Control> s_focused;

// Resizes in progress: a control resized inside another's resize is painted with the outer one.
int s_resize_depth = 0;

}  // namespace

boost::shared_ptr<Control> Control::New() {
  return Make(new Control());
}

void Control::Register(const boost::shared_ptr<Control>& c) {
  Registry()[c->Handle()] = c;
}

Control::Control() {
  m_handle = tavix::os::CreateWindow(0, 0, std::string());
}

Control::~Control() {
  if (m_handle != 0) {
    Registry().erase(m_handle);
    tavix::os::DestroyWindow(m_handle);
  }
}

boost::shared_ptr<Control> Control::FromHandle(int handle) {
  auto& registry = Registry();
  auto it = registry.find(handle);
  if (it == registry.end())
    return boost::shared_ptr<Control>();
  boost::shared_ptr<Control> c = it->second.lock();
  if (!c || c->IsDisposed())
    return boost::shared_ptr<Control>();
  return c;
}

void Control::SetText(const std::string& text) {
  if (text == m_text)
    return;
  m_text = text;
  EventArgs e;
  OnTextChanged(e);
}

bool Control::Visible() const {
  if (!m_visible || IsDisposed())
    return false;
  boost::shared_ptr<Control> parent = m_parent.lock();
  return !parent || parent->Visible();
}

void Control::SetVisible(bool visible) {
  if (visible == m_visible)
    return;
  m_visible = visible;
  // A hidden control cannot keep the focus.
  if (!visible)
    for (boost::shared_ptr<Control> c = FocusedControl(); c; c = c->Parent())
      if (c.get() == this) {
        SetFocusedControl(nullptr);
        break;
      }
  EventArgs e;
  OnVisibleChanged(e);
  if (visible && Visible())
    PaintTree();
}

bool Control::Enabled() const {
  if (!m_enabled)
    return false;
  boost::shared_ptr<Control> parent = m_parent.lock();
  return !parent || parent->Enabled();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == m_enabled)
    return;
  m_enabled = enabled;
  EventArgs e;
  RaiseEvent(EnabledChanged, e);
}

void Control::AddControl(const boost::shared_ptr<Control>& child) {
  if (!child || child.get() == this)
    return;
  for (Control* p = this; p; p = p->m_parent.lock().get()) {
    if (p == child.get())
      return;  // a control cannot contain its own ancestor
  }
  if (boost::shared_ptr<Control> old = child->m_parent.lock())
    old->RemoveControl(child);
  m_children.push_back(child);
  child->m_parent = boost::static_pointer_cast<Control>(shared_from_this());
}

void Control::RemoveControl(const boost::shared_ptr<Control>& child) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end())
    return;
  m_children.erase(it);
  child->m_parent.reset();
}

boost::shared_ptr<Form> Control::FindForm() {
  for (boost::shared_ptr<Control> c = boost::static_pointer_cast<Control>(shared_from_this()); c;
       c = c->Parent()) {
    if (boost::shared_ptr<Form> f = boost::dynamic_pointer_cast<Form>(c))
      return f;
  }
  return boost::shared_ptr<Form>();
}

void Control::SetLocation(const Point& p) {
  if (p == m_location)
    return;
  m_location = p;
  EventArgs e;
  RaiseEvent(Move, e);
}

hst::Size Control::ConstrainSize(const hst::Size& size) const {
  return hst::Size(std::max(0, size.Width), std::max(0, size.Height));
}

void Control::SetSize(const hst::Size& size) {
  const hst::Size s = ConstrainSize(size);
  if (s == m_size)
    return;
  m_size = s;
  tavix::os::ResizeWindow(m_handle, s.Width, s.Height);
  struct Depth {
    Depth() { ++s_resize_depth; }
    ~Depth() { --s_resize_depth; }
  };
  {
    Depth depth;
    EventArgs e;
    OnResize(e);
  }
  if (s_resize_depth == 0 && Visible())
    PaintTree();
}

void Control::SetBounds(const Rectangle& r) {
  SetLocation(Point(r.X, r.Y));
  SetSize(hst::Size(r.Width, r.Height));
}

bool Control::CanFocus() const {
  return !IsDisposed() && Visible() && Enabled();
}

bool Control::CanSelect() const {
  if (IsDisposed() || !IsSelectableKind() || !Enabled())
    return false;
  for (const Control* c = this; c && !dynamic_cast<const Form*>(c); c = c->m_parent.lock().get())
    if (!c->m_visible)
      return false;
  return true;
}

bool Control::IsInputKey(std::uint32_t) const {
  return false;
}

boost::shared_ptr<Control> Control::FocusedControl() {
  boost::shared_ptr<Control> c = s_focused.lock();
  return c && !c->IsDisposed() ? c : boost::shared_ptr<Control>();
}

void Control::SetFocusedControl(Control* c) {
  boost::shared_ptr<Control> old = s_focused.lock();
  if (old.get() == c)
    return;
  s_focused.reset();
  if (old && !old->IsDisposed()) {
    EventArgs e;
    old->RaiseEvent(old->LostFocus, e);
  }
  if (c && !c->IsDisposed()) {
    s_focused = boost::static_pointer_cast<Control>(c->shared_from_this());
    EventArgs e;
    c->RaiseEvent(c->GotFocus, e);
  }
}

void Control::RaiseLeaveAndEnter(const boost::shared_ptr<Control>& old,
                                 const boost::shared_ptr<Control>& new_active, const Control* top) {
  std::vector<boost::shared_ptr<Control>> leaving, entering;
  for (boost::shared_ptr<Control> c = old; c && c.get() != top; c = c->Parent())
    leaving.push_back(c);
  for (boost::shared_ptr<Control> c = new_active; c && c.get() != top; c = c->Parent())
    entering.push_back(c);
  // The containers of both stay entered.
  while (!leaving.empty() && !entering.empty() && leaving.back() == entering.back()) {
    leaving.pop_back();
    entering.pop_back();
  }
  for (const boost::shared_ptr<Control>& c : leaving) {
    EventArgs e;
    c->RaiseEvent(c->Leave, e);
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
    EventArgs e;
    (*it)->RaiseEvent((*it)->Enter, e);
  }
}

bool Control::Focus() {
  if (!CanFocus())
    return false;
  boost::shared_ptr<Control> self = boost::static_pointer_cast<Control>(shared_from_this());
  if (boost::shared_ptr<Form> form = FindForm())
    form->MoveActiveControl(self, Form::FocusMove::Click);
  else
    SetFocusedControl(this);
  return true;
}

bool Control::Select() {
  if (!CanSelect())
    return false;
  boost::shared_ptr<Control> self = boost::static_pointer_cast<Control>(shared_from_this());
  if (boost::shared_ptr<Form> form = FindForm())
    form->MoveActiveControl(self, Form::FocusMove::Keyboard);
  else if (CanFocus())
    SetFocusedControl(this);
  return true;
}

bool Control::Focused() const {
  return s_focused.lock().get() == this;
}

void Control::PaintTree() {
  if (!Visible())
    return;
  boost::shared_ptr<Component> keep = Keep();
  PaintEventArgs e(ClientRectangle());
  OnPaint(e);
  const std::vector<boost::shared_ptr<Control>> children = m_children;
  for (const auto& child : children)
    child->PaintTree();
}

void Control::Refresh() {
  PaintTree();
}

Point Control::ClientOriginOnScreen() const {
  boost::shared_ptr<Control> parent = m_parent.lock();
  if (!parent)
    return m_location;
  const Point origin = parent->ClientOriginOnScreen();
  return Point(origin.X + m_location.X, origin.Y + m_location.Y);
}

Point Control::PointToScreen(const Point& client) const {
  const Point origin = ClientOriginOnScreen();
  return Point(origin.X + client.X, origin.Y + client.Y);
}

Point Control::PointToClient(const Point& screen) const {
  const Point origin = ClientOriginOnScreen();
  return Point(screen.X - origin.X, screen.Y - origin.Y);
}

Point Control::MousePosition() {
  return Cursor::Position();
}

std::uint32_t Control::ModifierKeys() {
  std::uint32_t keys = Keys_None;
  if (tavix::os::GetKeyState(tavix::os::VK_SHIFT) < 0)
    keys |= Keys_Shift;
  if (tavix::os::GetKeyState(tavix::os::VK_CONTROL) < 0)
    keys |= Keys_Control;
  if (tavix::os::GetKeyState(tavix::os::VK_MENU) < 0)
    keys |= Keys_Alt;
  return keys;
}

void Control::OnClick(EventArgs& e) {
  RaiseEvent(Click, e);
}

void Control::DisposeCore() {
  if (Focused())
    SetFocusedControl(nullptr);
  const std::vector<boost::shared_ptr<Control>> children = m_children;
  for (const auto& child : children)
    child->Dispose();
  m_children.clear();
  if (boost::shared_ptr<Control> parent = m_parent.lock())
    parent->RemoveControl(boost::static_pointer_cast<Control>(shared_from_this()));
  Registry().erase(m_handle);
  tavix::os::DestroyWindow(m_handle);
  m_handle = 0;
}

}  // namespace hst

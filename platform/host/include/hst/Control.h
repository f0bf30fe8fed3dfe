#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "hst/Component.h"
#include "hst/Cursor.h"
#include "hst/Types.h"

namespace hst {

class ContextMenuStrip;
class Form;

// A control: text, name, visibility, enabled state, parent and ordered children, location and size,
// focus, painting, point conversion, cursor and tag. Every control owns a tavix_os window of its client
// size (there are no borders or captions, so the client size is the size); its handle is never reused
// and FromHandle finds the control while it is not disposed.
class Control : public Component {
 public:
  static boost::shared_ptr<Control> New();
  ~Control() override;

  // The live control that owns the window handle; null for 0, an unknown or a disposed one.
  static boost::shared_ptr<Control> FromHandle(int handle);
  int Handle() const { return m_handle; }

  const std::string& Text() const { return m_text; }
  // Raises TextChanged when the text changes.
  virtual void SetText(const std::string& text);

  // Visible: the control's own flag and that of every parent (a form: shown and not hidden).
  bool Visible() const;
  bool GetVisibleCore() const { return m_visible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Enabled: the control's own flag and that of every parent.
  bool Enabled() const;
  void SetEnabled(bool enabled);

  boost::shared_ptr<Control> Parent() const { return m_parent.lock(); }
  // Children in the order added. Adding a control that has a parent moves it.
  void AddControl(const boost::shared_ptr<Control>& child);
  void RemoveControl(const boost::shared_ptr<Control>& child);
  const std::vector<boost::shared_ptr<Control>>& Controls() const { return m_children; }
  // The form this control is in (itself for a form); null when there is none.
  boost::shared_ptr<Form> FindForm();

  Point Location() const { return m_location; }
  void SetLocation(const Point& p);
  int Left() const { return m_location.X; }
  int Top() const { return m_location.Y; }
  hst::Size GetSize() const { return m_size; }
  // Sides below 0 become 0; a form keeps its minimum size. Raises Resize, then Paint when visible.
  void SetSize(const hst::Size& size);
  int Width() const { return m_size.Width; }
  int Height() const { return m_size.Height; }
  hst::Size ClientSize() const { return m_size; }
  void SetClientSize(const hst::Size& size) { SetSize(size); }
  Rectangle Bounds() const { return Rectangle(m_location.X, m_location.Y, m_size.Width, m_size.Height); }
  void SetBounds(const Rectangle& r);
  Rectangle ClientRectangle() const { return Rectangle(0, 0, m_size.Width, m_size.Height); }

  // Focus. The one control that has it is the active control of the form that holds the focus (see
  // Form::ActiveControl). Moving the active control raises Leave on the old one and its containers up to
  // the one they share, then Enter on the new one's containers from there down and on the new one.
  // Focus moves it as a click does: LostFocus on the control that had the focus, Leave, Enter, then
  // GotFocus; false for a control that cannot take it (hidden, disabled or disposed).
  bool CanFocus() const;
  bool Focus();
  bool Focused() const;
  // Selects the control as the keyboard does: it becomes its form's active control (Leave, Enter), and
  // then takes the focus (LostFocus, GotFocus) when its form holds it. A control of a form that is still
  // loading (not shown yet) takes the focus when the form is shown. False, with nothing changed, when the
  // control cannot be selected.
  bool Select();
  // A kind that takes the focus by selection (not a label, a panel, a tool strip or a form), not disposed,
  // and visible and enabled within its form; the form itself may be hidden.
  bool CanSelect() const;
  // Keys that the control takes as input; any other Tab goes to its form, which moves the focus.
  virtual bool IsInputKey(std::uint32_t key_data) const;
  // Tab visits the selectable controls that are tab stops (all but scroll bars, unless changed).
  bool TabStop() const { return m_tab_stop; }
  void SetTabStop(bool tab_stop) { m_tab_stop = tab_stop; }

  // Paints the control and its visible children at once (Paint comes on show, resize and refresh).
  void Refresh();
  void Invalidate() {}

  Point PointToScreen(const Point& client) const;
  Point PointToClient(const Point& screen) const;

  const hst::Cursor& GetCursor() const { return m_cursor; }
  void SetCursor(const hst::Cursor& cursor) { m_cursor = cursor; }
  hst::Color BackColor() const { return m_back_color; }
  void SetBackColor(const hst::Color& c) { m_back_color = c; }
  // The menu a right click on the control opens (hst::Input::OpenContextMenu); null: none.
  const boost::shared_ptr<hst::ContextMenuStrip>& GetContextMenuStrip() const { return m_context_menu; }
  void SetContextMenuStrip(const boost::shared_ptr<hst::ContextMenuStrip>& m) { m_context_menu = m; }
  bool AllowDrop() const { return m_allow_drop; }
  void SetAllowDrop(bool allow) { m_allow_drop = allow; }

  // The pointer position (screen) and the modifier keys held (from tavix_os's key-state table).
  static Point MousePosition();
  static std::uint32_t ModifierKeys();

  Event<EventArgs> Click;
  Event<EventArgs> DoubleClick;
  Event<MouseEventArgs> MouseClick;
  Event<MouseEventArgs> MouseDoubleClick;
  Event<MouseEventArgs> MouseDown;
  Event<MouseEventArgs> MouseUp;
  Event<MouseEventArgs> MouseMove;
  Event<HandledMouseEventArgs> MouseWheel;
  Event<EventArgs> MouseEnter;
  Event<EventArgs> MouseLeave;
  Event<KeyEventArgs> KeyDown;
  Event<KeyEventArgs> KeyUp;
  Event<KeyPressEventArgs> KeyPress;
  Event<EventArgs> TextChanged;
  Event<PaintEventArgs> Paint;
  Event<EventArgs> Resize;
  Event<EventArgs> Move;
  Event<EventArgs> VisibleChanged;
  Event<EventArgs> EnabledChanged;
  Event<EventArgs> Enter;
  Event<EventArgs> Leave;
  Event<EventArgs> GotFocus;
  Event<EventArgs> LostFocus;
  Event<DragEventArgs> DragEnter;
  Event<DragEventArgs> DragOver;
  Event<DragEventArgs> DragDrop;
  Event<EventArgs> DragLeave;

  // Raisers, used by user input (hst::Input) and by the controls themselves.
  virtual void OnClick(EventArgs& e);
  virtual void OnDoubleClick(EventArgs& e) { RaiseEvent(DoubleClick, e); }
  virtual void OnMouseClick(MouseEventArgs& e) { RaiseEvent(MouseClick, e); }
  virtual void OnMouseDoubleClick(MouseEventArgs& e) { RaiseEvent(MouseDoubleClick, e); }
  virtual void OnMouseDown(MouseEventArgs& e) { RaiseEvent(MouseDown, e); }
  virtual void OnMouseUp(MouseEventArgs& e) { RaiseEvent(MouseUp, e); }
  virtual void OnMouseMove(MouseEventArgs& e) { RaiseEvent(MouseMove, e); }
  virtual void OnMouseWheel(HandledMouseEventArgs& e) { RaiseEvent(MouseWheel, e); }
  virtual void OnMouseEnter(EventArgs& e) { RaiseEvent(MouseEnter, e); }
  virtual void OnMouseLeave(EventArgs& e) { RaiseEvent(MouseLeave, e); }
  virtual void OnKeyDown(KeyEventArgs& e) { RaiseEvent(KeyDown, e); }
  virtual void OnKeyUp(KeyEventArgs& e) { RaiseEvent(KeyUp, e); }
  virtual void OnKeyPress(KeyPressEventArgs& e) { RaiseEvent(KeyPress, e); }
  virtual void OnDragEnter(DragEventArgs& e) { RaiseEvent(DragEnter, e); }
  virtual void OnDragOver(DragEventArgs& e) { RaiseEvent(DragOver, e); }
  virtual void OnDragDrop(DragEventArgs& e) { RaiseEvent(DragDrop, e); }
  virtual void OnDragLeave(EventArgs& e) { RaiseEvent(DragLeave, e); }
  // A typed character that no KeyPress handler took: editable controls change their text.
  virtual void OnTypedChar(char32_t /*c*/) {}

 protected:
  Control();
  // Creation of every control: the pointer owns raw, the control is registered under its handle and
  // then initialised (Initialize may use shared_from_this).
  template <class T>
  static boost::shared_ptr<T> Make(T* raw) {
    boost::shared_ptr<T> p(raw);
    Register(p);
    static_cast<Control*>(p.get())->Initialize();
    return p;
  }
  static void Register(const boost::shared_ptr<Control>& c);
  virtual void Initialize() {}
  void DisposeCore() override;
  virtual void OnTextChanged(EventArgs& e) { RaiseEvent(TextChanged, e); }
  virtual void OnResize(EventArgs& e) { RaiseEvent(Resize, e); }
  virtual void OnPaint(PaintEventArgs& e) { RaiseEvent(Paint, e); }
  virtual void OnVisibleChanged(EventArgs& e) { RaiseEvent(VisibleChanged, e); }
  // The size a control may take (forms keep their minimum).
  virtual hst::Size ConstrainSize(const hst::Size& size) const;
  // Screen position of the client origin.
  virtual Point ClientOriginOnScreen() const;
  void PaintTree();
  // False for kinds that only Focus can give the focus to.
  virtual bool IsSelectableKind() const { return true; }
  // The control that has the focus, if any, and the move of the focus alone (LostFocus, GotFocus).
  static boost::shared_ptr<Control> FocusedControl();
  static void SetFocusedControl(Control* c);
  // Leave on old and its containers below top that are not new_active's, innermost first; then Enter on
  // new_active's containers below top that were not old's, outermost first, and on new_active.
  static void RaiseLeaveAndEnter(const boost::shared_ptr<Control>& old,
                                 const boost::shared_ptr<Control>& new_active, const Control* top);

 private:
  int m_handle = 0;
  std::string m_text;
  bool m_visible = true;
  bool m_enabled = true;
  bool m_allow_drop = false;
  bool m_tab_stop = true;
  boost::weak_ptr<Control> m_parent;
  std::vector<boost::shared_ptr<Control>> m_children;
  Point m_location;
  hst::Size m_size;
  hst::Cursor m_cursor;
  hst::Color m_back_color = hst::Color::White();
  boost::shared_ptr<hst::ContextMenuStrip> m_context_menu;
};

}  // namespace hst

#pragma once

#include <vector>

#include "hst/Control.h"

namespace hst {

// A form. A new form is hidden; Show makes it visible (raising Load the first time) and keeps it alive
// until it is disposed. Closing a non-modal form raises FormClosing (a handler may cancel), then
// FormClosed, and disposes it; Close inside a closing does nothing. ShowDialog is a modal call to the
// responder. A form keeps its minimum size.
class Form : public Control {
 public:
  static boost::shared_ptr<Form> New();

  // Every form shown and not disposed yet, in the order they were first shown.
  static std::vector<boost::shared_ptr<Form>> OpenForms();

  void Show();
  // Shows the form owned by owner.
  void Show(const boost::shared_ptr<Form>& owner) {
    SetOwner(owner);
    Show();
  }
  // Shows the form modally; the result is also the form's DialogResult. Throws hst::Exception for a
  // visible or disposed form.
  hst::DialogResult ShowDialog();
  hst::DialogResult ShowDialog(const boost::shared_ptr<Form>& owner);
  void Hide();
  // Closes with the reason UserClosing.
  void Close();
  // False when a handler cancelled (or the form is already closing); true once the form is closed.
  bool CloseFor(hst::CloseReason reason);
  bool IsClosing() const { return m_closing; }
  bool Modal() const { return m_modal; }

  // An MDI child becomes its parent's active child, a top-level form the active form. Activated and
  // Deactivate fire on a change.
  void Activate();
  void BringToFront();
  static boost::shared_ptr<Form> ActiveForm();

  FormWindowState WindowState() const { return m_window_state; }
  // Maximized fills the parent's MDI client; Normal restores the bounds it had.
  void SetWindowState(FormWindowState state);

  boost::shared_ptr<Form> MdiParent() const { return m_mdi_parent.lock(); }
  // Makes the form an MDI child of an MDI container (null: none).
  void SetMdiParent(const boost::shared_ptr<Form>& parent);
  bool IsMdiContainer() const { return m_mdi_client != nullptr; }
  // The MDI children in MDI order (the order they became children), disposed ones left out.
  std::vector<boost::shared_ptr<Form>> MdiChildren() const;
  boost::shared_ptr<Form> ActiveMdiChild() const;
  // The control whose client area holds the MDI children; null for a form that is no container.
  boost::shared_ptr<Control> GetMdiClient() const { return m_mdi_client; }
  void LayoutMdi(MdiLayout layout);

  boost::shared_ptr<Form> Owner() const { return m_owner.lock(); }
  void SetOwner(const boost::shared_ptr<Form>& owner) { m_owner = owner; }
  hst::DialogResult GetDialogResult() const { return m_dialog_result; }
  void SetDialogResult(hst::DialogResult r) { m_dialog_result = r; }
  hst::Size MinimumSize() const { return m_minimum; }
  void SetMinimumSize(const hst::Size& s);
  bool KeyPreview() const { return m_key_preview; }
  void SetKeyPreview(bool k) { m_key_preview = k; }
  // The reason of the last closing, until it is reset.
  hst::CloseReason GetCloseReason() const { return m_close_reason; }

  void SetVisible(bool visible) override;

  // The control on the form that has the focus whenever the form holds it; null when there is none. A
  // form that comes to hold the focus without one selects its first tab stop.
  boost::shared_ptr<Control> ActiveControl() const;
  // Selects c (as Control::Select does) or, for null, leaves no active control. Throws hst::Exception for
  // a control that is not on this form or cannot be selected.
  void SetActiveControl(const boost::shared_ptr<Control>& c);
  // Selects the next tab stop after from (the previous one when not forward), in tab order: the controls
  // on the form in the order they were added, each before its children, other forms left out; wraps round.
  // From null, the first (or last). False when the form has no tab stop that can take the focus.
  bool SelectNextControl(Control* from, bool forward);
  // The form whose active control has the focus: the active top-level form without an active MDI child,
  // or the active MDI child of the active form.
  bool HoldsFocus() const;

  Event<EventArgs> Load;
  Event<FormClosingEventArgs> FormClosing;
  Event<FormClosedEventArgs> FormClosed;
  Event<EventArgs> Activated;
  Event<EventArgs> Deactivate;

  // The runtime's minimum size of a form.
  static hst::Size DefaultMinimumSize() { return hst::Size(136, 39); }

 protected:
  Form();
  void DisposeCore() override;
  hst::Size ConstrainSize(const hst::Size& size) const override;
  // Makes the form an MDI container with a client area control.
  void MakeMdiContainer();
  void ResetCloseReasonCore() { m_close_reason = hst::CloseReason::None; }
  bool IsSelectableKind() const override { return false; }
  virtual void OnFormClosing(FormClosingEventArgs& e) { RaiseEvent(FormClosing, e); }
  virtual void OnActivated(EventArgs& e) { RaiseEvent(Activated, e); }

 private:
  friend class Control;
  // How the focus moves: as a click moves it (LostFocus before Leave and Enter) or as the keyboard does
  // (LostFocus after them). A keyboard move gives the focus only while the form holds it.
  enum class FocusMove { Click, Keyboard };
  void MoveActiveControl(const boost::shared_ptr<Control>& c, FocusMove how);
  // When the form comes to hold the focus: its active control (or its first tab stop) takes it.
  void FocusActiveControl();
  // This form or, for an MDI container, its active child.
  boost::shared_ptr<Form> FocusHolder();
  void ChildActivated(Form* child);
  void ChildGone(Form* child);
  Point NextChildLocation() const;

  bool m_loaded = false;
  bool m_disposing = false;
  bool m_closing = false;
  bool m_modal = false;
  bool m_key_preview = false;
  FormWindowState m_window_state = FormWindowState::Normal;
  Rectangle m_restore_bounds;
  hst::DialogResult m_dialog_result = hst::DialogResult::None;
  hst::CloseReason m_close_reason = hst::CloseReason::None;
  hst::Size m_minimum = DefaultMinimumSize();
  boost::weak_ptr<Form> m_mdi_parent;
  boost::weak_ptr<Form> m_owner;
  boost::weak_ptr<Control> m_active_control;
  boost::shared_ptr<Control> m_mdi_client;
  std::vector<boost::weak_ptr<Form>> m_mdi_children;
  // Activation order of the children, the active one last.
  std::vector<boost::weak_ptr<Form>> m_mdi_z_order;
};

}  // namespace hst

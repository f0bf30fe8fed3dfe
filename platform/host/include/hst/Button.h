#pragma once

#include "hst/Control.h"

namespace hst {

class Button : public Control {
 public:
  static boost::shared_ptr<Button> New();
  // The result a click gives the modal form the button is on (None: no effect).
  hst::DialogResult GetDialogResult() const { return m_dialog_result; }
  void SetDialogResult(hst::DialogResult r) { m_dialog_result = r; }
  // Clicks the button when it is enabled and visible.
  void PerformClick();
  // The form's dialog result is set first, so a Click handler can take it back.
  void OnClick(EventArgs& e) override;

 protected:
  Button();

 private:
  hst::DialogResult m_dialog_result = hst::DialogResult::None;
};

class Label : public Control {
 public:
  static boost::shared_ptr<Label> New();

 protected:
  Label();
  bool IsSelectableKind() const override { return false; }
};

class Panel : public Control {
 public:
  static boost::shared_ptr<Panel> New();

 protected:
  Panel();
  bool IsSelectableKind() const override { return false; }
};

class CheckBox : public Control {
 public:
  static boost::shared_ptr<CheckBox> New();
  bool Checked() const { return m_checked; }
  // Raises CheckedChanged on a change.
  void SetChecked(bool checked);
  // A click toggles the box, then raises Click.
  void OnClick(EventArgs& e) override;

  Event<EventArgs> CheckedChanged;

 protected:
  CheckBox();

 private:
  bool m_checked = false;
};

}  // namespace hst

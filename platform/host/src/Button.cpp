#include "hst/Button.h"

#include "hst/Form.h"

namespace hst {

boost::shared_ptr<Button> Button::New() {
  return Make(new Button());
}

Button::Button() {
  SetSize(hst::Size(75, 23));
}

void Button::PerformClick() {
  if (!Enabled() || !Visible())
    return;
  EventArgs e;
  OnClick(e);
}

void Button::OnClick(EventArgs& e) {
  if (m_dialog_result != hst::DialogResult::None) {
    if (boost::shared_ptr<Form> form = FindForm())
      form->SetDialogResult(m_dialog_result);
  }
  Control::OnClick(e);
}

}  // namespace hst

#include "hst/Button.h"

namespace hst {

boost::shared_ptr<CheckBox> CheckBox::New() {
  return Make(new CheckBox());
}

CheckBox::CheckBox() {
  SetSize(hst::Size(104, 24));
}

void CheckBox::SetChecked(bool checked) {
  if (checked == m_checked)
    return;
  m_checked = checked;
  EventArgs e;
  RaiseEvent(CheckedChanged, e);
}

void CheckBox::OnClick(EventArgs& e) {
  SetChecked(!m_checked);
  Control::OnClick(e);
}

}  // namespace hst

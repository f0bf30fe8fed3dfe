#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

void ToolForm::Initialize() {
  button1 = detail::AddChild<Button>(*this, "button1");
  button3 = detail::AddChild<Button>(*this, "button3");
}

void ToolForm::OnFormClosing(FormClosingEventArgs& e) {
  Form::OnFormClosing(e);
  if (e.Cancel || Modal() || e.CloseReason != CloseReason::UserClosing)
    return;
  e.Cancel = true;
  Hide();
}

}  // namespace hst

#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterPartControl> ParameterPartControl::New() {
  return Make(new ParameterPartControl());
}

void ParameterPartControl::Initialize() {
  panel_detail = detail::AddChild<Panel>(*this, "panel_detail");
  detail_control = detail::AddChild<ParameterPartDetailControl>(*panel_detail, "parameterPartDetailControl1");
  textBox_comment = detail::AddChild<TextBox>(*this, "textBox_comment");
  textBox_comment->SetMultiline(true);
}

}  // namespace hst

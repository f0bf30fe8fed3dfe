#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterForm> ParameterForm::New() {
  return Make(new ParameterForm());
}

void ParameterForm::Initialize() {
  ToolForm::Initialize();
  SetName("parameter_form");
  panel1 = detail::AddChild<Panel>(*this, "panel1");
  task_control = detail::AddChild<ParameterTaskControl>(*panel1, "parameterTaskControl1");
  part_control = detail::AddChild<ParameterPartControl>(*panel1, "parameterPartControl1");
}

}  // namespace hst

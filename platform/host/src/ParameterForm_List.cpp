#include "hst/ParameterForms.h"

namespace hst {

boost::shared_ptr<ParameterForm_List> ParameterForm_List::New() {
  boost::shared_ptr<ParameterForm_List> f = Make(new ParameterForm_List());
  f->SetName("parameter_form_list");
  return f;
}

}  // namespace hst

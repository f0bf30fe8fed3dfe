#include "hst/Button.h"

namespace hst {

boost::shared_ptr<Label> Label::New() {
  return Make(new Label());
}

Label::Label() {
  SetSize(hst::Size(100, 23));
}

}  // namespace hst

#include "hst/Button.h"

namespace hst {

boost::shared_ptr<Panel> Panel::New() {
  return Make(new Panel());
}

Panel::Panel() {
  SetSize(hst::Size(200, 100));
}

}  // namespace hst

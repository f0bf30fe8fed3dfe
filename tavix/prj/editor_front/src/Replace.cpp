#include "gui/Replace.h"

namespace gui {

void OnReplace(hst::Component& /*sender*/, hst::EventArgs& /*e*/) {}

}  // namespace gui

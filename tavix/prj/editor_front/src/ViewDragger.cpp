#include "gui/ViewDragger.h"

namespace gui {

void ViewDragger::Initialize() {}

void ViewDragger::Dispose() {}

}  // namespace gui

#pragma once

// The replace form's action: replaces values across the chosen programs.

#include "hst/Component.h"
#include "hst/EventArgs.h"

namespace gui {

// The sender is the clicked button, whose parent is the replace form.
void OnReplace(hst::Component& sender, hst::EventArgs& e);

}  // namespace gui

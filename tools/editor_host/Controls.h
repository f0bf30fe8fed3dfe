#pragma once

// What the commands do to the host's controls as a user would, and the values they read from script
// words.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "hst/Types.h"

namespace hst {
class Button;
class Control;
class ContextMenuStrip;
class ToolStripItemCollection;
class ToolStripItem;
}  // namespace hst

namespace editor_host {

// Replaces a text box's text as a user would: Backspace for every character, then the new text.
bool Retype(hst::Control& box, const std::string& text);

// A click on a form's OK button; false with the reason when it is disabled.
bool ClickOk(hst::Button& ok, const std::string& form, std::string& error);

// The index of text in words.
bool Choice(const std::string& text, const std::vector<std::string>& words, int& index);

// yes|on|true|1 or no|off|false|0.
bool YesNo(const std::string& text, bool& value);

// "#RRGGBB" or "R,G,B".
bool ParseColor(const std::string& text, hst::Color& color);

// The item of a menu named key, or showing the host text of key or key itself (depth first through the
// drop-downs); null when none.
boost::shared_ptr<hst::ToolStripItem> FindMenuItem(const hst::ToolStripItemCollection& items,
                                                   const std::string& key);

}  // namespace editor_host

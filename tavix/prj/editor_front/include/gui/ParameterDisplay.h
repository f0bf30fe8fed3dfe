#pragma once

// Fixed choice lists and unit texts of the parameter editors. A list's order is the value the editors
// store. All results are host texts, looked up at each call.

#include <string>
#include <vector>

#include "tavix/apl/InputType.h"

namespace gui {

// =, <>, >, >=, <, <=.
std::vector<std::string> CompareSigns();
// =, <>.
std::vector<std::string> CompareSigns2();
// Front, rear.
std::vector<std::string> Dir();
// 10, 16.
std::vector<std::string> CardinalNum();

// "[" + the display value of the channel's unit entry (channel number n, the n-th entry of the kind) +
// "]"; "" when the lookup fails or there is no such entry.
std::string GetDispUnitString(tavix::apl::InputType::Value type, int channel);
// The same for a channel key ("ch3Name"): what remains after removing every "ch" and every "Name" is the
// channel number when it is a whole decimal 32-bit number, else 0.
std::string GetDispUnitString(tavix::apl::InputType::Value type, const std::string& key);

}  // namespace gui

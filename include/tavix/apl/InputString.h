#pragma once

// Lookups of the controller's resource names in "input.txt": the list of every named resource of a
// kind, and the reverse lookup from a display value to its entry.

#include <string>
#include <utility>
#include <vector>

#include "tavix/apl/InputType.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {

// Appends the named resources of the kind. False for a kind outside 0-16 and when the lookup fails
// (the list is unchanged then); true otherwise, also when nothing was found.
bool GetInputString(InputType::Value type, std::vector<IniValue>& list);
// The entry of the kind whose display value is display; for user and string memories that have no
// name, the reference parsed from the display; otherwise an empty entry.
IniValue GetInputString(InputType::Value type, const std::string& display);

// Appends the named memories of every touch panel called name; with rw 1 the memories marked "Read"
// are left out. Errors of the cache reach the caller.
bool GetInputTPMemoryString(const std::string& name, std::vector<IniValue>& list, int rw);
IniValue GetInputTPMemoryString(const std::string& name, const std::string& display, int rw);

// {"UM", "um%05dName" of the number between the first "[" and the first "]", display}; an empty entry
// when a bracket is missing.
IniValue ParseUmDisplay(const std::string& display);
// The same for "USM" and "usm%05dName".
IniValue ParseUsmDisplay(const std::string& display);
// Orders numbered names by their number.
bool CompareNumber(const std::pair<std::string, int>& a, const std::pair<std::string, int>& b);

}  // namespace apl
}  // namespace tavix

#pragma once

// Files that the editor stores as text-mode streams (design files, the settings file): a line feed is stored
// as CR LF, and CR LF reads as a line feed.

#include <string>

namespace tavix {
namespace apl {

std::string ToTextMode(const std::string& text);
std::string FromTextMode(std::string stored);

}  // namespace apl
}  // namespace tavix

#pragma once

#include <string>

namespace tavix {
namespace base {

// Appends the bytes [begin, end) to stored as a text-mode file holds them: every line feed as CR LF.
void AppendTextMode(std::string& stored, const char* begin, const char* end);

}  // namespace base
}  // namespace tavix

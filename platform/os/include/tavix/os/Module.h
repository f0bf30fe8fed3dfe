#pragma once

#include <string>

namespace tavix {
namespace os {

// Full path of the host program: the executable's, or the file of the same name in the directory
// set with SetHostDirectory. Empty when it cannot be read.
std::string GetModuleFileName();

// Makes dir the host program's directory (tests and hosts started elsewhere); an empty dir returns to
// the executable's own directory.
void SetHostDirectory(const std::string& dir);

// $TMPDIR when it is set and not empty, else "/tmp"; no trailing separator.
std::string GetTempPath();

}  // namespace os
}  // namespace tavix

#pragma once

#include <string>

namespace tavix {
namespace base {

// Configuration directory := the host program's directory + "editor_host_config".
void InitTempDirectory();

// Creates dir_name when missing, checks it and makes it the configuration directory.
// 0 on success, else the logged code of the failed check (-50); the old path then stays.
int SetTempDirectory(const std::string& dir_name);

// A copy of the configuration directory path (no trailing separator).
std::string GetTempDirectory();

}  // namespace base
}  // namespace tavix

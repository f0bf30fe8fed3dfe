#pragma once

namespace tavix {
namespace base {

// Splits the host program's path into caller buffers of at least 260 characters each; false, with the
// buffers untouched, when the path cannot be read or a part does not fit.
bool GetModuleInfo(char* drive, char* dir, char* fname, char* ext);

}  // namespace base
}  // namespace tavix

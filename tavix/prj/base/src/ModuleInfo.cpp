#include "tavix/base/ModuleInfo.h"

#include <cstring>
#include <string>

#include "TempDirectoryState.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace base {

bool GetModuleInfo(char* drive, char* dir, char* fname, char* ext) {
  const std::string path = tavix::os::GetModuleFileName();
  if (path.empty())
    return false;
  std::string parts[4];
  detail::SplitPath(path, parts[0], parts[1], parts[2], parts[3]);
  // Each caller buffer holds 260 characters with the terminating zero.
  const std::string::size_type kCapacity = 260;
  for (const std::string& part : parts)
    if (part.size() >= kCapacity)
      return false;
  char* const buffers[4] = {drive, dir, fname, ext};
  for (int i = 0; i < 4; ++i)
    std::memcpy(buffers[i], parts[i].c_str(), parts[i].size() + 1);
  return true;
}

}  // namespace base
}  // namespace tavix

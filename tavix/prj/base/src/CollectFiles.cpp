#include "tavix/base/Utility.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace base {

bool CollectFiles(const std::string& dir, const std::string& pattern, std::vector<std::string>& names) {
  std::vector<std::string> found;
  if (tavix::os::ListDirectory(dir, pattern, found) != 0 || found.empty())
    return false;
  for (const std::string& name : found)
    names.push_back(SplitFileName(name));
  return true;
}

}  // namespace base
}  // namespace tavix

#include <sys/stat.h>

#include "tavix/base/CollectFiles.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace base {

bool CollectFiles(const std::string& dir, const std::string& pattern, std::vector<std::string>& names) {
  std::vector<std::string> found;
  if (tavix::os::ListDirectory(dir, pattern, found) != 0)
    return false;
  // A symbolic link is no file of the directory.
  const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  bool any = false;
  for (const std::string& name : found) {
    struct stat st;
    if (lstat((prefix + name).c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      continue;
    names.push_back(SplitFileName(name));
    any = true;
  }
  return any;
}

}  // namespace base
}  // namespace tavix

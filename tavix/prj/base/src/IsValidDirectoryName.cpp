#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "TempDirectoryState.h"
#include "tavix/base/FileInfo.h"

namespace tavix {
namespace base {
namespace detail {

namespace {

// Creates a new uniquely named file in dir (never an existing file, never through a symbolic link),
// then closes and removes it.
bool CanCreateFileIn(const std::string& dir) {
  const std::string name = dir + "/dummy.dummy.XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0)
    return false;
  close(fd);
  unlink(buffer.data());
  return true;
}

}  // namespace

bool IsValidDirectoryName(const std::string& dir_name) {
  if (dir_name.empty())
    return false;
  if (!FileExists(dir_name.c_str()))
    return false;
  struct stat st;
  if (stat(dir_name.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return false;
  return CanCreateFileIn(dir_name);
}

}  // namespace detail
}  // namespace base
}  // namespace tavix

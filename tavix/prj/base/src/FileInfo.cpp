#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tavix/base/FileInfo.h"
#include "tavix/os/File.h"

namespace tavix {
namespace base {

bool FileExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0;
}

std::int64_t GetFileSize(const char* path) {
  struct stat st;
  if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return 0;
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return 0;
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  close(fd);
  return ok ? static_cast<std::int64_t>(st.st_size) : 0;
}

bool FileIsWritable(const std::string& path) {
  tavix::os::File file;
  return tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, file) == 0;
}

}  // namespace base
}  // namespace tavix

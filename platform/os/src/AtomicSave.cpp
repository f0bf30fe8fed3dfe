#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tavix/os/File.h"

#include "Descriptor.h"
#include "Replace.h"

namespace tavix {
namespace os {

int SaveFileAtomically(const std::string& path, const std::string& content) {
  bool exists = false;
  struct stat st;
  if (const int error = detail::CheckReplaceable(path, exists, st))
    return error;

  std::string temporary;
  const int fd = detail::CreateTemporary(path, temporary);
  if (fd < 0)
    return errno;
  int error = detail::WriteFully(fd, content.data(), content.size());
  if (error == 0 && exists && fchmod(fd, st.st_mode & 07777) != 0)
    error = errno;
  if (error == 0 && fsync(fd) != 0)
    error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR)
    error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
    error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  // The new name on the device too.
  detail::SyncDirectoryOf(path);
  return 0;
}

}  // namespace os
}  // namespace tavix

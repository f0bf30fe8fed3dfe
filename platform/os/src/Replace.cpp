#include "Replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#include "FileTable.h"
#include "tavix/os/File.h"

namespace tavix {
namespace os {
namespace detail {

namespace {

std::atomic<unsigned> s_counter{0};

// EBUSY when another process holds path deny-write; 0 otherwise (also when it is missing).
int HeldElsewhere(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return 0;
  int result = 0;
  if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    result = EBUSY;
  close(fd);
  return result;
}

}  // namespace

std::string NameBeside(const std::string& path, const std::string& suffix) {
  const std::string::size_type slash = path.rfind('/');
  const std::string::size_type name_at = slash == std::string::npos ? 0 : slash + 1;
  const std::string name = path.substr(name_at);
  std::string beside = path.substr(0, name_at);
  if (name.size() + suffix.size() <= kNameMax)
    return beside + name + suffix;
  // The name cut before a UTF-8 character that would not fit, told apart from other names with the same
  // beginning by a hash of the whole name.
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char mark[24];
  snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
  std::string::size_type keep = kNameMax - suffix.size() - std::strlen(mark);
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  return beside + name.substr(0, keep) + mark + suffix;
}

std::string TemporaryName(const std::string& path) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char suffix[64];
  snprintf(suffix, sizeof suffix, ".tmp%ld.%u.%lx", static_cast<long>(getpid()), s_counter++,
           static_cast<unsigned long>(now.tv_nsec));
  return NameBeside(path, suffix);
}

int CreateTemporary(const std::string& path, std::string& temporary) {
  return WithFreshName(path, temporary, [](const std::string& name) {
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  });
}

int CheckReplaceable(const std::string& path, bool& exists, struct stat& st, const File* own,
                     bool refuse_links) {
  struct stat link;
  if (refuse_links && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    return ELOOP;
  const bool owned = own && own->Holds(path);
  FileKey key;
  if (!owned && KeyOf(path, key) && IsHeld(key))
    return EBUSY;
  exists = stat(path.c_str(), &st) == 0;
  if (!exists)
    return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(st.st_mode))
    return EISDIR;
  if (!S_ISREG(st.st_mode))
    return EINVAL;
  if ((st.st_mode & 0222) == 0)
    return EACCES;
  return owned ? 0 : HeldElsewhere(path);
}

void SyncDirectoryOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace detail
}  // namespace os
}  // namespace tavix

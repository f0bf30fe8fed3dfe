#include "tavix/os/SaveFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "Descriptor.h"
#include "FileTable.h"

namespace tavix {
namespace os {

namespace {

std::atomic<SaveFaultHook> s_fault_hook{nullptr};
std::atomic<unsigned> s_counter{0};

int Fault(SaveStep step, const std::string& path) {
  const SaveFaultHook hook = s_fault_hook.load();
  return hook ? hook(step, path) : 0;
}

// A name beside path that nothing has yet.
std::string TemporaryName(const std::string& path) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char suffix[64];
  snprintf(suffix, sizeof suffix, ".tmp%ld.%u.%lx", static_cast<long>(getpid()), s_counter++,
           static_cast<unsigned long>(now.tv_nsec));
  return path + suffix;
}

// Runs make(name) with fresh names beside path until it does not fail with EEXIST; its result.
template <class Make>
int WithFreshName(const std::string& path, std::string& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(path);
    const int result = make(name);
    if (result >= 0 || errno != EEXIST)
      return result;
  }
  errno = EEXIST;
  return -1;
}

// EBUSY when another process holds path deny-write; 0 otherwise.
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

// One file of the pair.
struct Target {
  const std::string& path;
  const std::string& content;
  bool exists = false;
  struct stat st = {};
  std::string temporary;  // the new content, once written
  std::string aside;      // the old content, while kept aside

  Target(const std::string& p, const std::string& c) : path(p), content(c) {}
};

int Check(Target& target) {
  detail::FileKey key;
  if (detail::KeyOf(target.path, key) && detail::IsHeld(key))
    return EBUSY;
  target.exists = stat(target.path.c_str(), &target.st) == 0;
  if (!target.exists)
    return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(target.st.st_mode))
    return EISDIR;
  if (!S_ISREG(target.st.st_mode))
    return EINVAL;
  if ((target.st.st_mode & 0222) == 0)
    return EACCES;
  return HeldElsewhere(target.path);
}

// Writes, flushes and checks the temporary file of target.
int WriteTemporary(Target& target) {
  const int fd = WithFreshName(target.path, target.temporary, [](const std::string& name) {
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  });
  if (fd < 0) {
    const int error = errno;
    target.temporary.clear();
    return error;
  }
  int error = Fault(SaveStep::Write, target.path);
  if (error == 0)
    error = detail::WriteFully(fd, target.content.data(), target.content.size());
  if (error == 0 && target.exists && fchmod(fd, target.st.st_mode & 07777) != 0)
    error = errno;
  if (error == 0)
    error = Fault(SaveStep::Flush, target.path);
  if (error == 0 && fsync(fd) != 0)
    error = errno;
  struct stat written;
  if (error == 0 && (fstat(fd, &written) != 0 || written.st_size != static_cast<off_t>(target.content.size())))
    error = EIO;
  if (close(fd) != 0 && error == 0 && errno != EINTR)
    error = errno;
  return error;
}

// Keeps the old content of an existing target under a second name: a hard link, else a copy.
int KeepAside(Target& target) {
  if (!target.exists)
    return 0;
  if (WithFreshName(target.path, target.aside, [&](const std::string& name) {
        return link(target.path.c_str(), name.c_str());
      }) == 0)
    return 0;
  const int in = open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (in < 0) {
    target.aside.clear();
    return errno;
  }
  const int out = WithFreshName(target.path, target.aside, [](const std::string& name) {
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  });
  int error = out < 0 ? errno : detail::CopyFully(in, out, nullptr);
  if (error == 0 && fsync(out) != 0)
    error = errno;
  close(in);
  if (out >= 0)
    close(out);
  if (error != 0) {
    if (out >= 0)
      unlink(target.aside.c_str());
    target.aside.clear();
  }
  return error;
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

int RenameInto(const Target& target) {
  if (const int error = Fault(SaveStep::Rename, target.path))
    return error;
  return rename(target.temporary.c_str(), target.path.c_str()) == 0 ? 0 : errno;
}

}  // namespace

void SetSaveFaultHook(SaveFaultHook hook) {
  s_fault_hook.store(hook);
}

int SaveFilePairAtomically(const std::string& first_path, const std::string& first_content,
                           const std::string& second_path, const std::string& second_content) {
  Target first(first_path, first_content);
  Target second(second_path, second_content);
  if (const int error = Check(first))
    return error;
  if (const int error = Check(second))
    return error;

  int error = WriteTemporary(first);
  if (error == 0)
    error = WriteTemporary(second);
  if (error == 0)
    error = KeepAside(first);
  if (error == 0) {
    error = RenameInto(first);
    if (error == 0) {
      first.temporary.clear();
      error = RenameInto(second);
      if (error == 0) {
        second.temporary.clear();
      } else if (first.exists) {
        // The old first file back in place; when that fails too, its copy stays beside it.
        rename(first.aside.c_str(), first.path.c_str());
        first.aside.clear();
      } else {
        unlink(first.path.c_str());
      }
    }
  }
  for (const std::string* name : {&first.temporary, &second.temporary, &first.aside})
    if (!name->empty())
      unlink(name->c_str());
  if (error == 0) {
    SyncDirectoryOf(first.path);
    SyncDirectoryOf(second.path);
  }
  return error;
}

}  // namespace os
}  // namespace tavix

#include "tavix/os/SaveFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "Descriptor.h"
#include "Replace.h"

namespace tavix {
namespace os {

namespace {

std::atomic<SaveFaultHook> s_fault_hook{nullptr};

int Fault(SaveStep step, const std::string& path) {
  const SaveFaultHook hook = s_fault_hook.load();
  return hook ? hook(step, path) : 0;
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

// Writes, flushes and checks the temporary file of target.
int WriteTemporary(Target& target) {
  const int fd = detail::CreateTemporary(target.path, target.temporary);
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
  if (error == 0 &&
      (fstat(fd, &written) != 0 || written.st_size != static_cast<off_t>(target.content.size())))
    error = EIO;
  if (close(fd) != 0 && error == 0 && errno != EINTR)
    error = errno;
  return error;
}

// Keeps the old content of an existing target under a second name: a hard link, else a copy.
int KeepAside(Target& target) {
  if (!target.exists)
    return 0;
  if (detail::WithFreshName(target.path, target.aside, [&](const std::string& name) {
        return link(target.path.c_str(), name.c_str());
      }) == 0)
    return 0;
  const int in = open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (in < 0) {
    target.aside.clear();
    return errno;
  }
  const int out = detail::CreateTemporary(target.path, target.aside);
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
  if (const int error = detail::CheckReplaceable(first.path, first.exists, first.st))
    return error;
  if (const int error = detail::CheckReplaceable(second.path, second.exists, second.st))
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
    detail::SyncDirectoryOf(first.path);
    detail::SyncDirectoryOf(second.path);
  }
  return error;
}

}  // namespace os
}  // namespace tavix

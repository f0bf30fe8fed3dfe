#include "tavix/os/SaveFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "Descriptor.h"
#include "Replace.h"
#include "tavix/os/File.h"

namespace tavix {
namespace os {

namespace {

std::atomic<SaveFaultHook> s_fault_hook{nullptr};

int Fault(SaveStep step, const std::string& path) {
  const SaveFaultHook hook = s_fault_hook.load();
  return hook ? hook(step, path) : 0;
}

// The name under which the old content of path is kept while a pair is replaced.
std::string KeptName(const std::string& path) {
  return detail::NameBeside(path, ".kept");
}

bool Lexists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A regular file at path itself, not through a link.
bool IsKept(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when a and b are one file, or two regular files of the same content.
bool SameContent(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const int fa = detail::OpenRegular(a.c_str(), O_RDONLY, 0, sa);
  if (fa < 0)
    return false;
  const int fb = detail::OpenRegular(b.c_str(), O_RDONLY, 0, sb);
  if (fb < 0) {
    close(fa);
    return false;
  }
  bool same = sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (!same && sa.st_size == sb.st_size) {
    std::string ca, cb;
    same = detail::CopyFully(fa, -1, &ca) == 0 && detail::CopyFully(fb, -1, &cb) == 0 && ca == cb;
  }
  close(fa);
  close(fb);
  return same;
}

// One file of the pair.
struct Target {
  const std::string& path;
  const std::string& content;
  File* lock;  // the caller's lock of the file, or null
  bool exists = false;
  struct stat st = {};
  std::string temporary;  // the new content, once written
  File new_lock;          // the temporary file locked deny-write, when the caller keeps a lock
  std::string kept;       // the old content, while kept aside

  Target(const std::string& p, const std::string& c, File* l) : path(p), content(c), lock(l) {}
};

// Writes, flushes and checks the temporary file of target; locks it first when the caller keeps a lock.
int WriteTemporary(Target& target) {
  const int fd = detail::CreateTemporary(target.path, target.temporary);
  if (fd < 0) {
    const int error = errno;
    target.temporary.clear();
    return error;
  }
  int error = 0;
  if (target.lock)
    error = OpenFile(target.temporary, OpenMode::Append, Share::DenyWrite, target.new_lock);
  if (error == 0)
    error = Fault(SaveStep::Write, target.path);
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

// Keeps the old content of an existing target under its kept name: a hard link, else a copy.
int KeepAside(Target& target) {
  if (!target.exists)
    return 0;
  const std::string kept = KeptName(target.path);
  if (link(target.path.c_str(), kept.c_str()) == 0) {
    target.kept = kept;
    return 0;
  }
  if (errno == EEXIST)
    return EEXIST;
  struct stat st;
  const int in = detail::OpenRegular(target.path.c_str(), O_RDONLY, 0, st);
  if (in < 0)
    return errno;
  const int out = open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  int error = out < 0 ? errno : detail::CopyFully(in, out, nullptr);
  if (error == 0 && fsync(out) != 0)
    error = errno;
  close(in);
  if (out >= 0)
    close(out);
  if (error != 0) {
    if (out >= 0)
      unlink(kept.c_str());
    return error;
  }
  target.kept = kept;
  return 0;
}

int RenameInto(const Target& target) {
  if (const int error = Fault(SaveStep::Rename, target.path))
    return error;
  return rename(target.temporary.c_str(), target.path.c_str()) == 0 ? 0 : errno;
}

// Puts the kept old first file back in place; on failure it stays kept for RecoverFilePair.
int Restore(Target& first) {
  if (const int error = Fault(SaveStep::Restore, first.path))
    return error;
  if (rename(first.kept.c_str(), first.path.c_str()) != 0)
    return errno;
  first.kept.clear();
  return 0;
}

// What a save left kept aside when it could neither finish nor undo its first rename (or when the
// process ended between its renames): the old first file comes back unless the second file was
// replaced too. own_first and own_second (may be null) are the caller's locks of the two files.
int Recover(const std::string& first_path, const std::string& second_path, const File* own_first,
            const File* own_second) {
  const std::string first_kept = KeptName(first_path), second_kept = KeptName(second_path);
  const bool first_is_kept = IsKept(first_kept), second_is_kept = IsKept(second_kept);
  if (!first_is_kept && !second_is_kept)
    return 0;
  bool exists = false;
  struct stat st;
  if (const int error = detail::CheckReplaceable(first_path, exists, st, own_first, true))
    return error;
  if (const int error = detail::CheckReplaceable(second_path, exists, st, own_second, true))
    return error;
  if (first_is_kept) {
    const bool second_replaced =
        second_is_kept ? !SameContent(second_path, second_kept) : Lexists(second_path);
    if (second_replaced) {
      unlink(first_kept.c_str());
    } else {
      if (const int error = Fault(SaveStep::Restore, first_path))
        return error;
      if (rename(first_kept.c_str(), first_path.c_str()) != 0)
        return errno;
    }
  }
  if (second_is_kept)
    unlink(second_kept.c_str());
  detail::SyncDirectoryOf(first_path);
  return 0;
}

int SavePair(const std::string& first_path, const std::string& first_content, File* first_lock,
             const std::string& second_path, const std::string& second_content, File* second_lock) {
  Target first(first_path, first_content, first_lock);
  Target second(second_path, second_content, second_lock);
  if (const int error = Recover(first.path, second.path, first.lock, second.lock))
    return error;
  if (const int error = detail::CheckReplaceable(first.path, first.exists, first.st, first.lock, true))
    return error;
  if (const int error = detail::CheckReplaceable(second.path, second.exists, second.st, second.lock, true))
    return error;

  int error = WriteTemporary(first);
  if (error == 0)
    error = WriteTemporary(second);
  if (error == 0)
    error = KeepAside(second);
  if (error == 0)
    error = KeepAside(first);
  bool kept_for_recovery = false;
  if (error == 0) {
    error = RenameInto(first);
    if (error == 0) {
      first.temporary.clear();
      error = RenameInto(second);
      if (error == 0) {
        second.temporary.clear();
      } else if (first.exists) {
        // The old first file back in place; when that fails too, both stay kept and the next save or
        // RecoverFilePair puts it back.
        kept_for_recovery = Restore(first) != 0;
      } else {
        unlink(first.path.c_str());
      }
    }
  }
  for (const std::string* name : {&first.temporary, &second.temporary})
    if (!name->empty())
      unlink(name->c_str());
  if (!kept_for_recovery)
    for (const std::string* name : {&first.kept, &second.kept})
      if (!name->empty())
        unlink(name->c_str());
  if (error != 0)
    return error;
  detail::SyncDirectoryOf(first.path);
  detail::SyncDirectoryOf(second.path);
  // The locks follow the new files; the old ones are released.
  if (first.lock)
    *first.lock = std::move(first.new_lock);
  if (second.lock)
    *second.lock = std::move(second.new_lock);
  return 0;
}

}  // namespace

void SetSaveFaultHook(SaveFaultHook hook) {
  s_fault_hook.store(hook);
}

int SaveFilePairAtomically(const std::string& first_path, const std::string& first_content,
                           const std::string& second_path, const std::string& second_content) {
  return SavePair(first_path, first_content, nullptr, second_path, second_content, nullptr);
}

int SaveFilePairLocked(const std::string& first_path, const std::string& first_content, File& first_lock,
                       const std::string& second_path, const std::string& second_content, File& second_lock) {
  return SavePair(first_path, first_content, &first_lock, second_path, second_content, &second_lock);
}

int RecoverFilePair(const std::string& first_path, const std::string& second_path) {
  return Recover(first_path, second_path, nullptr, nullptr);
}

}  // namespace os
}  // namespace tavix

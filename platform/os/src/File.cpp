#include "tavix/os/File.h"

#include "Descriptor.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

#include "FileTable.h"

namespace tavix {
namespace os {

namespace detail {

namespace {

std::mutex s_table_mutex;

std::map<FileKey, int>& Table() {
  static std::map<FileKey, int> s_table;
  return s_table;
}

}  // namespace

bool KeyOf(const std::string& path, FileKey& key) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0)
    return false;
  key = FileKey(static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
  return true;
}

bool IsHeld(const FileKey& key) {
  std::lock_guard<std::mutex> lock(s_table_mutex);
  return Table().count(key) != 0;
}

}  // namespace detail

namespace {

bool HasWriteAccess(OpenMode mode) {
  return mode != OpenMode::Read;
}

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::Write:
      return O_WRONLY | O_CREAT;
    case OpenMode::Append:
      return O_WRONLY | O_CREAT | O_APPEND;
    case OpenMode::ReadWrite:
      return O_RDWR;
  }
  return O_RDONLY;
}

}  // namespace

File::~File() {
  Close();
}

File::File(File&& other) noexcept {
  *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = other.m_fd;
    m_share = other.m_share;
    m_registered = other.m_registered;
    m_device = other.m_device;
    m_inode = other.m_inode;
    other.m_fd = -1;
    other.m_registered = false;
  }
  return *this;
}

int File::Write(const void* data, std::size_t size) {
  if (m_fd < 0)
    return EBADF;
  return detail::WriteFully(m_fd, data, size);
}

int File::ReadAll(std::string& content) {
  if (m_fd < 0)
    return EBADF;
  std::string result;
  // Room for the rest of the file as it is now, so that it is read without growing.
  struct stat st;
  const off_t here = lseek(m_fd, 0, SEEK_CUR);
  if (fstat(m_fd, &st) == 0 && here >= 0 && st.st_size > here)
    result.reserve(static_cast<std::size_t>(st.st_size - here));
  if (const int error = detail::CopyFully(m_fd, -1, &result))
    return error;
  content.swap(result);
  return 0;
}

int File::Flush() {
  if (m_fd < 0)
    return EBADF;
  return fsync(m_fd) == 0 ? 0 : errno;
}

int File::Close() {
  if (m_fd < 0)
    return 0;
  if (m_registered) {
    std::lock_guard<std::mutex> lock(detail::s_table_mutex);
    detail::Table().erase(detail::FileKey(m_device, m_inode));
    m_registered = false;
  }
  const int result = close(m_fd) == 0 ? 0 : errno;
  m_fd = -1;
  // close may report EINTR, but the descriptor is gone either way.
  return result == EINTR ? 0 : result;
}

bool File::Holds(const std::string& path) const {
  detail::FileKey key;
  return m_fd >= 0 && detail::KeyOf(path, key) && key == detail::FileKey(m_device, m_inode);
}

int OpenFile(const std::string& path, OpenMode mode, Share share, File& file, Links links) {
  file.Close();
  struct stat st;
  const int fd = detail::OpenRegular(path.c_str(),
                                     OpenFlags(mode) | (links == Links::Refuse ? O_NOFOLLOW : 0), 0666, st);
  if (fd < 0)
    return errno;

  File opened;
  opened.m_fd = fd;
  opened.m_share = share;
  if (HasWriteAccess(mode) && (st.st_mode & 0222) == 0)
    return EACCES;
  opened.m_device = static_cast<unsigned long long>(st.st_dev);
  opened.m_inode = static_cast<unsigned long long>(st.st_ino);

  if (share == Share::DenyWrite) {
    std::lock_guard<std::mutex> lock(detail::s_table_mutex);
    const detail::FileKey key(opened.m_device, opened.m_inode);
    if (detail::Table().count(key) != 0)
      return EBUSY;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
      return errno == EWOULDBLOCK ? EBUSY : errno;
    detail::Table()[key] = 1;
    opened.m_registered = true;
  } else if (HasWriteAccess(mode)) {
    if (flock(fd, LOCK_SH | LOCK_NB) != 0)
      return errno == EWOULDBLOCK ? EBUSY : errno;
  }

  if (mode == OpenMode::Write && ftruncate(fd, 0) != 0)
    return errno;
  file = std::move(opened);
  return 0;
}

bool IsHeldDenyWrite(const std::string& path) {
  detail::FileKey key;
  return detail::KeyOf(path, key) && detail::IsHeld(key);
}

}  // namespace os
}  // namespace tavix

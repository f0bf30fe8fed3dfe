#pragma once

#include <cstddef>
#include <string>

namespace tavix {
namespace os {

// How a file is opened. Write truncates (after the sharing check), Write and Append create a missing
// file; ReadWrite opens an existing file without truncating it.
enum class OpenMode { Read, Write, Append, ReadWrite };

// Sharing towards other handles, in this process and in others.
//   DenyWrite: no other handle may hold write access while this one is open (an exclusive flock plus an
//              entry in the process's table of held files). Two deny-write handles exclude each other, also
//              when both only read.
//   DenyNone:  a handle with write access takes a shared flock, so it is refused while another handle
//              holds the file deny-write and keeps deny-write opens out; a read-only handle takes no lock.
// A file without any write permission bit counts as read-only: every open with write access is refused
// with EACCES, also for root.
enum class Share { DenyNone, DenyWrite };

// Whether a symbolic link at the path itself is followed, or refused with ELOOP (nothing is then opened
// or created through it).
enum class Links { Follow, Refuse };

// Result codes are 0 or an errno value; a sharing violation is EBUSY. Only regular files are opened,
// copied or saved, and no open waits for a peer: a directory is refused with EISDIR, anything else that is
// not a regular file (a FIFO, a socket, a device, a link to one of them) with EINVAL.

// An open file. Move-only; closing releases its lock and its table entry.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  int Descriptor() const { return m_fd; }
  // True when path names the file this handle holds open.
  bool Holds(const std::string& path) const;

  // All of data, retrying short writes; 0 or errno.
  int Write(const void* data, std::size_t size);
  int Write(const std::string& text) { return Write(text.data(), text.size()); }
  // The rest of the file from the current position; 0 or errno.
  int ReadAll(std::string& content);
  // Data to the device (fsync); 0 or errno.
  int Flush();
  // Closes the file; 0 or the errno of close. Closing a closed file does nothing.
  int Close();

 private:
  friend int OpenFile(const std::string& path, OpenMode mode, Share share, File& file, Links links);

  int m_fd = -1;
  Share m_share = Share::DenyNone;
  bool m_registered = false;
  unsigned long long m_device = 0;
  unsigned long long m_inode = 0;
};

// Opens path into file (closing what file held first); 0 or errno, file closed on failure.
int OpenFile(const std::string& path, OpenMode mode, Share share, File& file, Links links = Links::Follow);

// True when a handle of this process holds path deny-write.
bool IsHeldDenyWrite(const std::string& path);

// Removes a file; EBUSY when this process holds it deny-write.
int RemoveFile(const std::string& path);

// Renames from to to, refusing an existing to (EEXIST); EBUSY when a handle of this process other than
// own (may be null; its lock follows the file) holds from deny-write.
int RenameNoReplace(const std::string& from, const std::string& to, const File* own = nullptr);
// Renames from to to, replacing an existing to; EBUSY when this process holds either deny-write.
int RenameReplace(const std::string& from, const std::string& to);

// Copies the content of from to a new file to (with the permission bits of from, less the umask);
// EEXIST when to exists. A partial
// copy is removed on failure.
int CopyIfNotExists(const std::string& from, const std::string& to);
// Copies the content of from over to (created when missing); EBUSY when to is held deny-write here or in
// another process.
int CopyOver(const std::string& from, const std::string& to);

// Replaces (or creates) path with content: writes a temporary file beside it, flushes it and renames it
// into place, so a failure at any point leaves the old file whole and no temporary file behind. An
// existing file keeps its permission bits; a new one gets 0666 & ~umask. EBUSY while a handle of this or
// another process holds path deny-write; EACCES for a read-only file.
int SaveFileAtomically(const std::string& path, const std::string& content);

}  // namespace os
}  // namespace tavix

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavix {
namespace base {

// printf-style formatting in the classic locale; no length limit.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when the status of path can be read (files and directories alike).
bool FileExists(const char* path);

// Size in bytes of a regular file; 0 when it is missing, unreadable or not a regular file.
std::int64_t GetFileSize(const char* path);

// True when the file can be opened for appending while denying write access to others; a missing
// file is created empty. False when another handle holds the file deny-write or the file is read-only.
bool FileIsWritable(const std::string& path);

// The file name without directory and extension.
std::string SplitFileName(const std::string& path);
// The file name with its extension.
std::string SplitFileNameEx(const std::string& path);
// Drive and directory, with the trailing separator.
std::string SplitDirectoryName(const std::string& path);

// Every occurrence of from replaced by to; inserted text is not searched again.
std::string ReplaceString(const std::string& src, const std::string& from, const std::string& to);

// Splits the host program's path into caller buffers of at least 260 characters each; false, with the
// buffers untouched, when the path cannot be read or a part does not fit.
bool GetModuleInfo(char* drive, char* dir, char* fname, char* ext);

// Appends the name without extension of every entry of dir matching pattern (sorted,
// case-sensitive); true when there was at least one match.
bool CollectFiles(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

// Restores the process's current directory when it ends.
struct CurrentDirectoryKeepper {
  CurrentDirectoryKeepper();
  ~CurrentDirectoryKeepper();
  CurrentDirectoryKeepper(const CurrentDirectoryKeepper& other);
  CurrentDirectoryKeepper& operator=(const CurrentDirectoryKeepper& other);

  std::string m_directory;
};

}  // namespace base
}  // namespace tavix

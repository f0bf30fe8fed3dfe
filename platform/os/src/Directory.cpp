#include "tavix/os/Directory.h"

#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include "tavix/os/Module.h"

namespace tavix {
namespace os {

namespace {

int MakeLevel(const std::string& path) {
  if (mkdir(path.c_str(), 0777) == 0)
    return 0;
  const int error = errno;
  struct stat st;
  if (stat(path.c_str(), &st) == 0)
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  return error;
}

}  // namespace

int CreateDirectories(const std::string& path) {
  if (path.empty())
    return ENOENT;
  if (IsDirectory(path))
    return 0;
  // Every level after a separator, then the whole path.
  for (std::string::size_type pos = path.find('/', 1); pos != std::string::npos;
       pos = path.find('/', pos + 1)) {
    if (path[pos - 1] == '/')
      continue;
    const int error = MakeLevel(path.substr(0, pos));
    if (error != 0)
      return error;
  }
  return MakeLevel(path);
}

std::string CreateScratchDirectory(const std::string& prefix, const std::string& parent) {
  std::string pattern = (parent.empty() ? GetTempPath() : parent) + "/" + prefix + "XXXXXX";
  if (!mkdtemp(&pattern[0]))
    return std::string();
  return pattern;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int ListDirectory(const std::string& dir, const std::string& pattern, std::vector<std::string>& names) {
  DIR* d = opendir(dir.c_str());
  if (!d)
    return errno;
  const bool every = pattern == "*.*";
  std::vector<std::string> found;
  errno = 0;
  while (const dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    if (every || fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0)
      found.push_back(name);
    errno = 0;
  }
  const int error = errno;
  closedir(d);
  if (error != 0)
    return error;
  std::sort(found.begin(), found.end());
  names.insert(names.end(), found.begin(), found.end());
  return 0;
}

}  // namespace os
}  // namespace tavix

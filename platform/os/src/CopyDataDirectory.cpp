#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CopyDataLink.h"
#include "tavix/os/CopyData.h"

namespace tavix {
namespace os {

namespace {

const char kSocketPrefix[] = "w-";
// The lock file that owns a title for its endpoint's life.
const char kLockPrefix[] = "l-";

std::string s_directory;
int s_directory_error = 0;
bool s_directory_set = false;

std::string DefaultDirectory() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime)
    return std::string(runtime) + "/tavix-copydata";
  return "/tmp/tavix-copydata-" + std::to_string(geteuid());
}

std::string Describe(const std::string& directory, const std::string& what) {
  return "copy-data directory " + directory + ": " + what;
}

// Makes every missing level of an absolute path with mode 0700; 0 or errno with *error.
int MakeLevels(const std::string& directory, std::string* error) {
  std::size_t at = 1;
  while (at <= directory.size()) {
    std::size_t end = directory.find('/', at);
    if (end == std::string::npos)
      end = directory.size();
    if (end > at) {
      const std::string level = directory.substr(0, end);
      if (mkdir(level.c_str(), 0700) == 0) {
        // The umask may have taken owner bits away.
        if (chmod(level.c_str(), 0700) != 0) {
          const int code = errno;
          *error = Describe(level, strerror(code));
          return code;
        }
      } else if (errno != EEXIST) {
        const int code = errno;
        *error = Describe(level, strerror(code));
        return code;
      }
    }
    at = end + 1;
  }
  return 0;
}

// A directory, no link, the effective user's, no group or other bits; 0 or EACCES (errno of lstat).
int CheckDirectory(const std::string& directory, std::string* error) {
  struct stat st;
  if (lstat(directory.c_str(), &st) != 0) {
    const int code = errno;
    *error = Describe(directory, strerror(code));
    return code;
  }
  if (S_ISLNK(st.st_mode)) {
    *error = Describe(directory, "is a symbolic link");
    return EACCES;
  }
  if (!S_ISDIR(st.st_mode)) {
    *error = Describe(directory, "is not a directory");
    return EACCES;
  }
  if (st.st_uid != geteuid()) {
    *error = Describe(directory, "belongs to user " + std::to_string(st.st_uid));
    return EACCES;
  }
  if ((st.st_mode & 077) != 0) {
    char mode[16];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    *error = Describe(directory, std::string("mode ") + mode + " admits other users");
    return EACCES;
  }
  return 0;
}

std::string Absolute(const std::string& directory) {
  if (!directory.empty() && directory[0] == '/')
    return directory;
  std::vector<char> cwd(4096);
  while (!getcwd(cwd.data(), cwd.size())) {
    if (errno != ERANGE)
      return directory;
    cwd.resize(cwd.size() * 2);
  }
  return std::string(cwd.data()) + "/" + directory;
}

bool IsKept(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

std::string Encode(const std::string& title, const char* prefix) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string name = prefix;
  for (const char ch : title) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsKept(c)) {
      name += ch;
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  return name;
}

}  // namespace

int SetCopyDataDirectory(const std::string& directory, std::string* error) {
  std::string text;
  std::string path = Absolute(directory.empty() ? DefaultDirectory() : directory);
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  int code = MakeLevels(path, &text);
  if (code == 0)
    code = CheckDirectory(path, &text);
  s_directory_set = true;
  s_directory_error = code;
  s_directory = code == 0 ? path : std::string();
  if (error)
    *error = text;
  return code;
}

std::string GetCopyDataDirectory() {
  return s_directory;
}

int CopyDataSocketName(const std::string& title, std::string& file_name) {
  if (title.empty())
    return EINVAL;
  std::string directory;
  if (const int error = detail::CopyDataDirectoryInUse(directory))
    return error;
  std::string name = Encode(title, kSocketPrefix);
  if (directory.size() + 1 + name.size() >= sizeof(sockaddr_un::sun_path))
    return ENAMETOOLONG;
  file_name.swap(name);
  return 0;
}

namespace detail {

int CopyDataDirectoryInUse(std::string& directory) {
  if (!s_directory_set)
    SetCopyDataDirectory("");
  if (s_directory_error)
    return s_directory_error;
  directory = s_directory;
  return 0;
}

int CopyDataSocketPath(const std::string& title, std::string& path) {
  std::string name;
  if (const int error = CopyDataSocketName(title, name))
    return error;
  path = s_directory + "/" + name;
  return 0;
}

int CopyDataLockPath(const std::string& title, std::string& path) {
  std::string name;
  if (const int error = CopyDataSocketName(title, name))
    return error;
  path = s_directory + "/" + Encode(title, kLockPrefix);
  return 0;
}

}  // namespace detail

}  // namespace os
}  // namespace tavix

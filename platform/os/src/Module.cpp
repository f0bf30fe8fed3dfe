#include "tavix/os/Module.h"

#include <stdlib.h>
#include <unistd.h>

#include <vector>

namespace tavix {
namespace os {

namespace {

std::string& HostDirectory() {
  static std::string s_dir;
  return s_dir;
}

std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0)
      return std::string();
    if (static_cast<size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string GetModuleFileName() {
  const std::string exe = ExecutablePath();
  const std::string& dir = HostDirectory();
  if (dir.empty() || exe.empty())
    return exe;
  const std::string::size_type slash = exe.rfind('/');
  const std::string name = slash == std::string::npos ? exe : exe.substr(slash + 1);
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

void SetHostDirectory(const std::string& dir) {
  HostDirectory() = dir;
}

std::string GetTempPath() {
  const char* tmp = getenv("TMPDIR");
  std::string path = (tmp && *tmp) ? tmp : "/tmp";
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

}  // namespace os
}  // namespace tavix

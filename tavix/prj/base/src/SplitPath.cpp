#include <cstring>

#include "TempDirectoryState.h"
#include "tavix/base/Utility.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace base {

namespace detail {

void SplitPath(const std::string& path, std::string& drive, std::string& dir, std::string& fname,
               std::string& ext) {
  std::string::size_type start = 0;
  drive.clear();
  if (path.size() >= 2 && path[1] == ':') {
    drive = path.substr(0, 2);
    start = 2;
  }
  const std::string::size_type slash = path.find_last_of("\\/");
  const std::string::size_type name_start = slash == std::string::npos || slash < start ? start : slash + 1;
  dir = path.substr(start, name_start - start);
  const std::string name = path.substr(name_start);
  const std::string::size_type dot = name.rfind('.');
  fname = dot == std::string::npos ? name : name.substr(0, dot);
  ext = dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace detail

std::string SplitFileName(const std::string& path) {
  std::string drive, dir, fname, ext;
  detail::SplitPath(path, drive, dir, fname, ext);
  return fname;
}

std::string SplitFileNameEx(const std::string& path) {
  std::string drive, dir, fname, ext;
  detail::SplitPath(path, drive, dir, fname, ext);
  return fname + ext;
}

std::string SplitDirectoryName(const std::string& path) {
  std::string drive, dir, fname, ext;
  detail::SplitPath(path, drive, dir, fname, ext);
  return drive + dir;
}

bool GetModuleInfo(char* drive, char* dir, char* fname, char* ext) {
  const std::string path = tavix::os::GetModuleFileName();
  if (path.empty())
    return false;
  std::string parts[4];
  detail::SplitPath(path, parts[0], parts[1], parts[2], parts[3]);
  // Each caller buffer holds 260 characters with the terminating zero.
  const std::string::size_type kCapacity = 260;
  for (const std::string& part : parts)
    if (part.size() >= kCapacity)
      return false;
  char* const buffers[4] = {drive, dir, fname, ext};
  for (int i = 0; i < 4; ++i)
    std::memcpy(buffers[i], parts[i].c_str(), parts[i].size() + 1);
  return true;
}

}  // namespace base
}  // namespace tavix

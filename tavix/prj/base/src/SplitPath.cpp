#include "tavix/base/SplitPath.h"

#include "TempDirectoryState.h"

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

}  // namespace base
}  // namespace tavix

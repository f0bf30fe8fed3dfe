#include "tavix/base/TempDirectory.h"

#include "TempDirectoryState.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace base {

namespace {

const char kConfigDirectoryName[] = "editor_host_config";

std::string& TempDirectoryPath() {
  static std::string s_path = "./";
  return s_path;
}

// The default is in place before any caller can read it.
struct TempDirectoryInitializer {
  TempDirectoryInitializer() { InitTempDirectory(); }
};
const TempDirectoryInitializer s_initializer;

}  // namespace

namespace detail {

void StoreTempDirectory(const std::string& dir_name) {
  TempDirectoryPath() = dir_name;
}

}  // namespace detail

void InitTempDirectory() {
  std::string drive, dir, fname, ext;
  detail::SplitPath(tavix::os::GetModuleFileName(), drive, dir, fname, ext);
  // Without a readable program path the folder is taken relative to the current directory.
  if (drive.empty() && dir.empty())
    dir = "./";
  TempDirectoryPath() = drive + dir + kConfigDirectoryName;
}

std::string GetTempDirectory() {
  return TempDirectoryPath();
}

}  // namespace base
}  // namespace tavix

#include <errno.h>
#include <unistd.h>

#include <cstddef>

#include "TempDirectoryState.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/Utility.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace base {

namespace {

// The checks are written with these names so that the logged condition texts stay those of the
// established log format.

// 0 when path is accessible, else the error.
int _access_s(const char* path, int /*mode*/) {
  return access(path, F_OK) == 0 ? 0 : errno;
}

const int ERROR_SUCCESS = 0;

// Creates every missing level of path with the default permissions; 0 on success.
int SHCreateDirectoryEx(void* /*window*/, const char* path, void* /*security*/) {
  return tavix::os::CreateDirectories(path);
}

}  // namespace

int SetTempDirectory(const std::string& dir_name) {
  using detail::IsValidDirectoryName;
  // clang-format off
  TAVIX_TRY {
    if (!FileExists(dir_name.c_str())) {
      TAVIX_PRE_CONDITION(_access_s( dir_name.c_str(), 00 ));
      TAVIX_PRE_CONDITION(SHCreateDirectoryEx(NULL, dir_name.c_str(), NULL) == ERROR_SUCCESS);
    }
    TAVIX_PRE_CONDITION(IsValidDirectoryName( dir_name ));
    detail::StoreTempDirectory(dir_name);
  }
  TAVIX_CATCH(;)
  // clang-format on
  return detail::GetLastExceptionCode();
}

}  // namespace base
}  // namespace tavix

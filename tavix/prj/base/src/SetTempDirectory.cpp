#include <unistd.h>

#include "TempDirectoryState.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace base {

int SetTempDirectory(const std::string& dir_name) {
  using detail::IsValidDirectoryName;
  using tavix::os::CreateDirectories;
  // The conditions are logged as written.
  // clang-format off
  TAVIX_TRY {
    if (!FileExists(dir_name.c_str())) {
      // Not there: nothing else may stand at that path either; create every missing level.
      TAVIX_PRE_CONDITION(0 != access( dir_name.c_str(), F_OK ));
      TAVIX_PRE_CONDITION(0 == CreateDirectories( dir_name ));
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

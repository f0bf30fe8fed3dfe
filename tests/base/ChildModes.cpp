#include "fixtures/ChildProcess.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/File.h"

namespace tavix {
namespace test {

namespace {

int LogOne(const std::string& text) {
  TAVIX_TRY {
    throw tavix::base::Exception(100, text, "src/Child.cpp", 7);
  }
  TAVIX_CATCH(;)
  return tavix::base::detail::GetLastExceptionCode();
}

void WaitForEndOfInput() {
  char c;
  while (read(0, &c, 1) > 0) {
  }
}

}  // namespace

// Modes:
//   log <config dir> <text>   logs one caught exception with the message text
//   quiet <config dir>        takes the configuration directory and logs nothing
//   hold <file>               holds file deny-write, prints "held" (or "refused"), waits for end of input
//   writable <file>           exit code 0 when FileIsWritable is true, else 1
int ChildMain(int argc, char** argv) {
  if (argc < 2)
    return 2;
  const std::string mode = argv[0];
  const std::string path = argv[1];
  if (mode == "log" && argc >= 3) {
    if (tavix::base::SetTempDirectory(path) != 0)
      return 3;
    return LogOne(argv[2]) == 100 ? 0 : 4;
  }
  if (mode == "quiet")
    return tavix::base::SetTempDirectory(path) == 0 ? 0 : 3;
  if (mode == "hold") {
    tavix::os::File file;
    const int error =
        tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, file);
    std::cout << (error == 0 ? "held" : "refused") << std::endl;
    WaitForEndOfInput();
    return 0;
  }
  if (mode == "writable")
    return tavix::base::FileIsWritable(path) ? 0 : 1;
  return 2;
}

}  // namespace test
}  // namespace tavix

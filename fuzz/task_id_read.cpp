// Reads arbitrary bytes as a program's output file and takes its task id: the result is empty or the
// text behind the first "=" of the first line, without line ends, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fixtures/ProgramScratch.h"
#include "gui/MessageTransceiver.h"
#include "tavix/os/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string s_dir = tavix::test::ProgramScratch("fuzz-task-id-", "config");
  const std::string content(reinterpret_cast<const char*>(data), size);
  if (tavix::os::SaveFileAtomically(s_dir + "/p.output", content) != 0)
    std::abort();
  const std::string id = gui::GetUUID(s_dir + "/p.design");
  if (id.find('\n') != std::string::npos || id.size() > content.size())
    __builtin_trap();
  const std::string line = content.substr(0, content.find('\n'));
  if (!id.empty() && line.find("=" + id) == std::string::npos)
    __builtin_trap();
  return 0;
}

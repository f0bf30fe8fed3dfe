// Splits arbitrary bytes as a TrueType collection: Decompose returns a code, writes nothing for a
// malformed collection, and every face it writes is a single-face file whose words sum to the
// TrueType checksum constant. The files go to a private scratch folder removed at exit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fg/FontFile.h"
#include "fg/TTCdecomposer.h"
#include "fixtures/TempDir.h"
#include "tavix/os/Directory.h"

namespace fg = tavix::glps::fg;

namespace {

bool SumsToConstant(const std::string& path) {
  const fg::FontFile file(path.c_str());
  std::vector<unsigned char> bytes(file.Size());
  if (!file.IsOpen() || bytes.size() % 4 != 0 || !file.Read(0, bytes.data(), bytes.size()))
    return false;
  return fg::CalcTableChecksum(bytes.data(), bytes.size()) == 0xB1B0AFBAu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tavix::test::TempDir s_scratch("fuzz_ttc_split-");
  const std::string& s_dir = s_scratch.path();
  const std::string input = s_dir + "/in.ttc";
  FILE* out = std::fopen(input.c_str(), "wb");
  if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
    __builtin_trap();
  const auto split = fg::TTCdecomposer::New(input.c_str(), (s_dir + "/out.ttf").c_str());
  const int rc = split->Decompose();
  std::vector<std::string> paths;
  split->GetPaths(paths);
  if (rc != 0 && rc != 2)
    __builtin_trap();  // the input exists and the folder is writable
  if (rc == 2 && !paths.empty())
    __builtin_trap();
  for (const std::string& path : paths) {
    if (!SumsToConstant(path))
      __builtin_trap();
  }
  std::vector<std::string> names;
  tavix::os::ListDirectory(s_dir, "*", names);
  if (names.size() != paths.size() + 1)
    __builtin_trap();  // no temporary file is left behind
  for (const std::string& path : paths)
    unlink(path.c_str());
  return 0;
}

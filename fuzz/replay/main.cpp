// Runs a fuzz target's entry point over every file of the given corpus folders, so that each input
// kept there stays handled. Fails when a folder cannot be read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tavix/os/Directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s corpus-folder...\n", argv[0]);
    return 2;
  }
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string folder = argv[i];
    std::vector<std::string> names;
    if (!tavix::os::IsDirectory(folder) || tavix::os::ListDirectory(folder, "*", names) != 0) {
      std::fprintf(stderr, "cannot read corpus folder %s\n", folder.c_str());
      return 1;
    }
    for (const std::string& name : names) {
      const std::string path = folder + "/" + name;
      if (tavix::os::IsDirectory(path))
        continue;
      std::ifstream in(path, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
      }
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++inputs;
    }
  }
  std::printf("%d inputs replayed\n", inputs);
  return 0;
}

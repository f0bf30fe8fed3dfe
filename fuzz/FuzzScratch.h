#pragma once

// A private scratch directory for a fuzz target's files, made on the first call (its "config" folder
// is the configuration directory, so the error log stays inside) and removed when the process ends.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tavix/base/TempDirectory.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace fuzz {

inline const std::string& ScratchDirectory(const char* prefix) {
  // Kept until after the exit handler below has run.
  static const std::string* const s_dir = [prefix] {
    const std::string dir = tavix::os::CreateScratchDirectory(prefix);
    if (dir.empty() || tavix::base::SetTempDirectory(dir + "/config") != 0)
      std::abort();
    return new std::string(dir);
  }();
  static const int s_cleanup = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(*s_dir, ec);
  });
  (void)s_cleanup;
  return *s_dir;
}

}  // namespace fuzz
}  // namespace tavix

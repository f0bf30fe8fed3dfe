// A scratch directory for one bench program, which also receives the error log; removed with its
// contents when the program ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tavix/base/TempDirectory.h"

namespace tavix {
namespace bench {

class ScratchDir {
 public:
  // `stem` names the directory: /tmp/<stem>-XXXXXX.
  explicit ScratchDir(const std::string& stem) {
    std::string pattern = "/tmp/" + stem + "-XXXXXX";
    if (!mkdtemp(&pattern[0]))
      std::abort();
    tavix::base::SetTempDirectory(pattern);
    m_path = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace bench
}  // namespace tavix

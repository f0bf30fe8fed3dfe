#include <stdlib.h>
#include <unistd.h>

#include "tavix/base/CurrentDirectoryKeepper.h"

namespace tavix {
namespace base {

CurrentDirectoryKeepper::CurrentDirectoryKeepper() {
  if (char* cwd = getcwd(nullptr, 0)) {
    m_directory = cwd;
    free(cwd);
  }
}

CurrentDirectoryKeepper::~CurrentDirectoryKeepper() {
  if (!m_directory.empty() && chdir(m_directory.c_str()) != 0) {
    // Nothing to report from a destructor; the directory may be gone.
  }
}

CurrentDirectoryKeepper::CurrentDirectoryKeepper(const CurrentDirectoryKeepper& other) = default;

CurrentDirectoryKeepper& CurrentDirectoryKeepper::operator=(const CurrentDirectoryKeepper& other) = default;

}  // namespace base
}  // namespace tavix

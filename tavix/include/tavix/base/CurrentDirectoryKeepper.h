#pragma once

#include <string>

namespace tavix {
namespace base {

// Restores the process's current directory when it ends.
struct CurrentDirectoryKeepper {
  CurrentDirectoryKeepper();
  ~CurrentDirectoryKeepper();
  CurrentDirectoryKeepper(const CurrentDirectoryKeepper& other);
  CurrentDirectoryKeepper& operator=(const CurrentDirectoryKeepper& other);

  std::string m_directory;
};

}  // namespace base
}  // namespace tavix

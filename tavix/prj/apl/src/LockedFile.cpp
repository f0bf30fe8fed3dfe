#include "LockedFile.h"

#include <sys/stat.h>

#include <utility>

namespace tavix {
namespace apl {
namespace detail {

int OpenLocked(const std::string& path, tavix::os::File& file) {
  return tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, file,
                             tavix::os::Links::Refuse);
}

bool IsEmptyFile(const std::string& path) {
  struct stat st;
  return !path.empty() && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

int LockedFile::Lock(const std::string& path) {
  tavix::os::File file;
  if (const int rc = OpenLocked(path, file))
    return rc;
  m_fp = std::move(file);
  m_file_name = path;
  return 0;
}

void LockedFile::CloseAndRemoveIfEmpty() {
  Close();
  if (IsEmptyFile(m_file_name))
    tavix::os::RemoveFile(m_file_name);
}

}  // namespace detail
}  // namespace apl
}  // namespace tavix

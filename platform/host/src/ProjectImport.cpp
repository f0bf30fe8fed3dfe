#include "hst/ProgramForms.h"

#include <sys/stat.h>

#include <filesystem>
#include <mutex>

#include "tavix/os/Directory.h"
#include "tavix/os/File.h"

namespace hst {

namespace {

const char* const s_program_folder = "FlowChart";

// The directories OpenProject made and DeleteProject has not removed yet.
std::set<std::string>& Made() {
  static std::set<std::string> s_made;
  return s_made;
}
std::mutex s_made_mutex;

bool IsRealDirectory(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Copies the regular files of source into target; false when the folder is beyond the bounds or a
// file cannot be copied.
bool CopyProgramFolder(const std::string& source, const std::string& target) {
  std::vector<std::string> names;
  if (tavix::os::ListDirectory(source, "*", names) != 0)
    return false;
  std::size_t files = 0;
  long long total = 0;
  for (const std::string& name : names) {
    const std::string from = source + "/" + name;
    struct stat link;
    if (::lstat(from.c_str(), &link) != 0 || !S_ISREG(link.st_mode))
      continue;
    if (++files > OpenTaskForm::s_max_files || link.st_size > OpenTaskForm::s_max_file_size)
      return false;
    tavix::os::File file;
    if (tavix::os::OpenFile(from, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file) != 0)
      return false;
    // The entry may have been replaced (by a link, say) since it was looked at: take only that file.
    struct stat opened;
    if (::fstat(file.Descriptor(), &opened) != 0 || opened.st_dev != link.st_dev ||
        opened.st_ino != link.st_ino)
      continue;
    if (opened.st_size > OpenTaskForm::s_max_file_size)
      return false;
    total += opened.st_size;
    if (total > OpenTaskForm::s_max_total_size)
      return false;
    std::string content;
    if (file.ReadAll(content) != 0 || static_cast<long long>(content.size()) > OpenTaskForm::s_max_file_size)
      return false;
    // The target folder is new and private, and a failure removes it whole: no atomic save needed.
    tavix::os::File out;
    if (tavix::os::OpenFile(target + "/" + name, tavix::os::OpenMode::Write, tavix::os::Share::DenyNone,
                            out) != 0 ||
        out.Write(content) != 0 || out.Close() != 0)
      return false;
  }
  return true;
}

}  // namespace

std::string OpenTaskForm::OpenProject(const std::string& file) {
  const std::string source = file + "/" + s_program_folder;
  if (file.empty() || !IsRealDirectory(file) || !IsRealDirectory(source))
    return std::string();
  const std::string dir = tavix::os::CreateScratchDirectory("tavix-import-");
  if (dir.empty())
    return std::string();
  {
    std::lock_guard<std::mutex> lock(s_made_mutex);
    Made().insert(dir);
  }
  const std::string target = dir + "/" + s_program_folder;
  if (::mkdir(target.c_str(), 0700) != 0 || !CopyProgramFolder(source, target)) {
    DeleteProject(dir);
    return std::string();
  }
  return dir;
}

bool OpenTaskForm::DeleteProject(const std::string& directory) {
  std::lock_guard<std::mutex> lock(s_made_mutex);
  if (Made().count(directory) == 0)
    return false;
  std::error_code ec;
  std::filesystem::remove_all(directory, ec);
  if (ec)
    return false;
  Made().erase(directory);
  return true;
}

}  // namespace hst

#include "gui/pld/TaskNames.h"

#include <filesystem>

#include "gui/FrontEndHelpers.h"
#include "ldr/Api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

// Two design paths name one file when they are equal once "." and ".." steps and doubled separators
// are gone.
bool SamePath(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

bool IsWritableNow(const std::string& path_name) {
  try {
    return ldr::Api::IsWritable(tavix::os::SystemToUtf8(path_name));
  } catch (...) {
    // A path that the host's texts cannot hold is no file the host can write.
    return false;
  }
}

// The programs of the project whose task information can be read and whose type the filter accepts,
// leaving out the one at skip (when not empty).
template <class Accept>
void AppendNames(std::vector<std::string>& names, const std::string& skip, Accept accept) {
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  for (const ProgramFile& program :
       ListProgramFiles(manager->GetDirectory(), tavix::apl::Document::GetExtentionName())) {
    if (!skip.empty() && SamePath(program.path, skip))
      continue;
    tavix::apl::TaskInfo info;
    if (GetTaskInfo(program.path, info) && accept(info.m_ttype))
      names.push_back(program.name);
  }
}

}  // namespace

bool GetTaskInfo(const std::string& path_name, tavix::apl::TaskInfo& info) {
  if (IsWritableNow(path_name))
    return tavix::apl::Document::GetTaskInfo(path_name, info);
  // An open program keeps its files locked: its document knows the information.
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  std::vector<tavix::apl::WinView*> views;
  manager->GetWinViews(views);
  for (tavix::apl::WinView* view : views) {
    const tavix::apl::Document* document = manager->GetDocument(view);
    if (document && SamePath(document->GetPathName(), path_name)) {
      info = document->GetTaskInfo();
      return true;
    }
  }
  return false;
}

void GetSubroutineNames(std::vector<std::string>& names) {
  tavix::apl::WinView* active = GetActiveView();
  if (!active)
    return;
  const tavix::apl::Document* own = tavix::apl::DocumentManager::Instance()->GetDocument(active);
  AppendNames(names, own ? own->GetPathName() : std::string(),
              [](int type) { return type == tavix::apl::TaskInfo::TT_SUBROUTINE; });
}

void GetTaskNames(std::vector<std::string>& names) {
  AppendNames(names, std::string(), [](int type) { return type != tavix::apl::TaskInfo::TT_SUBROUTINE; });
}

}  // namespace gui

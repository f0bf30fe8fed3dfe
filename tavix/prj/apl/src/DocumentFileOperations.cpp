// The static program-file operations of Document.

#include <errno.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DocumentDetail.h"
#include "FileStepFault.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/Utility.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace tavix {
namespace apl {

namespace base = tavix::base;

namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// True while a handle of this or another process holds path deny-write or open for writing.
bool IsHeld(const std::string& path) {
  tavix::os::File probe;
  return tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, probe) == EBUSY;
}

std::string ReadWhole(const std::string& path) {
  tavix::os::File file;
  std::string content;
  TAVIX_GENERAL_CHECK(0 ==
                      tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file));
  TAVIX_GENERAL_CHECK(0 == file.ReadAll(content));
  return content;
}

// What a multi-step operation has done, undone in reverse order when a later step fails.
class UndoList {
 public:
  UndoList() = default;
  UndoList(const UndoList&) = delete;
  UndoList& operator=(const UndoList&) = delete;
  ~UndoList() {
    if (!m_done)
      for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
        (*it)();
  }
  void Add(std::function<void()> undo) { m_steps.push_back(std::move(undo)); }
  void Done() { m_done = true; }

 private:
  std::vector<std::function<void()> > m_steps;
  bool m_done = false;
};

void CheckStep() {
  TAVIX_GENERAL_CHECK(!detail::StepFails());
}

}  // namespace

bool Document::GetTaskInfo(const std::string& path_name, TaskInfo& out) {
  TAVIX_TRY {
    const boost::shared_ptr<detail::LoadableDocument> impl = detail::NewLoadableDocument();
    // clang-format off
    TAVIX_GENERAL_CHECK(impl->Load( path_name, NULL ));
    // clang-format on
    out = impl->GetTaskInfo();
    return true;
  }
  TAVIX_CATCH(return false);
}

bool Document::Remove(const std::string& path_name) {
  TAVIX_TRY {
    const std::string output_path_name = detail::OutputPathName(path_name);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( path_name.c_str() ));
    TAVIX_PRE_CONDITION(IsRegularFile( path_name ));
    TAVIX_PRE_CONDITION(!IsHeld( path_name ) && !IsHeld( output_path_name ));
    TAVIX_GENERAL_CHECK(TiiManager::Remove( path_name ));
    TAVIX_GENERAL_CHECK(0 == tavix::os::RemoveFile( path_name ));
    // clang-format on
    // A program whose controller program is already gone is removed all the same.
    const int rc = IsRegularFile(output_path_name) ? tavix::os::RemoveFile(output_path_name) : 0;
    // clang-format off
    TAVIX_GENERAL_CHECK(0 == rc || ENOENT == rc);
    // clang-format on
    return true;
  }
  TAVIX_CATCH(return false);
}

bool Document::Rename(const std::string& old_design_path, const std::string& new_design_path) {
  TAVIX_TRY {
    const std::string old_output_path_name = detail::OutputPathName(old_design_path);
    const std::string new_output_path_name = detail::OutputPathName(new_design_path);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( old_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( new_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( new_output_path_name.c_str() ));
    TAVIX_PRE_CONDITION(IsRegularFile( old_design_path ));
    TAVIX_PRE_CONDITION(!IsHeld( old_design_path ) && !IsHeld( old_output_path_name ));
    // clang-format on
    const bool has_output = IsRegularFile(old_output_path_name);
    // A program never saved has no task type and is moved as it is.
    const bool saved = base::GetFileSize(old_design_path.c_str()) > 0;
    const std::string design_before = saved ? ReadWhole(old_design_path) : std::string();
    const std::string output_before = saved && has_output ? ReadWhole(old_output_path_name) : std::string();

    UndoList undo;
    CheckStep();
    // clang-format off
    TAVIX_GENERAL_CHECK(0 == tavix::os::RenameNoReplace( old_design_path, new_design_path ));
    // clang-format on
    undo.Add([&] { tavix::os::RenameNoReplace(new_design_path, old_design_path); });
    if (has_output) {
      CheckStep();
      // clang-format off
      TAVIX_GENERAL_CHECK(0 == tavix::os::RenameNoReplace( old_output_path_name, new_output_path_name ));
      // clang-format on
      undo.Add([&] { tavix::os::RenameNoReplace(new_output_path_name, old_output_path_name); });
    }
    if (saved) {
      // Opening may create the controller program: undone with the rewrite.
      undo.Add([&] {
        if (has_output)
          tavix::os::SaveFilePairAtomically(new_output_path_name, output_before, new_design_path,
                                            design_before);
        else if (tavix::os::SaveFileAtomically(new_design_path, design_before) == 0)
          tavix::os::RemoveFile(new_output_path_name);
      });
      CheckStep();
      {
        const boost::shared_ptr<Document> doc = Document::New();
        // clang-format off
        TAVIX_GENERAL_CHECK(doc->Open( new_design_path, NULL ));
        TAVIX_GENERAL_CHECK(doc->SaveAs( new_design_path ));
        // clang-format on
      }
      CheckStep();
    }
    // clang-format off
    TAVIX_GENERAL_CHECK(TiiManager::Rename( old_design_path, new_design_path ));
    // clang-format on
    undo.Done();
    return true;
  }
  TAVIX_CATCH(return false);
}

bool Document::Copy(const std::string& src_design_path, const std::string& dst_design_path) {
  TAVIX_TRY {
    const std::string src_output_path = detail::OutputPathName(src_design_path);
    const std::string dst_output_path = detail::OutputPathName(dst_design_path);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( src_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( dst_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( dst_output_path.c_str() ));
    TAVIX_PRE_CONDITION(IsRegularFile( src_design_path ));
    TAVIX_PRE_CONDITION(!IsHeld( src_design_path ) && !IsHeld( src_output_path ));
    // clang-format on
    UndoList undo;
    CheckStep();
    // clang-format off
    TAVIX_GENERAL_CHECK(0 == tavix::os::CopyIfNotExists( src_design_path, dst_design_path ));
    // clang-format on
    undo.Add([&] { tavix::os::RemoveFile(dst_design_path); });
    if (IsRegularFile(src_output_path)) {
      CheckStep();
      // clang-format off
      TAVIX_GENERAL_CHECK(0 == tavix::os::CopyIfNotExists( src_output_path, dst_output_path ));
      // clang-format on
      undo.Add([&] { tavix::os::RemoveFile(dst_output_path); });
    }
    // clang-format off
    TAVIX_GENERAL_CHECK(TiiManager::Copy( src_design_path, dst_design_path ));
    // clang-format on
    undo.Done();
    return true;
  }
  TAVIX_CATCH(return false);
}

void Document::GetTaskImagePaths(const std::string& path_name, std::vector<std::string>& out) {
  const std::string dir = base::SplitDirectoryName(path_name);
  const std::string tii_path_name = dir + TiiManager::kFileName;
  if (!base::FileExists(tii_path_name.c_str()))
    return;
  TiiManager tiim(tii_path_name);
  if (!tiim.Load())
    return;
  if (const TaskImageInfo* info = tiim.Find(base::SplitFileNameEx(path_name)))
    for (const TaskImageInfo::ImageData& image : info->m_image_datas)
      out.push_back(dir + image.m_image_name);
}

}  // namespace apl
}  // namespace tavix

// The static program-file operations of Document.

#include <errno.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "DocumentDetail.h"
#include "FileStepFault.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace tavix {
namespace apl {

namespace base = tavix::base;

namespace {

// A regular file at path itself; a symbolic link is none.
bool IsRegularFile(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Something at path itself, a dangling symbolic link too.
bool IsThere(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A program's controller program is a regular file or missing.
bool IsOutputFile(const std::string& path) {
  return IsRegularFile(path) || !IsThere(path);
}

// True while a handle of this or another process other than own (may be null) holds path deny-write or
// open for writing.
bool IsHeld(const std::string& path, const tavix::os::File* own = nullptr) {
  if (own && own->Holds(path))
    return false;
  tavix::os::File probe;
  return tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, probe) == EBUSY;
}

// Puts back a pair that a failed save left kept aside, before the program is used.
void RecoverProgram(const std::string& design_path) {
  tavix::os::RecoverFilePair(detail::OutputPathName(design_path), design_path);
}

bool IsEmptyOutput(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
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

// A general assertion whose text names the step as the program-file operations have always named it
// (the C run-time call), whatever call of ours does it.
#define TAVIX_STEP_CHECK(ok, text)                                                                  \
  do {                                                                                              \
    if (!(ok))                                                                                      \
      throw ::tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ " text " ]", __FILE__, \
                                     __LINE__);                                                     \
  } while (0)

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
    RecoverProgram(path_name);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( path_name.c_str() ));
    TAVIX_PRE_CONDITION(IsRegularFile( path_name ));
    TAVIX_PRE_CONDITION(IsOutputFile( output_path_name ));
    TAVIX_PRE_CONDITION(!IsHeld( path_name ) && !IsHeld( output_path_name ));
    TAVIX_GENERAL_CHECK(TiiManager::Remove( path_name ));
    // clang-format on
    TAVIX_STEP_CHECK(!detail::StepFails() && 0 == tavix::os::RemoveFile(path_name),
                     "0 == ::remove( path_name.c_str() )");
    // A program whose controller program is already gone is removed all the same.
    const int rc = IsRegularFile(output_path_name) ? tavix::os::RemoveFile(output_path_name) : 0;
    TAVIX_STEP_CHECK(!detail::StepFails() && (0 == rc || ENOENT == rc),
                     "0 == ::remove( output_path_name.c_str() )");
    return true;
  }
  TAVIX_CATCH(return false);
}

bool Document::Rename(const std::string& old_design_path, const std::string& new_design_path) {
  return detail::RenameProgram(old_design_path, new_design_path, nullptr);
}

namespace detail {

bool RenameProgram(const std::string& old_design_path, const std::string& new_design_path,
                   const HeldFiles* held, std::string* task_id) {
  TAVIX_TRY {
    const std::string old_output_path_name = OutputPathName(old_design_path);
    const std::string new_output_path_name = OutputPathName(new_design_path);
    const tavix::os::File* const own_design = held ? held->design : nullptr;
    const tavix::os::File* const own_output = held ? held->output : nullptr;
    if (!held)
      RecoverProgram(old_design_path);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( old_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( new_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!IsThere( new_design_path ) && !IsThere( new_output_path_name ));
    TAVIX_PRE_CONDITION(IsRegularFile( old_design_path ) && IsOutputFile( old_output_path_name ));
    TAVIX_PRE_CONDITION(!IsHeld( old_design_path, own_design ) && !IsHeld( old_output_path_name, own_output ));
    // clang-format on
    const bool has_output = IsRegularFile(old_output_path_name);
    // A program never saved has no task type and is moved as it is.
    const bool saved = base::GetFileSize(old_design_path.c_str()) > 0;
    const std::string design_before = saved ? ReadWhole(old_design_path) : std::string();
    const std::string output_before = saved && has_output ? ReadWhole(old_output_path_name) : std::string();

    std::string written_id;
    UndoList undo;
    TAVIX_STEP_CHECK(
        !StepFails() && 0 == tavix::os::RenameNoReplace(old_design_path, new_design_path, own_design),
        "0 == ::rename( old_design_path.c_str(), new_design_path.c_str() )");
    undo.Add([&] { tavix::os::RenameNoReplace(new_design_path, old_design_path, own_design); });
    if (has_output) {
      TAVIX_STEP_CHECK(!StepFails() && 0 == tavix::os::RenameNoReplace(old_output_path_name,
                                                                       new_output_path_name, own_output),
                       "0 == rename( old_output_path_name.c_str(), new_output_path_name.c_str() )");
      undo.Add([&] { tavix::os::RenameNoReplace(new_output_path_name, old_output_path_name, own_output); });
    }
    if (saved) {
      // Opening may create the controller program: undone with the rewrite.
      undo.Add([&] {
        if (held) {
          tavix::os::SaveFilePairLocked(new_output_path_name, output_before, *held->output, new_design_path,
                                        design_before, *held->design);
          if (!has_output && IsEmptyOutput(new_output_path_name))
            tavix::os::RemoveFile(new_output_path_name);
        } else if (has_output) {
          tavix::os::SaveFilePairAtomically(new_output_path_name, output_before, new_design_path,
                                            design_before);
        } else if (tavix::os::SaveFileAtomically(new_design_path, design_before) == 0) {
          tavix::os::RemoveFile(new_output_path_name);
        }
      });
      CheckStep();
      if (held) {
        // The stored program (not the open document's edits) gets its new task id and path.
        const boost::shared_ptr<LoadableDocument> doc = NewLoadableDocument();
        // clang-format off
        TAVIX_GENERAL_CHECK(doc->Load( new_design_path, NULL ));
        TAVIX_GENERAL_CHECK(doc->SaveAsHolding( new_design_path, *held ));
        // clang-format on
        written_id = doc->GetTaskID();
      } else {
        const boost::shared_ptr<Document> doc = Document::New();
        // clang-format off
        TAVIX_GENERAL_CHECK(doc->Open( new_design_path, NULL ));
        TAVIX_GENERAL_CHECK(doc->SaveAs( new_design_path ));
        // clang-format on
        written_id = doc->GetTaskID();
      }
      CheckStep();
    }
    // clang-format off
    TAVIX_GENERAL_CHECK(TiiManager::Rename( old_design_path, new_design_path ));
    // clang-format on
    undo.Done();
    if (task_id && !written_id.empty())
      *task_id = written_id;
    return true;
  }
  TAVIX_CATCH(return false);
}

}  // namespace detail

bool Document::Copy(const std::string& src_design_path, const std::string& dst_design_path) {
  TAVIX_TRY {
    const std::string src_output_path = detail::OutputPathName(src_design_path);
    const std::string dst_output_path = detail::OutputPathName(dst_design_path);
    RecoverProgram(src_design_path);
    // clang-format off
    TAVIX_PRE_CONDITION(base::FileExists( src_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!base::FileExists( dst_design_path.c_str() ));
    TAVIX_PRE_CONDITION(!IsThere( dst_design_path ) && !IsThere( dst_output_path ));
    TAVIX_PRE_CONDITION(IsRegularFile( src_design_path ) && IsOutputFile( src_output_path ));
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

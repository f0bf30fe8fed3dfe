#pragma once

#include <exception>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/TaskInfo.h"
#include "tavix/apl/Version.h"
#include "tavix/base/Interface.h"
#include "tavix/core/Repository.h"
#include "tavix/core/View.h"

namespace tavix {
namespace apl {

// Thrown while a design file of another class version is read.
class VersionException : public std::exception {
 public:
  const char* what() const noexcept override;
};

// One controller program in memory: its entities, task information, viewing state and task id, with
// its design file and its controller program held open deny-write while it is open.
class Document : public tavix::base::Interface {
 public:
  enum ErrorCode { EC_VERSION = 0, EC_UNKNOWN = -1 };
  // Which document the command being run, undone or redone belongs to.
  enum CommandFlag { CF_NONE = -1, CF_EXECUTE = 0, CF_UNDO = 1, CF_REDO = 2 };

  // The last viewing state of the program's task window.
  struct ViewingInfo {
    ViewingInfo();

    bool m_is_valid;
    tavix::core::View::Setting m_setting;
  };

  // A new, empty document with a new task id.
  static boost::shared_ptr<Document> New();
  // "design"
  static std::string GetExtentionName();
  // "output"
  static std::string GetOutputExtentionName();

  // Program files: the design file, its controller program (same name, extension "output") and its
  // task images. These never throw; a failure is logged and gives false. Remove, Rename and Copy refuse
  // a program whose files another handle holds, here or in another process; Rename and Copy are never
  // half done.
  //
  // The task information of a stored program; false for a file that cannot be read (an empty one too).
  static bool GetTaskInfo(const std::string& path_name, TaskInfo& out);
  // Deletes the task images, the design file and the controller program (a missing one is no error).
  static bool Remove(const std::string& path_name);
  // Moves the program to a new name that is not taken and rewrites a saved one with a new task id.
  static bool Rename(const std::string& old_design_path, const std::string& new_design_path);
  // Copies the program (the same task id) and its task images to a name that is not taken.
  static bool Copy(const std::string& src_design_path, const std::string& dst_design_path);
  // Appends the paths of the program's task images in index order; nothing without an index or an
  // entry. Exceptions reach the caller.
  static void GetTaskImagePaths(const std::string& path_name, std::vector<std::string>& out);

  ~Document() override;

  virtual TaskInfo GetTaskInfo() const = 0;
  // Renames the open program on disk.
  virtual bool Rename(const std::string& new_path) = 0;
  // The design-file path the document holds.
  virtual std::string GetPathName() const = 0;
  // Opens (creating it empty when missing), loads and locks the program; ec (may be null) tells why
  // it failed.
  virtual bool Open(const std::string& path, ErrorCode* ec) = 0;
  // Rewrites both files of the program; a change gives a new task id.
  virtual bool Save() = 0;
  // Writes the program to path (and its controller program beside it) with a new task id.
  virtual bool SaveAs(const std::string& path) = 0;
  virtual boost::shared_ptr<tavix::core::Repository> GetRepository() const = 0;
  virtual void SetCommandFlag(CommandFlag flag) = 0;
  virtual CommandFlag GetCommandFlag() const = 0;
  virtual void SetModifiedCount(int count) = 0;
  // 0 while the program is as saved.
  virtual int GetModifiedCount() const = 0;
  // Refuses an unset task type (code 100).
  virtual void SetTaskInfo(const TaskInfo& info) = 0;
  virtual ViewingInfo GetViewingInfo() const = 0;
  virtual void SetViewingInfo(const ViewingInfo& info) = 0;
  // Takes both file locks again when the design file is not locked (the output beside the design
  // file); true when both are locked, false (logged) when a lock cannot be taken.
  virtual bool Lock() = 0;
  // Releases both file locks when the design file is locked.
  virtual void Unlock() = 0;
  // The 36-character text of the task id.
  virtual std::string GetTaskID() const = 0;

 protected:
  Document();
};

}  // namespace apl
}  // namespace tavix

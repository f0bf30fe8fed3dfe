#pragma once

// What the program-file operations use of the document class inside the library.

#include <string>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Document.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {
namespace detail {

// The two locks of an open document, which it keeps while its files move (a lock follows its file).
struct HeldFiles {
  tavix::os::File* design;
  tavix::os::File* output;
};

// A document whose design file can be read without opening or locking it.
class LoadableDocument : public Document {
 public:
  // Reads the design file; on failure (logged) the document is as it was and ec (may be null) tells why.
  virtual bool Load(const std::string& path, ErrorCode* ec) = 0;
  // Writes the design file alone to path, as a save writes it with the current task id (replaced
  // atomically, flushed to the device); paths, locks, task id and count stay. Errors are thrown.
  virtual void SaveDesign(const std::string& path) = 0;
  // SaveAs to path through the locks of held in place of its own (they hold the files at path, or
  // nothing); afterwards they hold what the save left locked and the document holds nothing.
  virtual bool SaveAsHolding(const std::string& path, const HeldFiles& held) = 0;
};

// A new document, neither locked nor known to the document manager.
boost::shared_ptr<LoadableDocument> NewLoadableDocument();

// Document::Rename; held (may be null) are the locks of the open document of the program, which stay
// held throughout. task_id (may be null) gets the task id that the rewrite of a saved program wrote,
// and stays as it is for a program never saved.
bool RenameProgram(const std::string& old_design_path, const std::string& new_design_path,
                   const HeldFiles* held, std::string* task_id = nullptr);

// The controller program's path of a design path.
std::string OutputPathName(const std::string& design_path);

}  // namespace detail
}  // namespace apl
}  // namespace tavix

#pragma once

// What the program-file operations use of the document class inside the library.

#include <string>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Document.h"

namespace tavix {
namespace apl {
namespace detail {

// A document whose design file can be read without opening or locking it.
class LoadableDocument : public Document {
 public:
  // Reads the design file; on failure (logged) the document is as it was and ec (may be null) tells why.
  virtual bool Load(const std::string& path, ErrorCode* ec) = 0;
  // Writes the design file alone to path, as a save writes it with the current task id (replaced
  // atomically, flushed to the device); paths, locks, task id and count stay. Errors are thrown.
  virtual void SaveDesign(const std::string& path) = 0;
};

// A new document, neither locked nor known to the document manager.
boost::shared_ptr<LoadableDocument> NewLoadableDocument();

// The controller program's path of a design path.
std::string OutputPathName(const std::string& design_path);

}  // namespace detail
}  // namespace apl
}  // namespace tavix

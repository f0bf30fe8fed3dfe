#pragma once

// The walk over the project's programs, and the removal and renaming of programs with every reference
// to them in the other programs.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace tavix {
namespace apl {
class Document;
}
}  // namespace tavix

namespace gui {

class DocumentIterator {
 public:
  // One program of the project: its design path and its task id.
  struct Info {
    std::string m_path;
    std::string m_task_id;
  };

  DocumentIterator() = default;
  DocumentIterator(const DocumentIterator&) = delete;
  DocumentIterator& operator=(const DocumentIterator&) = delete;

  void First();
  bool IsDone() const;
  // The current program's document; empty when it cannot be loaded.
  boost::shared_ptr<tavix::apl::Document> GetItem();
  void Next();

  // Appends one Info per program of the project.
  static void GetInfos(std::vector<Info>& infos);
};

bool RemoveDocument(const std::string& design_path);
bool RemoveDocument2(const std::vector<std::string>& design_paths);
bool RenameDocument(const std::string& old_design_path, const std::string& new_design_path,
                    bool clear_history);

}  // namespace gui

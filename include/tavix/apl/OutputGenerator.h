#pragma once

// The controller program of a chart: the task header, then one block per part of the repository in id
// order, each with its step number (the part's id) and the step numbers of its successors.

#include <string>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/TaskInfo.h"
#include "tavix/core/Repository.h"

namespace tavix {
namespace apl {

class OutputGenerator {
 public:
  // Writes nothing yet. The repository is not owned and must outlive the generator.
  OutputGenerator(const std::string& path, tavix::core::Repository* repository);

  // Numbers the parts and writes the file at the path: a complete new file replaces the old one, so on
  // any failure the old file stays as it was. False when anything failed (logged).
  bool Write(const std::string& task_id, const TaskInfo& info);
  // Numbers the parts and puts the file's content into text instead of writing it, for a caller that
  // saves it with other files. False when anything failed (logged); text is then unchanged.
  bool Write(const std::string& task_id, const TaskInfo& info, std::string& text);

 private:
  // Gives every part a copy of its part information that carries its step number and the step numbers
  // of its successors, and appends each part's block to out. The copies stay installed, also when a
  // later part fails.
  void Prepare(std::string& out);

  std::string m_path;
  tavix::core::Repository* m_repository;
};

}  // namespace apl
}  // namespace tavix

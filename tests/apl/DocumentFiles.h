#pragma once

// Programs on disk for the document tests: a scratch project directory and a scratch configuration
// directory that receives the error log.

#include <string>
#include <vector>

#include "fixtures/TempDir.h"

namespace tavix {
namespace test {

// A project directory and a configuration directory, both removed at the end.
class DocumentFiles {
 public:
  DocumentFiles();
  ~DocumentFiles();

  // dir/name.design and dir/name.output
  std::string Design(const std::string& name) const { return m_project / (name + ".design"); }
  std::string Output(const std::string& name) const { return m_project / (name + ".output"); }
  // The lines of the error log (without their CR LF).
  std::vector<std::string> LogLines() const;
  // The names in the project directory.
  std::vector<std::string> ProjectFiles() const;

  TempDir m_project;
  TempDir m_config;
};

bool Exists(const std::string& path);

}  // namespace test
}  // namespace tavix

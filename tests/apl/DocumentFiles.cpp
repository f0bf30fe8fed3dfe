#include "DocumentFiles.h"

#include <sys/stat.h>

#include <boost/archive/xml_oarchive.hpp>

#include "fixtures/ProbeEntity.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/os/Directory.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::NoteEntity)

namespace tavix {
namespace test {

DocumentFiles::DocumentFiles() {
  tavix::base::SetTempDirectory(m_config.path());
}

DocumentFiles::~DocumentFiles() = default;

std::vector<std::string> DocumentFiles::LogLines() const {
  std::vector<std::string> lines;
  if (!Exists(m_config / "error.log"))
    return lines;
  const std::string log = ReadFile(m_config / "error.log");
  std::string::size_type begin = 0;
  for (std::string::size_type end; (end = log.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(log.substr(begin, end - begin));
  return lines;
}

std::vector<std::string> DocumentFiles::ProjectFiles() const {
  std::vector<std::string> names;
  tavix::os::ListDirectory(m_project.path(), "*", names);
  return names;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace test
}  // namespace tavix

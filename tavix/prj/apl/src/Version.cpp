#include "tavix/apl/Version.h"

namespace tavix {
namespace apl {

Version::Version() : m_major(-1), m_minor(-1), m_build(-1), m_revision(-1) {}

bool GetVersion(Version& version) {
  version.m_major = TAVIX_VERSION_MAJOR;
  version.m_minor = TAVIX_VERSION_MINOR;
  version.m_build = TAVIX_VERSION_BUILD;
  version.m_revision = TAVIX_VERSION_REVISION;
  return true;
}

}  // namespace apl
}  // namespace tavix

#pragma once

namespace tavix {
namespace apl {

// The four-part version of the library; -1 each until filled.
struct Version {
  Version();

  int m_major;
  int m_minor;
  int m_build;
  int m_revision;
};

// The library's version, set by the build; always true.
bool GetVersion(Version& version);

}  // namespace apl
}  // namespace tavix

// Reads arbitrary bytes as a single-face TrueType file and as a collection: each reader returns a
// code or throws the general error, leaving the face list as it was, and never reads out of bounds.
#include <cstddef>
#include <cstdint>

#include "fg/FontFile.h"
#include "fg/TrueType.h"
#include "tavix/base/Exception.h"

namespace fg = tavix::glps::fg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fg::FontFile file(data, size);
  for (const bool single : {true, false}) {
    fg::FaceList faces;
    try {
      const int rc = single ? fg::GetFontFacesFromTTF(file, faces) : fg::GetFontFacesFromTTC(file, faces);
      if (rc != 0 && !faces.empty())
        __builtin_trap();
      if (single && rc == 0 && faces.size() != 1)
        __builtin_trap();  // a single face is appended exactly when it was read
      for (const auto& face : faces) {
        for (const fg::FaceName& name : face) {
          if (name.m_name.empty())
            __builtin_trap();
        }
      }
    } catch (const tavix::base::Exception& e) {
      if (e.code != 100 || !faces.empty())
        __builtin_trap();
    }
  }
  return 0;
}

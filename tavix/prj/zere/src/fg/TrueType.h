#pragma once

#include <string>
#include <vector>

namespace tavix {
namespace glps {
namespace fg {

class FontFile;

// One family-name record (nameID 1) of a face's naming table.
struct FaceName {
  int m_platform_id = 0;
  int m_encoding_id = 0;
  int m_language_id = 0;
  // The family name in the system code page; for single-face files followed by the style suffix.
  std::string m_name;
};

// The family names of each face of a font file, in face order.
typedef std::vector<std::vector<FaceName>> FaceList;

// Reads a single-face TrueType file and appends its one face to faces. 0 read; -1 the file does not
// exist or cannot be opened; 1 not a TrueType 1.0 file; 3 no naming table. A file whose structures
// lie outside it throws tavix::base::Exception (code 100) and leaves faces unchanged.
int GetFontFacesFromTTF(const char* path, FaceList& faces);
int GetFontFacesFromTTF(const FontFile& file, FaceList& faces);

// Reads a TrueType collection and appends one name list per face (empty for a face without family
// names). 0 read; -1 cannot be opened; 1 not a collection. Malformed files throw as above.
int GetFontFacesFromTTC(const char* path, FaceList& faces);
int GetFontFacesFromTTC(const FontFile& file, FaceList& faces);

}  // namespace fg
}  // namespace glps
}  // namespace tavix

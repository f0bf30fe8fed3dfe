#pragma once

#include <string>
#include <vector>

#include <boost/noncopyable.hpp>

class FTFont;

namespace tavix {
namespace glps {
namespace fg {

// Where a family name lives: the font file and the face inside it (-1 and empty when unknown).
struct FontRef {
  std::string m_path;
  int m_face_index = -1;
};

// The process-wide catalogue of the installed TrueType fonts by family name, and the cache of the
// glyph fonts made from them (one per name, re-sized on each request). Single-threaded (GL thread).
class FontManager : private boost::noncopyable {
 public:
  // The one manager; created and scanned on first use. A failed scan leaves the manager installed
  // with what it catalogued and rethrows.
  static FontManager* Instance();
  // Destroys the manager (its glyph fonts first, then the files it split out of collections and their
  // scratch folder); the next Instance() builds and scans a new one.
  static void Release();

  virtual ~FontManager();
  virtual void ScanFonts() = 0;
  virtual void GetFontNames(std::vector<std::string>& names) = 0;
  virtual bool Find(const char* font_name, FontRef* ref) = 0;
  virtual bool Find(const char* font_name) = 0;
  virtual FTFont* GetFont(const char* font_name, int size) = 0;
};

}  // namespace fg
}  // namespace glps
}  // namespace tavix

#include "fg/FontManager.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include <FTGL/ftgl.h>
#include <boost/shared_ptr.hpp>

#include "fg/TTCdecomposer.h"
#include "fg/TrueType.h"
#include "tavix/base/Exception.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Fonts.h"

namespace tavix {
namespace glps {
namespace fg {

namespace {

struct FontFileInfo {
  std::string m_path;
  FaceList m_faces;
};

struct FontCacheEntry {
  std::string m_name;
  boost::shared_ptr<FTFont> m_font;
};

// The last four characters of path, compared without regard to case.
bool HasExtension(const std::string& path, const char* extension) {
  return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, extension) == 0;
}

class FontManagerImpl : public FontManager {
 public:
  FontManagerImpl() = default;

  ~FontManagerImpl() override {
    // No glyph font may still have a split file open when it is deleted.
    m_font_cache.clear();
    for (const std::string& path : m_extracted_files) {
      if (base::FileExists(path.c_str()))
        unlink(path.c_str());
    }
    if (!m_scratch_dir.empty())
      rmdir(m_scratch_dir.c_str());
  }

  void ScanFonts() override {
    std::vector<std::string> files;
    TAVIX_GENERAL_CHECK(os::ListFontFiles(files) == 0);
    for (const std::string& path : files) {
      FaceList faces;
      int rc = -1;
      try {
        if (HasExtension(path, ".ttf"))
          rc = GetFontFacesFromTTF(path.c_str(), faces);
        else if (HasExtension(path, ".ttc"))
          rc = GetFontFacesFromTTC(path.c_str(), faces);
      } catch (const base::Exception&) {
        rc = -1;  // a malformed file is left out; the others are still read
      }
      if (rc == 0)
        m_ffi_ary.push_back(FontFileInfo{path, faces});
    }
    BuildFontNames();
  }

  void GetFontNames(std::vector<std::string>& names) override { names = m_font_names; }

  bool Find(const char* font_name, FontRef* ref) override {
    TAVIX_GENERAL_CHECK(m_ffi_ary.size());
    if (!font_name)
      return false;
    if (FindExactly(font_name, ref))
      return true;
    // Win32 font names that design files carry stand for an installed font.
    for (const std::string& alias : os::GetFontAliases(font_name)) {
      if (FindExactly(alias.c_str(), ref))
        return true;
    }
    return false;
  }

  bool Find(const char* font_name) override { return Find(font_name, nullptr); }

  FTFont* GetFont(const char* font_name, int size) override {
    TAVIX_PRE_CONDITION(font_name != nullptr);
    for (const FontCacheEntry& entry : m_font_cache) {
      if (strcasecmp(entry.m_name.c_str(), font_name) == 0) {
        // Re-sizing drops the font's rendered glyphs, so it is done only when the size changes.
        if (entry.m_font->FaceSize() != static_cast<unsigned>(size))
          entry.m_font->FaceSize(static_cast<unsigned>(size), 72);
        return entry.m_font.get();
      }
    }
    boost::shared_ptr<FTFont> font;
    const int rc = CreateFont(font_name, size, font);
    TAVIX_GENERAL_CHECK(rc == 0);
    m_font_cache.push_back(FontCacheEntry{font_name, font});
    return font.get();
  }

 private:
  bool FindExactly(const char* font_name, FontRef* ref) const {
    for (const FontFileInfo& info : m_ffi_ary) {
      for (std::size_t face = 0; face < info.m_faces.size(); ++face) {
        for (const FaceName& name : info.m_faces[face]) {
          if (strcasecmp(name.m_name.c_str(), font_name) == 0) {
            if (ref) {
              ref->m_path = info.m_path;
              ref->m_face_index = static_cast<int>(face);
            }
            return true;
          }
        }
      }
    }
    return false;
  }

  void BuildFontNames() {
    m_font_names.clear();
    for (const FontFileInfo& info : m_ffi_ary) {
      for (const std::vector<FaceName>& face : info.m_faces) {
        if (!face.empty())
          m_font_names.push_back(face.front().m_name);
      }
    }
    std::sort(m_font_names.begin(), m_font_names.end());
  }

  int CreateFont(const char* font_name, int size, boost::shared_ptr<FTFont>& font) {
    FontRef ref;
    if (!Find(font_name, &ref))
      return -1;
    std::string strFontFilePath = ref.m_path;
    // clang-format off
    TAVIX_GENERAL_CHECK(base::FileExists( strFontFilePath.c_str() ));
    // clang-format on
    if (HasExtension(strFontFilePath, ".ttc")) {
      const std::vector<std::string>& faces = SplitCollection(strFontFilePath);
      TAVIX_GENERAL_CHECK(ref.m_face_index < (int)faces.size());
      strFontFilePath = faces[static_cast<std::size_t>(ref.m_face_index)];
    } else {
      TAVIX_GENERAL_CHECK(HasExtension(strFontFilePath, ".ttf"));
    }
    // clang-format off
    TAVIX_GENERAL_CHECK(base::FileExists( strFontFilePath.c_str() ));
    // clang-format on
    boost::shared_ptr<FTFont> made(new FTPixmapFont(strFontFilePath.c_str()));
    TAVIX_GENERAL_CHECK(made->Error() == 0);
    made->FaceSize(static_cast<unsigned>(size), 72);
    font = made;
    return 0;
  }

  // The single-face files of a collection, split once per manager into the manager's private scratch
  // folder under names that no other collection receives.
  const std::vector<std::string>& SplitCollection(const std::string& ttc_path) {
    const auto known = m_split_files.find(ttc_path);
    if (known != m_split_files.end())
      return known->second;
    if (m_scratch_dir.empty()) {
      m_scratch_dir = os::CreateScratchDirectory("fg_fonts-");
      TAVIX_GENERAL_CHECK(!m_scratch_dir.empty());
    }
    const std::string base_path = m_scratch_dir + "/" + std::to_string(m_split_files.size() + 1) + "-" +
                                  base::SplitFileName(ttc_path) + ".ttf";
    const boost::shared_ptr<TTCdecomposer> ttc_decomposer =
        TTCdecomposer::New(ttc_path.c_str(), base_path.c_str());
    TAVIX_GENERAL_CHECK(ttc_decomposer.get());
    const int rc = ttc_decomposer->Decompose();
    std::vector<std::string> paths;
    ttc_decomposer->GetPaths(paths);
    m_extracted_files.insert(paths.begin(), paths.end());
    TAVIX_GENERAL_CHECK(rc == 0);
    return m_split_files[ttc_path] = paths;
  }

  std::vector<FontFileInfo> m_ffi_ary;
  std::vector<FontCacheEntry> m_font_cache;
  std::vector<std::string> m_font_names;
  std::set<std::string> m_extracted_files;
  std::map<std::string, std::vector<std::string>> m_split_files;
  std::string m_scratch_dir;
};

boost::shared_ptr<FontManager> s_instance;

}  // namespace

FontManager::~FontManager() = default;

FontManager* FontManager::Instance() {
  if (!s_instance) {
    s_instance.reset(new FontManagerImpl);
    s_instance->ScanFonts();
  }
  return s_instance.get();
}

void FontManager::Release() {
  s_instance.reset();
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix

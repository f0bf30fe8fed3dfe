#include "tavix/os/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <set>

#include "tavix/os/Directory.h"
#include "tavix/os/Text.h"

namespace tavix {
namespace os {

namespace {

std::string& FontFolder() {
  static std::string s_folder;
  return s_folder;
}

bool s_fontconfig_initialised = false;

void ReleaseAtExit() {
  ReleaseFontList();
}

// "*.tt*" on a file system that ignores case.
bool IsFontFileName(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string::size_type dot = name.rfind('.');
  return dot != std::string::npos && strncasecmp(name.c_str() + dot, ".tt", 3) == 0;
}

int ListFolder(const std::string& folder, std::set<std::string>& found) {
  std::vector<std::string> names;
  const int rc = ListDirectory(folder, "*", names);
  if (rc != 0)
    return rc;
  const std::string prefix = folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : names) {
    const std::string path = prefix + name;
    struct stat st;
    if (IsFontFileName(name) && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      found.insert(path);
  }
  return 0;
}

int ListFontconfig(std::set<std::string>& found) {
  if (!s_fontconfig_initialised) {
    if (!FcInit())
      return EIO;
    s_fontconfig_initialised = true;
    static bool s_registered = false;
    if (!s_registered) {
      s_registered = true;
      std::atexit(ReleaseAtExit);
    }
  }
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
  FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  const int rc = set ? 0 : EIO;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file) {
        const std::string path = reinterpret_cast<const char*>(file);
        if (IsFontFileName(path))
          found.insert(path);
      }
    }
    FcFontSetDestroy(set);
  }
  if (objects)
    FcObjectSetDestroy(objects);
  if (pattern)
    FcPatternDestroy(pattern);
  return rc;
}

}  // namespace

int ListFontFiles(std::vector<std::string>& paths) {
  std::set<std::string> found;
  const std::string& folder = FontFolder();
  const int rc = folder.empty() ? ListFontconfig(found) : ListFolder(folder, found);
  if (rc == 0)
    paths.assign(found.begin(), found.end());
  return rc;
}

void SetFontFolder(const std::string& folder) {
  FontFolder() = folder;
}

std::string GetFontFolder() {
  return FontFolder();
}

std::vector<std::string> GetFontAliases(const std::string& name) {
  // UTF-8; "ＭＳ ゴシック" is also written with an ideographic space.
  static const char* const s_win32_names[] = {
      "MS Gothic", "MS UI Gothic",
      "\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
      "\xEF\xBC\xAD\xEF\xBC\xB3\xE3\x80\x80\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF"};
  static const char* const s_targets[] = {"IPAGothic",          "IPAexGothic", "Noto Sans CJK JP",
                                          "Source Han Sans JP", "TakaoGothic", "VL Gothic",
                                          "DejaVu Sans"};
  std::string utf8;
  try {
    utf8 = SystemToUtf8(name);
  } catch (const ConversionError&) {
    return std::vector<std::string>();
  }
  for (const char* win32_name : s_win32_names) {
    if (strcasecmp(utf8.c_str(), win32_name) == 0 &&
        utf8.size() == std::char_traits<char>::length(win32_name))
      return std::vector<std::string>(std::begin(s_targets), std::end(s_targets));
  }
  return std::vector<std::string>();
}

void ReleaseFontList() {
  if (s_fontconfig_initialised) {
    s_fontconfig_initialised = false;
    FcFini();
  }
}

}  // namespace os
}  // namespace tavix

#include "fg/FontManager.h"
#include "tavix/zere/Text.h"

namespace tavix {
namespace glps {

void GetFontNames(std::vector<std::string>& names) {
  fg::FontManager::Instance()->GetFontNames(names);
}

bool IsValidFont(const std::string& font_name) {
  return fg::FontManager::Instance()->Find(font_name.c_str());
}

}  // namespace glps
}  // namespace tavix

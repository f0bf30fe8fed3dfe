#include "fg/FontManager.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/zere/Text.h"

namespace tavix {
namespace glps {

int GetTextRange(const std::string& font_name, int font_size, const std::string& text, int& width,
                 int& height) {
  TAVIX_TRY {
    // clang-format off
    TAVIX_PRE_CONDITION(!font_name.empty());
    TAVIX_PRE_CONDITION(tavix::glps::fg::FontManager::Instance()->Find( font_name.c_str() ));
    TAVIX_PRE_CONDITION(0 < font_size);
    // clang-format on
    int size[2] = {0, 0};
    const int rc = GetTextSize(font_name.c_str(), font_size, text.c_str(), size, nullptr, nullptr);
    width = size[0];
    height = size[1];
    return rc;
  }
  TAVIX_CATCH(;)
  return tavix::base::detail::GetLastExceptionCode();
}

}  // namespace glps
}  // namespace tavix

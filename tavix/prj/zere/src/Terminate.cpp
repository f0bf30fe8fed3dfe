#include "fg/FontManager.h"
#include "tavix/os/Fonts.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace glps {

void Terminate() {
  fg::FontManager::Release();
  os::ReleaseFontList();
}

}  // namespace glps
}  // namespace tavix

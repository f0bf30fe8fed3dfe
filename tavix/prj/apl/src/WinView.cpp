#include "tavix/apl/WinView.h"

namespace tavix {
namespace apl {

bool WinView::s_grid_enabled = false;
bool WinView::s_snap_lines_enabled = true;

void WinView::EnableGrid(bool enable) {
  s_grid_enabled = enable;
}

bool WinView::IsGridEnabled() {
  return s_grid_enabled;
}

void WinView::EnableSnapLines(bool enable) {
  s_snap_lines_enabled = enable;
}

bool WinView::IsSnapLinesEnabled() {
  return s_snap_lines_enabled;
}

}  // namespace apl
}  // namespace tavix

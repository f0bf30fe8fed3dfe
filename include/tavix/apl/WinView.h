#pragma once

#include "tavix/base/Interface.h"

namespace tavix {
namespace apl {

// The view of one program in one task window. So far only what the document manager and the selector
// use of it: they store and compare view pointers and render the view a selection leaves.
class WinView : public tavix::base::Interface {
 public:
  ~WinView() override = default;

  // Draws the view's scenes.
  virtual void Render() = 0;

  // The process-wide grid switch (initially off) and snap-line switch (initially on), shared by all
  // views.
  static void EnableGrid(bool enable);
  static bool IsGridEnabled();
  static void EnableSnapLines(bool enable);
  static bool IsSnapLinesEnabled();

 protected:
  WinView() = default;

 private:
  static bool s_grid_enabled;
  static bool s_snap_lines_enabled;
};

}  // namespace apl
}  // namespace tavix

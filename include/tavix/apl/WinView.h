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

 protected:
  WinView() = default;
};

}  // namespace apl
}  // namespace tavix

#pragma once

#include <memory>

#include "tavix/apl/WinView.h"

namespace tavix {
namespace apl {

// The handler at the bottom of the stack: pans the view with a right-button drag and zooms it with
// the wheel.
class BasicViewHandler : public WinView::Handler {
 public:
  BasicViewHandler();
  ~BasicViewHandler();
  BasicViewHandler(const BasicViewHandler&) = delete;
  BasicViewHandler& operator=(const BasicViewHandler&) = delete;

  bool OnLButtonDown(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnLButtonUp(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnLButtonDBLClick(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnRButtonDown(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnRButtonUp(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnMouseWheel(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnMouseMove(WinView* view, const WinView::MouseEventArg& arg) override;
  bool OnKeyDown(WinView* view, const WinView::MouseEventArg& arg) override;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace apl
}  // namespace tavix

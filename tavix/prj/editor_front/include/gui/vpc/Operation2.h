#pragma once

#include "tavix/apl/WinView.h"
#include "tavix/base/Geometry2.h"

namespace gui {
namespace vpc {

// The hand mode: a left drag pans the view of its press; everything else falls through.
class Operation2 : public tavix::apl::WinView::Handler {
 public:
  static Operation2& Instance();

  // Both end a drag under way.
  void OnCancel() override;
  void OnExit() override;
  bool OnLButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonDBLClick(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;

 private:
  void EndDrag();

  tavix::base::Point2<int> m_last_position;
  bool m_dragging = false;
  tavix::apl::WinView* m_view = nullptr;
};

}  // namespace vpc
}  // namespace gui

#pragma once

#include "gui/vpc/ConnectorDrawing.h"
#include "tavix/apl/WinView.h"

namespace gui {
namespace vpc {

// The connector mode: it only draws new connectors, as the selection mode does.
class Operation1 : public tavix::apl::WinView::Handler {
 public:
  static Operation1& Instance();

  // Abandons a drawing.
  void OnCancel() override;
  void OnExit() override;
  bool OnLButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonDBLClick(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnRButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnKeyDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;

 private:
  // A drawing under way in another view.
  bool DrawingElsewhere(tavix::apl::WinView* view) const;

  ConnectorDrawing m_drawing;
};

}  // namespace vpc
}  // namespace gui

#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "gui/vpc/ConnectorDrawing.h"
#include "gui/vpc/ConnectorProc.h"
#include "gui/vpc/RectangleSelection.h"
#include "gui/vpc/TranslationProc.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Geometry2.h"

namespace gui {
namespace vpc {

namespace operation3__ {
// Writes the part's breakpoint flag, and nothing else, into the program's stored design file. A failure
// is logged and raised as code 100 "[ 0 ]".
void UpdateCheckStateToFile(tavix::apl::WinView* view, tavix::apl::Part* part);
}  // namespace operation3__

// The selection mode, one for all views: a left press selects, moves the selection, drags a connector
// selected alone, starts a rubber band or draws a new connector from a part's joint; while debugging it
// toggles breakpoints. A gesture's commands are one undo entry.
class Operation3 : public tavix::apl::WinView::Handler {
 public:
  static Operation3& Instance();

  // Abandons the gesture and the drawing; the chart is left as before the press.
  void OnCancel() override;
  void OnExit() override;
  bool OnLButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnLButtonDBLClick(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnRButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnRButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;
  bool OnKeyDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) override;

 private:
  bool LButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  bool LButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  bool MouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  bool LButtonDownProcOnPlanarObject(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg,
                                     const boost::shared_ptr<tavix::apl::PlanarObject>& object);
  // The larger side of the box of positions since the press is more than 2 pixels.
  bool MouseMoved() const;
  // Toggles the part's breakpoint, writes it and reports it; the flag is kept on a failure.
  void ToggleBreakpoint(tavix::apl::WinView* view, const boost::shared_ptr<tavix::apl::Part>& part);
  // After an exception: drops the procedures, the drawing and the navigator, undoes the gesture's
  // commands and forgets the gesture, so that the next press starts clean.
  void Abandon();
  // Runs f; an exception leaving it abandons the gesture first.
  template <class F>
  bool Guarded(F f);
  // Drops the running drag procedures.
  void DropProcedures();

  boost::weak_ptr<tavix::apl::PlanarObject> m_target;
  boost::shared_ptr<RectangleSelection> m_rectangle_selection;
  boost::shared_ptr<ConnectorProc> m_connector_proc;
  boost::shared_ptr<TranslationProc> m_translation_proc;
  int m_session_count = 0;
  tavix::base::Box2<int> m_moved_box;
  bool m_on_breakmark = false;
  bool m_selection_changed = false;
  tavix::base::Point2<int> m_down_position;
  tavix::apl::WinView* m_win_view = nullptr;
  ConnectorDrawing m_drawing;
};

}  // namespace vpc
}  // namespace gui

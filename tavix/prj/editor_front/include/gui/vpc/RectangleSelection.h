#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/apl/RectangleEntity.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Geometry2.h"

namespace gui {
namespace vpc {

// The rubber band of the selection mode: the objects inside it at the release join the selection (with
// Shift, selected ones leave it).
class RectangleSelection {
 public:
  // Clears the selection unless Shift is held and shows the band at the view pixel.
  RectangleSelection(tavix::apl::WinView* view, const tavix::base::Point2<int>& position);
  // The band leaves the view's scenes.
  ~RectangleSelection();
  RectangleSelection(const RectangleSelection&) = delete;
  RectangleSelection& operator=(const RectangleSelection&) = delete;

  void OnMouseMove(const tavix::apl::WinView::MouseEventArg& arg);
  void OnLButtonUp(const tavix::apl::WinView::MouseEventArg& arg);

 private:
  void RemoveBand();

  tavix::base::Point2<int> m_position;
  boost::shared_ptr<tavix::apl::RectangleEntity> m_entity;
  tavix::apl::WinView* m_view;
};

}  // namespace vpc
}  // namespace gui

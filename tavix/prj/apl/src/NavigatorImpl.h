#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/apl/Navigator.h"
#include "tavix/apl/SnapTargets.h"
#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {
struct Panel;
}  // namespace glps

namespace apl {

class NavigatorImpl : public Navigator {
 public:
  NavigatorImpl();
  ~NavigatorImpl() override;

  void Attach(WinView* view) override;
  WinView* GetView() override;
  void AddPoint(const tavix::base::Point2<int>& point) override;
  void AddRectangle(const tavix::base::Box2<int>& box) override;
  tavix::base::Vector2<int> SnapToLines(double range, const std::vector<tavix::base::Box2<int> >& boxes,
                                        bool* found) override;
  tavix::base::Vector2<int> SnapToLines(double range, const tavix::base::Point2<int>& point,
                                        bool* found) override;
  void DrawMark(const tavix::base::Point2<int>& point) override;
  void Clear() override;
  void Reset() override;

 private:
  // The panel of the attached view's foreground layer; null when the view is gone or has no layer.
  tavix::glps::Panel* GetPanel();
  // Puts shape into the layer and remembers it; nothing without a layer.
  void AddShape(boost::shared_ptr<tavix::glps::Shape> shape);
  // Replaces the lines and marks in the layer with the guide lines of a search; found (may be null)
  // tells whether there are any.
  void ShowLines(const std::vector<SnapLine>& lines, bool* found);

  std::vector<boost::shared_ptr<tavix::glps::Shape> > m_marks;
  SnapTargets m_targets;
  boost::weak_ptr<WinView> m_view;
};

}  // namespace apl
}  // namespace tavix

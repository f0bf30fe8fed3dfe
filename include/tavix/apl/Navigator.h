#pragma once

// The snap lines of one drag: the alignment targets of the chart, the searches over them and the guide
// lines and marks that show the result in the foreground layer of the attached view.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"

namespace tavix {
namespace apl {

class WinView;

class Navigator : public tavix::base::Interface {
 public:
  static boost::shared_ptr<Navigator> New();

  // Resets: the lines and marks leave the layer.
  ~Navigator() override;

  // Remembers the view weakly; a view not owned by a shared pointer counts as none.
  virtual void Attach(WinView* view) = 0;
  // The attached view; null when none was attached or it is gone.
  virtual WinView* GetView() = 0;
  // Targets, kept in registration order (duplicates too): a point, or a rectangle through its centre
  // that is also an obstacle guide lines may not cross.
  virtual void AddPoint(const tavix::base::Point2<int>& point) = 0;
  virtual void AddRectangle(const tavix::base::Box2<int>& box) = 0;
  // Clears, searches and draws the guide lines; the displacement that aligns the box whose centre needs
  // the shortest lines, zero when nothing aligns. found (may be null) tells whether a line resulted.
  virtual tavix::base::Vector2<int> SnapToLines(double range,
                                                const std::vector<tavix::base::Box2<int> >& boxes,
                                                bool* found) = 0;
  // The same for one dragged point.
  virtual tavix::base::Vector2<int> SnapToLines(double range, const tavix::base::Point2<int>& point,
                                                bool* found) = 0;
  // Adds a square mark centred on point; earlier marks stay.
  virtual void DrawMark(const tavix::base::Point2<int>& point) = 0;
  // Takes every line and mark of this navigator out of the view's foreground layer.
  virtual void Clear() = 0;
  // Forgets the targets, then clears.
  virtual void Reset() = 0;

 protected:
  Navigator();
};

}  // namespace apl
}  // namespace tavix

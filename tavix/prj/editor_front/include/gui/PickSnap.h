#pragma once

// What every editing handler shares: the objects under the pointer, the displacement that snaps a
// dragged point or box to the snap lines (first) or the grid, and the terminal of a point on a
// connector. Picking needs the view's context current: call it from inside the view's input.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class Navigator;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {

// The settings' pick aperture in pixels.
int PickAperture();

// The nearest object of the kind in a square of the aperture around the view pixel; empty when the
// nearest object is none or of another kind.
template <class T>
boost::shared_ptr<T> PickSpecified(tavix::apl::WinView* view, const tavix::base::Point2<int>& point);
// Appends every object of the kind drawn within half the aperture of the view pixel, in draw order.
template <class T>
void PickSpecified(tavix::apl::WinView* view, const tavix::base::Point2<int>& point,
                   std::vector<boost::shared_ptr<T> >& out);

extern template boost::shared_ptr<tavix::apl::Part> PickSpecified<tavix::apl::Part>(
    tavix::apl::WinView*, const tavix::base::Point2<int>&);
extern template boost::shared_ptr<tavix::apl::PlanarObject> PickSpecified<tavix::apl::PlanarObject>(
    tavix::apl::WinView*, const tavix::base::Point2<int>&);
extern template void PickSpecified<tavix::apl::Part>(tavix::apl::WinView*, const tavix::base::Point2<int>&,
                                                     std::vector<boost::shared_ptr<tavix::apl::Part> >&);
extern template void PickSpecified<tavix::apl::PlanarObject>(
    tavix::apl::WinView*, const tavix::base::Point2<int>&,
    std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >&);

// The snap of a dragged part's box (lower corner and size): snap lines through its centre, else the
// box on the grid at the second snap distance; zero when nothing snaps or the navigator has no view.
tavix::base::Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const tavix::base::Point2<int>& lower,
                                     const tavix::base::Size2<int>& size);
// The snap of a moved selection: snap lines of the part boxes, else the total box on the grid at the
// second snap distance.
tavix::base::Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator,
                                     const std::vector<tavix::base::Box2<int> >& boxes,
                                     const tavix::base::Box2<int>& total);

namespace vpc {

// The snap of a dragged point (a node or a connector end): snap lines, else the grid at the first snap
// distance.
tavix::base::Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const tavix::base::Point2<int>& point);

// The terminal on the connector at the sheet point: its vertex (parameter 0) or a point of its segment;
// false, with the terminal reset, elsewhere.
bool GenerateDstTerminal2(const boost::shared_ptr<tavix::apl::Connector>& connector,
                          const tavix::base::Point2<int>& point, tavix::apl::ConnectorTerminal& terminal);

}  // namespace vpc
}  // namespace gui

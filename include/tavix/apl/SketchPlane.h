#pragma once

// The sheet behind a program's chart: plane coordinates (integers, one unit per world unit of the core
// view, y down), conversions to and from window pixels, the frame (one scaled page of paper), the dot
// grid and the dashed page-boundary lines drawn beneath everything, and snapping to the grid pitch of
// the settings.

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/base/Geometry3.h"
#include "tavix/core/View.h"
#include "tavix/core/VisibleEntity.h"

namespace tavix {
namespace apl {

class SketchPlane : public tavix::core::VisibleEntity {
 public:
  // The paper of the frame.
  struct FrameSetting {
    bool m_is_valid = true;  // page-boundary lines are drawn only while true
    int m_type = 0;          // 0 A4, 1 A3
    int m_direction = 0;     // 0 portrait, anything else landscape
    double m_scale = 1.0;    // factor on the page size

    FrameSetting() = default;
    FrameSetting(const FrameSetting&) = default;
    FrameSetting& operator=(const FrameSetting&) = default;

    // The page size in plane units (4 per millimetre), exchanged for landscape and scaled, each side
    // truncated toward zero; (-1, -1) for an unknown paper or a page that does not fit an int.
    tavix::base::Size2<int> GetSize() const;
  };

  // A plane with the default frame, shown through view (not owned; may be null until SetView).
  static boost::shared_ptr<SketchPlane> New(const tavix::base::Point3<double>& origin,
                                            const tavix::core::View* view);

  SketchPlane();
  ~SketchPlane() override;

  virtual void SetView(const tavix::core::View* view) = 0;
  // World position of plane point (0, 0).
  virtual tavix::base::Point3<double> GetOrigin() const = 0;
  // Window pixel to plane point and back, each truncated toward zero (not exact inverses). Without a
  // view, or while the view's pixel size is not a positive finite number, both give (0, 0).
  virtual tavix::base::Point2<int> ToPlane(const tavix::base::Point2<int>& pixel) const = 0;
  virtual tavix::base::Point2<int> ToScreen(const tavix::base::Point2<int>& point) const = 0;
  // Window pixels per plane unit; 0 without a usable view.
  virtual double PixelsPerUnit() const = 0;
  virtual const tavix::core::View* GetView() const = 0;
  // Stored and returned as they are.
  virtual tavix::base::Box2<int> GetFrame() const = 0;
  virtual void SetFrame(const tavix::base::Box2<int>& frame) = 0;
  // The frame is not recomputed from a new setting.
  virtual FrameSetting GetFrameSetting() const = 0;
  virtual void SetFrameSetting(const FrameSetting& setting) = 0;
  // The displacement that moves the box (each axis keeping its length) or the point onto the grid
  // pitch of the settings, per axis only when that moves it by less than distance; zero for a pitch
  // below 0.01.
  virtual tavix::base::Vector2<int> SnapToGrid(double distance, const tavix::base::Box2<int>& box) const = 0;
  virtual tavix::base::Vector2<int> SnapToGrid(double distance,
                                               const tavix::base::Point2<int>& point) const = 0;
};

}  // namespace apl
}  // namespace tavix

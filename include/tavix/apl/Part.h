#pragma once

// One step of a flowchart: a box on the program's sheet with the step's data, its appearance, its
// position and drawing order, the breakpoint mark and the highlight.

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartDesign.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

class SketchPlane;

class Part : public PlanarObject {
 public:
  // A part with the drawer for the info's image type; an empty comment of the info becomes its tag.
  // Pre-conditions: info and design are not empty. The plane is not owned.
  static boost::shared_ptr<Part> New(boost::shared_ptr<PartInfo> info, boost::shared_ptr<PartDesign> design,
                                     const SketchPlane* plane);

  Part();
  ~Part() override;

  // Stores the plane and makes a new drawer (the breakpoint mark is kept, the highlight is not).
  virtual void AttachSketchPlane(const SketchPlane* plane) = 0;
  virtual boost::shared_ptr<PartInfo> GetPartInfo() = 0;
  // Pre-condition: info is not empty. The label follows a new comment; the shape stays until the
  // next AttachSketchPlane or SetPartDesign.
  virtual void SetPartInfo(boost::shared_ptr<PartInfo> info) = 0;
  virtual boost::shared_ptr<PartDesign> GetPartDesign() = 0;
  // Pre-condition: design is not empty. Makes a new drawer from it.
  virtual void SetPartDesign(boost::shared_ptr<PartDesign> design) = 0;
  // Top-left corner of the part's panel in plane units.
  virtual tavix::base::Point2<int> GetOrigin() const = 0;
  virtual void SetOrigin(tavix::base::Point2<int> origin) = 0;
  // Centre of GetBox, each coordinate truncated toward zero.
  virtual tavix::base::Point2<int> GetCenter() const = 0;
  virtual void SetZOrder(int z_order) = 0;
  virtual int GetZOrder() const = 0;
  // The window pixel lies in the breakmark box widened by aperture, borders included.
  virtual bool HitBreakmark(int aperture, tavix::base::Point2<int> pixel) const = 0;
  virtual bool IsChecked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual bool IsHighlighted() const = 0;
  virtual void SetHighlighted(bool highlighted) = 0;
  // The breakmark box in plane units; empty without a drawer.
  virtual tavix::base::Box2<int> GetBreakmarkBox() const = 0;
};

}  // namespace apl
}  // namespace tavix

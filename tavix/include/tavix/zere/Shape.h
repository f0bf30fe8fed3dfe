#pragma once

// The retained 2-D shape model. Coordinates are int canvas units; a shape's position is its top-left
// corner relative to its parent panel. Setting a property only stores it; the next draw reads it.

#include <string>

#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace glps {

struct Shape : public tavix::base::Interface {
  ~Shape() override {}
  virtual std::string GetName() const = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual tavix::base::Point2<int> GetPosition() const = 0;
  virtual void SetPosition(const tavix::base::Point2<int>& position) = 0;
};

// A shape with an area: width and height (at least 0), a fill and an outline stroke that lies inside
// the area.
struct RegionShape : public Shape {
  virtual int GetWidth() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual int GetHeight() const = 0;
  virtual void SetHeight(int height) = 0;
  virtual Fill GetFill() const = 0;
  virtual void SetFill(const Fill& fill) = 0;
  virtual Stroke GetStroke() const = 0;
  virtual void SetStroke(const Stroke& stroke) = 0;
};

}  // namespace glps
}  // namespace tavix

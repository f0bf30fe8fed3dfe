#pragma once

#include <boost/shared_ptr.hpp>
#include <vector>

#include "tavix/zere/Rectangle.h"

namespace tavix {
namespace glps {

// A rectangle holding child shapes, drawn after its own background in insertion order. Children are
// positioned relative to the panel. One shape may sit in several panels (or twice in one); a panel may
// not contain itself, directly or through its child panels.
struct Panel : public Rectangle {
  static boost::shared_ptr<Panel> New();

  // Appends shape. Pre-conditions: shape is not empty, and it is neither this panel nor a panel that
  // holds this one somewhere below it.
  virtual void Add(boost::shared_ptr<Shape> shape) = 0;
  // Erases every entry holding shape (not null), keeping the order of the others.
  virtual void Remove(Shape* shape) = 0;
  // Replaces the content of out with the child list.
  virtual void GetChildren(std::vector<boost::shared_ptr<Shape> >& out) const = 0;
  virtual void Clear() = 0;
};

}  // namespace glps
}  // namespace tavix

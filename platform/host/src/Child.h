#pragma once

#include <string>

#include "hst/Control.h"

namespace hst {
namespace detail {

// A new control of type T named name, added to parent's children.
template <class T>
boost::shared_ptr<T> AddChild(Control& parent, const std::string& name) {
  boost::shared_ptr<T> c = T::New();
  c->SetName(name);
  parent.AddControl(c);
  return c;
}

}  // namespace detail
}  // namespace hst

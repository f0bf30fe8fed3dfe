#pragma once

// Archive forms of the drawing values (class version 0 each, saved as ordinary objects).

#include <boost/serialization/nvp.hpp>

#include "tavix/base/ValueSerialization.h"
#include "tavix/zere/Values.h"

namespace boost {
namespace serialization {

template <class Archive>
void serialize(Archive& ar, tavix::glps::Color& c, const unsigned int) {
  ar& make_nvp("Color4u", c.rgba);
}

template <class Archive>
void serialize(Archive& ar, tavix::glps::Fill& f, const unsigned int) {
  ar& make_nvp("color", f.color);
}

template <class Archive>
void serialize(Archive& ar, tavix::glps::Stroke& s, const unsigned int) {
  ar& make_nvp("color", s.color);
  ar& make_nvp("width", s.width);
}

}  // namespace serialization
}  // namespace boost

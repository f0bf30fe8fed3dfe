#pragma once

// Archive forms of the value types that the design file and the settings store (class version 0 each).

#include <boost/serialization/nvp.hpp>

#include "tavix/base/Color.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/Geometry3.h"

namespace boost {
namespace serialization {

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Point2<T>& p, const unsigned int) {
  ar& make_nvp("x", p.x);
  ar& make_nvp("y", p.y);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Size2<T>& s, const unsigned int) {
  ar& make_nvp("x", s.x);
  ar& make_nvp("y", s.y);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Box2<T>& b, const unsigned int) {
  ar& make_nvp("m_lower", b.m_lower);
  ar& make_nvp("m_upper", b.m_upper);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Point3<T>& p, const unsigned int) {
  ar& make_nvp("x", p.x);
  ar& make_nvp("y", p.y);
  ar& make_nvp("z", p.z);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Quat4<T>& q, const unsigned int) {
  ar& make_nvp("x", q.x);
  ar& make_nvp("y", q.y);
  ar& make_nvp("z", q.z);
  ar& make_nvp("w", q.w);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Rotation3<T>& r, const unsigned int) {
  ar& make_nvp("q", r.q);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Cacosys3<T>& c, const unsigned int) {
  ar& make_nvp("m_r", c.m_r);
  ar& make_nvp("m_o", c.m_o);
}

// unsigned char components are written as numbers 0..255.
template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Color4<T>& c, const unsigned int) {
  ar& make_nvp("red", c.c[0]);
  ar& make_nvp("green", c.c[1]);
  ar& make_nvp("blue", c.c[2]);
  ar& make_nvp("alpha", c.c[3]);
}

}  // namespace serialization
}  // namespace boost

#pragma once

// Archive forms of the value types that the design file and the settings store (class version 0 each).

#include <limits>
#include <type_traits>

#include <boost/serialization/nvp.hpp>

#include "tavix/base/Color.h"
#include "tavix/base/Exception.h"
#include "tavix/base/Format.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/Geometry3.h"

namespace tavix {
namespace base {

// One field of a value type. An integer field is loaded through a long long and refused with code 100
// when the field's type cannot hold it: the archive itself reads a character type through a short
// and an unsigned type without a sign check, so a colour component of 300 would load as 44.
template <class Archive, class T>
void SerializeValueField(Archive& ar, const char* element, T& field) {
  if constexpr (Archive::is_loading::value && std::is_integral<T>::value && !std::is_same<T, bool>::value &&
                sizeof(T) < sizeof(long long)) {
    long long stored = 0;
    ar& boost::serialization::make_nvp(element, stored);
    if (stored < static_cast<long long>(std::numeric_limits<T>::min()) ||
        stored > static_cast<long long>(std::numeric_limits<T>::max()))
      throw Exception(100,
                      Format("invalid value in archive: %s holds %lld, which is out of range (%lld to %lld)",
                             element, stored, static_cast<long long>(std::numeric_limits<T>::min()),
                             static_cast<long long>(std::numeric_limits<T>::max())),
                      __FILE__, __LINE__);
    field = static_cast<T>(stored);
  } else {
    ar& boost::serialization::make_nvp(element, field);
  }
}

}  // namespace base
}  // namespace tavix

namespace boost {
namespace serialization {

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Point2<T>& p, const unsigned int) {
  tavix::base::SerializeValueField(ar, "x", p.x);
  tavix::base::SerializeValueField(ar, "y", p.y);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Size2<T>& s, const unsigned int) {
  tavix::base::SerializeValueField(ar, "x", s.x);
  tavix::base::SerializeValueField(ar, "y", s.y);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Box2<T>& b, const unsigned int) {
  ar& make_nvp("m_lower", b.m_lower);
  ar& make_nvp("m_upper", b.m_upper);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Point3<T>& p, const unsigned int) {
  tavix::base::SerializeValueField(ar, "x", p.x);
  tavix::base::SerializeValueField(ar, "y", p.y);
  tavix::base::SerializeValueField(ar, "z", p.z);
}

template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Quat4<T>& q, const unsigned int) {
  tavix::base::SerializeValueField(ar, "x", q.x);
  tavix::base::SerializeValueField(ar, "y", q.y);
  tavix::base::SerializeValueField(ar, "z", q.z);
  tavix::base::SerializeValueField(ar, "w", q.w);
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

// unsigned char components are written as numbers 0..255; a larger one is refused on loading.
template <class Archive, class T>
void serialize(Archive& ar, tavix::base::Color4<T>& c, const unsigned int) {
  tavix::base::SerializeValueField(ar, "red", c.c[0]);
  tavix::base::SerializeValueField(ar, "green", c.c[1]);
  tavix::base::SerializeValueField(ar, "blue", c.c[2]);
  tavix::base::SerializeValueField(ar, "alpha", c.c[3]);
}

}  // namespace serialization
}  // namespace boost

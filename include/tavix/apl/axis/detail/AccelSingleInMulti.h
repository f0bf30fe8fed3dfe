#pragma once

// One axis of a multi-axis drive with its acceleration settings.

#include <string>

#include "tavix/apl/axis/detail/SingleInMulti.h"

namespace tavix {
namespace apl {
namespace axis {
namespace detail {

struct AccelSingleInMulti : SingleInMulti {
  bool m_accel_mode = false;                // false linear, true S-curve
  bool m_accel_set_mode = false;            // m_accel_rate is false a time, true a rate
  IUMValue m_accel_rate{std::string("0")};  // acceleration time or rate
  int m_accel_rateSel = 0;                  // 0 literal, 1 user memory, 2 user memory used indirectly

  void OnEditInput(const PartInfo::EditInputArg& arg);
  bool operator!=(const AccelSingleInMulti& other) const;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleInMulti);
    ar& BOOST_SERIALIZATION_NVP(m_accel_mode);
    ar& BOOST_SERIALIZATION_NVP(m_accel_set_mode);
    ar& BOOST_SERIALIZATION_NVP(m_accel_rate);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_accel_rateSel);
    else
      ApplySelectorRule(ar, m_accel_rateSel, m_accel_rate);
  }
};

}  // namespace detail
}  // namespace axis
}  // namespace apl
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::apl::axis::detail::AccelSingleInMulti, 1)

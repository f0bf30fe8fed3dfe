#pragma once

// Changes the target of an axis in motion.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct PositionOverrideInfo : SingleAxisInfo {
  bool m_abs_inc = false;                 // false INC (relative), true ABS (absolute)
  IUMValue m_distance{std::string("0")};  // new target [unit]
  int m_distanceSel = 0;                  // 0 literal, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_abs_inc);
    ar& BOOST_SERIALIZATION_NVP(m_distance);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_distanceSel);
    else
      ApplySelectorRule(ar, m_distanceSel, m_distance);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::PositionOverrideInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::PositionOverrideInfo, 1)

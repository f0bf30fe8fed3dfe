#pragma once

// Changes the speed of an axis in motion.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct SpeedOverrideInfo : SingleAxisInfo {
  IUMValue m_speed{std::string("0")};  // new speed [unit/s]
  int m_speedSel = 0;                  // 0 literal, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_speed);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_speedSel);
    else
      ApplySelectorRule(ar, m_speedSel, m_speed);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::SpeedOverrideInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::SpeedOverrideInfo, 1)

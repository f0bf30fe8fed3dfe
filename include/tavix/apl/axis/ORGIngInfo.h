#pragma once

// Branches on whether the origin drive of an axis is working or under suspension.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct ORGIngInfo : SingleAxisInfo {
  IUMValue m_state{std::string(kStateOn)};  // kStateOn working, kStateOff under suspension
  int m_stateSel = 0;                       // 0 literal, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_state);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_stateSel);
    else
      ApplySelectorRule(ar, m_stateSel, m_state);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::ORGIngInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::ORGIngInfo, 1)

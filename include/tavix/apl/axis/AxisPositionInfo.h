#pragma once

// Branches on a comparison of an axis's position with a given position.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct AxisPositionInfo : SingleAxisInfo {
  int m_judge = 0;                        // 0 ==, 1 !=, 2 >, 3 >=, 4 <, 5 <=
  IUMValue m_position{std::string("0")};  // position compared with
  int m_posSel = 0;                       // 0 literal, 1 user memory, 2 user memory used indirectly
  bool m_counter_sel = false;             // false command position, true feedback position

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  // The selector (version 2) precedes the counter choice (version 1).
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_judge);
    ar& BOOST_SERIALIZATION_NVP(m_position);
    if (version >= 2)
      ar& BOOST_SERIALIZATION_NVP(m_posSel);
    else
      ApplySelectorRule(ar, m_posSel, m_position);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_counter_sel);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::AxisPositionInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::AxisPositionInfo, 2)

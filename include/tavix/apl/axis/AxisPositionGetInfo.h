#pragma once

// Reads the position of an axis into a user memory.

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct AxisPositionGetInfo : SingleAxisInfo {
  bool m_counter_sel = false;  // false command position, true feedback position
  IniValue m_um;               // user memory that receives the position
  int m_sel = 0;               // kind of m_um: 2 used indirectly, otherwise the memory itself

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_counter_sel);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    // Absent in version 0: keeps its constructor value whatever m_um holds.
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_sel);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::AxisPositionGetInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::AxisPositionGetInfo, 1)

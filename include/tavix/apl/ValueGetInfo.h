#pragma once

// A part that stores its channel's value in a user-memory cell.

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {

struct ValueGetInfo : ChInfo {
  IniValue m_um;  // user-memory cell that receives the value
  int m_sel = 0;  // 1 direct, 2 indirect; 0 not set (shown as direct)

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    // Absent in version 0: the selector keeps the value the derived class's constructor gave it.
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_sel);
  }
};

}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::ValueGetInfo)
BOOST_CLASS_VERSION(tavix::apl::ValueGetInfo, 1)

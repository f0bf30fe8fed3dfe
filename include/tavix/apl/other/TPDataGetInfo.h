#pragma once

// Reads a touch-panel memory into a user memory.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct TPDataGetInfo : PartInfo {
  IniValue m_tp;
  int m_sel = 0;      // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IniValue m_um;      // user memory that receives the data
  IniValue m_memory;  // memory of the touch panel

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_tp);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    ar& BOOST_SERIALIZATION_NVP(m_memory);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_sel);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::TPDataGetInfo)
BOOST_CLASS_VERSION(tavix::apl::other::TPDataGetInfo, 1)

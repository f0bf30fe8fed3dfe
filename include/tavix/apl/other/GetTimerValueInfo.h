#pragma once

// Reads a timer's value into a user memory.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct GetTimerValueInfo : PartInfo {
  IniValue m_timer;
  int m_sel = 0;  // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IniValue m_um;  // user memory that receives the value

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_timer);
    ar& BOOST_SERIALIZATION_NVP(m_sel);
    ar& BOOST_SERIALIZATION_NVP(m_um);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::GetTimerValueInfo)

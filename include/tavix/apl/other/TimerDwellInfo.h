#pragma once

// Waits for a time in milliseconds.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct TimerDwellInfo : PartInfo {
  IniValue m_timer;
  IUMValue m_value;    // dwell time; starts as an empty literal
  int m_valueSel = 0;  // 0 number, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_timer);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    ar& BOOST_SERIALIZATION_NVP(m_valueSel);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::TimerDwellInfo)

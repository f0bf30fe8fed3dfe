#pragma once

// Sends data on a serial channel.

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct SendInfo : ChInfo {
  IMMValue m_value;    // the data to send
  int m_valueSel = 0;  // 0 literal text, 1 string memory, 2 indirect through a user memory

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    // After loading and after saving alike: a value naming a string memory is marked as one
    // unless it is marked indirect. A save writes the selector as it stood before.
    if (m_value.m_is_mm && m_valueSel != 2)
      m_valueSel = 1;
  }
};

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::SendInfo)

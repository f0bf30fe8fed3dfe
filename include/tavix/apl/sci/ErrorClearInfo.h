#pragma once

// Clears the error of a serial channel.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace sci {

struct ErrorClearInfo : PartInfo {
  IniValue m_ch;  // the channel

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_ch);
  }
};

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::ErrorClearInfo)

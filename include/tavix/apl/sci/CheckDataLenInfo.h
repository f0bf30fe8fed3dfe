#pragma once

// Branches on the number of data received on a serial channel.

#include "tavix/apl/ValueInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct CheckDataLenInfo : ValueInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueInfo);
  }
};

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::CheckDataLenInfo)

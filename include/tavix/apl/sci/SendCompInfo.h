#pragma once

// Branches on send completion of a serial channel; the comparison it inherits is carried but not used.

#include "tavix/apl/ValueInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct SendCompInfo : ValueInfo {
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

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::SendCompInfo)

#pragma once

// Branches on a comparison of an analogue output channel's value.

#include "tavix/apl/ValueInfo.h"

namespace tavix {
namespace apl {
namespace da {

struct DAValueInfo : ValueInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueInfo);
  }
};

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::da::DAValueInfo)

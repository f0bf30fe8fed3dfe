#pragma once

// Stores the number of data received on a serial channel in user memory.

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct GetDataLenInfo : ValueGetInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
  }
};

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::GetDataLenInfo)

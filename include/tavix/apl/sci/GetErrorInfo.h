#pragma once

// Stores the error state of a serial channel in user memory.

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct GetErrorInfo : ValueGetInfo {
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

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::GetErrorInfo)

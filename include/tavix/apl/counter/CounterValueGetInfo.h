#pragma once

// Stores a counter channel's value in user memory.

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace counter {

struct CounterValueGetInfo : ValueGetInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
  }
};

}  // namespace counter
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::counter::CounterValueGetInfo)

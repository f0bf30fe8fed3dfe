#pragma once

// Minimum of a block of user memories (created only from stored programs).

#include "tavix/apl/operation/Type2Info.h"

namespace tavix {
namespace apl {
namespace operation {

struct MINInfo : Type2Info {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(Type2Info);
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::MINInfo)

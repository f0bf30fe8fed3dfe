#pragma once

// Arc sine of m_value.

#include "tavix/apl/operation/Type1Info.h"

namespace tavix {
namespace apl {
namespace operation {

struct AsinInfo : Type1Info {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(Type1Info);
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::AsinInfo)

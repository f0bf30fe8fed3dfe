#pragma once

// Remainder: m_um := m_value0 mod m_value1.

#include "tavix/apl/operation/Type0Info.h"

namespace tavix {
namespace apl {
namespace operation {

struct MODInfo : Type0Info {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(Type0Info);
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::MODInfo)

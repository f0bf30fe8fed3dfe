#pragma once

// Common base of the arithmetic records: the user memory that receives the result (or, in a
// comparison, the user memory that is compared).

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace operation {

struct OperationInfo : PartInfo {
  IniValue m_um;

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_um);
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

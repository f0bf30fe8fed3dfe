#pragma once

// A string operation with a string-memory destination.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace string {

struct OperationInfo : PartInfo {
  IniValue m_mm;  // string memory that receives the result

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mm);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::OperationInfo)

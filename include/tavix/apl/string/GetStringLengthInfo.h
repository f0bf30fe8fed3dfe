#pragma once

// Stores the length of a string memory in user memory.

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct GetStringLengthInfo : ValueGetInfo {
  IniValue m_mmSpecify;  // string memory measured
  int m_mmSpecifySel = 0;

  GetStringLengthInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecifySel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::GetStringLengthInfo)

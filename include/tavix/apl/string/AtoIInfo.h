#pragma once

// Converts the text of a string memory to a number in user memory.

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct AtoIInfo : ValueGetInfo {
  IniValue m_mmSpecify;  // string memory holding the text
  int m_mmSpecifySel = 0;
  int m_cardinalNum = 0;  // radix: 0 decimal, 1 hexadecimal

  AtoIInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecifySel);
    // Absent before version 1: keeps its constructor value (decimal).
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_cardinalNum);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::AtoIInfo)
BOOST_CLASS_VERSION(tavix::apl::string::AtoIInfo, 1)

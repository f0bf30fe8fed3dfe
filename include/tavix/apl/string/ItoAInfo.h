#pragma once

// Converts the number of a user memory to a text in a string memory.

#include "tavix/apl/ValueGetMMInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct ItoAInfo : ValueGetMMInfo {
  IniValue m_umSpecify;  // user memory holding the number
  int m_umSpecifySel = 0;
  int m_cardinalNum = 0;  // radix: 0 decimal, 1 hexadecimal

  ItoAInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetMMInfo);
    ar& BOOST_SERIALIZATION_NVP(m_umSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_umSpecifySel);
    // Absent before version 1: keeps its constructor value (decimal).
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_cardinalNum);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::ItoAInfo)
BOOST_CLASS_VERSION(tavix::apl::string::ItoAInfo, 1)

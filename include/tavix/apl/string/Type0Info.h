#pragma once

// A string operation on two texts.

#include "tavix/apl/string/OperationInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct Type0Info : OperationInfo {
  IMMValue m_value0;    // first text
  int m_value0Sel = 0;  // 0 literal text, 1 string memory, 2 indirect
  IMMValue m_value1;    // second text
  int m_value1Sel = 0;
  int m_sel = 1;  // how m_mm is given: 1 string memory, 2 indirect

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(OperationInfo);
    // Stored in this order, not in the order of the members.
    ar& BOOST_SERIALIZATION_NVP(m_value0);
    ar& BOOST_SERIALIZATION_NVP(m_value1);
    ar& BOOST_SERIALIZATION_NVP(m_sel);
    ar& BOOST_SERIALIZATION_NVP(m_value0Sel);
    ar& BOOST_SERIALIZATION_NVP(m_value1Sel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::Type0Info)

#pragma once

// Layout of the two-operand operations: m_um := m_value0 (op) m_value1.

#include "tavix/apl/operation/OperationInfo.h"

namespace tavix {
namespace apl {
namespace operation {

struct Type0Info : OperationInfo {
  IUMValue m_value0{std::string("0")};
  int m_value0Sel = 0;  // kind of m_value0: 0 numeric value, 1 user memory, 2 indirect user memory
  IUMValue m_value1{std::string("0")};
  int m_value1Sel = 0;  // kind of m_value1
  int m_sel = 1;        // addressing of m_um: 1 user memory, 2 indirect user memory

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(OperationInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value0);
    ar& BOOST_SERIALIZATION_NVP(m_value1);
    if (version >= 1) {
      ar& BOOST_SERIALIZATION_NVP(m_sel);
      ar& BOOST_SERIALIZATION_NVP(m_value0Sel);
      ar& BOOST_SERIALIZATION_NVP(m_value1Sel);
    } else {
      ApplySelectorRule(ar, m_value0Sel, m_value0);
      ApplySelectorRule(ar, m_value1Sel, m_value1);
    }
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::Type0Info)
BOOST_CLASS_VERSION(tavix::apl::operation::Type0Info, 1)

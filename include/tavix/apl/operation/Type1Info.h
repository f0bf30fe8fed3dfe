#pragma once

// Layout of the one-operand operations: m_um := (op) m_value.

#include "tavix/apl/operation/OperationInfo.h"

namespace tavix {
namespace apl {
namespace operation {

struct Type1Info : OperationInfo {
  IUMValue m_value{std::string("0")};
  int m_sel = 1;       // addressing of m_um: 1 user memory, 2 indirect user memory
  int m_valueSel = 0;  // kind of m_value: 0 numeric value, 1 user memory, 2 indirect user memory

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(OperationInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    if (version >= 1) {
      ar& BOOST_SERIALIZATION_NVP(m_sel);
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    } else {
      ApplySelectorRule(ar, m_valueSel, m_value);
    }
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::Type1Info)
BOOST_CLASS_VERSION(tavix::apl::operation::Type1Info, 1)

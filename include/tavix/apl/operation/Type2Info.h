#pragma once

// Layout of the statistics over a block of m_value user memories starting at m_top_um.

#include "tavix/apl/operation/OperationInfo.h"

namespace tavix {
namespace apl {
namespace operation {

struct Type2Info : OperationInfo {
  IniValue m_top_um;
  IUMValue m_value{std::string("0")};  // number of data in the block
  int m_sel = 1;                       // addressing of m_um: 1 user memory, 2 indirect user memory
  int m_valueSel = 0;                  // kind of m_value: 0 numeric value, 1 user memory, 2 indirect

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(OperationInfo);
    ar& BOOST_SERIALIZATION_NVP(m_top_um);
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

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::Type2Info)
BOOST_CLASS_VERSION(tavix::apl::operation::Type2Info, 1)

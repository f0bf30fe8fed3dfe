#pragma once

// A free arithmetic expression whose result goes to the user memory m_um.

#include <string>

#include "tavix/apl/operation/OperationInfo.h"

namespace tavix {
namespace apl {
namespace operation {

struct CalcExpInfo : OperationInfo {
  int m_sel = 1;             // addressing of m_um: 1 user memory, 2 indirect user memory
  std::string m_numFormula;  // system code page; may hold CR LF line breaks

  boost::shared_ptr<PartInfo> Clone() const override;
  // Renames the old name wherever it stands delimited in the expression, then m_um.
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(OperationInfo);
    ar& BOOST_SERIALIZATION_NVP(m_sel);
    ar& BOOST_SERIALIZATION_NVP(m_numFormula);
  }
};

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::operation::CalcExpInfo)

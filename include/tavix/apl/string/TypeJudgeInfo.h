#pragma once

// A decision on the comparison of two texts.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace string {

struct TypeJudgeInfo : PartInfo {
  int m_judge = 0;      // 0 equal, 1 not equal
  IMMValue m_value0;    // first text
  int m_value0Sel = 0;  // 0 literal text, 1 string memory, 2 indirect
  IMMValue m_value1;    // second text
  int m_value1Sel = 0;

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    // Stored in this order, not in the order of the members.
    ar& BOOST_SERIALIZATION_NVP(m_judge);
    ar& BOOST_SERIALIZATION_NVP(m_value0);
    ar& BOOST_SERIALIZATION_NVP(m_value1);
    ar& BOOST_SERIALIZATION_NVP(m_value0Sel);
    ar& BOOST_SERIALIZATION_NVP(m_value1Sel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::TypeJudgeInfo)

#pragma once

// Cuts a piece out of a string memory into another.

#include <string>

#include "tavix/apl/ValueGetMMInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct CutInfo : ValueGetMMInfo {
  IniValue m_mmSpecify;  // string memory to cut from
  int m_mmSpecifySel = 0;
  IUMValue m_startPos{std::string("1")};  // start position
  int m_startPosSel = 0;
  IUMValue m_num{std::string("0")};  // count
  int m_numSel = 0;

  CutInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetMMInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecifySel);
    ar& BOOST_SERIALIZATION_NVP(m_startPos);
    ar& BOOST_SERIALIZATION_NVP(m_startPosSel);
    ar& BOOST_SERIALIZATION_NVP(m_num);
    ar& BOOST_SERIALIZATION_NVP(m_numSel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::CutInfo)

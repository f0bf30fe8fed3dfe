#pragma once

// Finds a text in a string memory and stores the position in user memory.

#include <string>

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct FindStringInfo : ValueGetInfo {
  IniValue m_mmSpecify;  // string memory searched
  int m_mmSpecifySel = 0;
  IMMValue m_mmFind;  // text to find
  int m_mmFindSel = 0;
  int m_dirSel = 0;                       // 0 from the front, 1 from the rear
  IUMValue m_startPos{std::string("1")};  // start position
  int m_startPosSel = 0;

  FindStringInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecifySel);
    ar& BOOST_SERIALIZATION_NVP(m_mmFind);
    ar& BOOST_SERIALIZATION_NVP(m_mmFindSel);
    ar& BOOST_SERIALIZATION_NVP(m_dirSel);
    ar& BOOST_SERIALIZATION_NVP(m_startPos);
    ar& BOOST_SERIALIZATION_NVP(m_startPosSel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::FindStringInfo)

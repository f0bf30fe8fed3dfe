#pragma once

// Sets a text into a string memory.

#include <string>

#include "tavix/apl/ValueGetMMInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct SetInfo : ValueGetMMInfo {
  IMMValue m_mmSpecify;  // text to set
  int m_mmSpecifySel = 0;
  IUMValue m_num{std::string("0")};  // count
  int m_numSel = 0;

  SetInfo();  // the destination is given directly
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetMMInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecify);
    ar& BOOST_SERIALIZATION_NVP(m_mmSpecifySel);
    ar& BOOST_SERIALIZATION_NVP(m_num);
    ar& BOOST_SERIALIZATION_NVP(m_numSel);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::SetInfo)

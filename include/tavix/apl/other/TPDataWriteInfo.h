#pragma once

// Writes a value into a touch-panel memory.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct TPDataWriteInfo : PartInfo {
  IniValue m_tp;
  IniValue m_memory;  // memory of the touch panel
  IUMValue m_value{std::string("0")};
  int m_valueSel = 0;  // 0 number, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_tp);
    ar& BOOST_SERIALIZATION_NVP(m_memory);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      ApplySelectorRule(ar, m_valueSel, m_value);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::TPDataWriteInfo)
BOOST_CLASS_VERSION(tavix::apl::other::TPDataWriteInfo, 1)

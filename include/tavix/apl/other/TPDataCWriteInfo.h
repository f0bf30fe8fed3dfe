#pragma once

// Writes a block of user memories into consecutive touch-panel memories.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct TPDataCWriteInfo : PartInfo {
  IniValue m_tp;
  IniValue m_memory;  // first memory of the touch panel
  int m_memorySel = 0;
  IniValue m_value;                  // first user memory of the data
  int m_valueSel = 0;                // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IUMValue m_num{std::string("0")};  // number of data
  int m_numSel = 0;

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_tp);
    ar& BOOST_SERIALIZATION_NVP(m_memory);
    ar& BOOST_SERIALIZATION_NVP(m_memorySel);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    ar& BOOST_SERIALIZATION_NVP(m_num);
    ar& BOOST_SERIALIZATION_NVP(m_numSel);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::TPDataCWriteInfo)
BOOST_CLASS_VERSION(tavix::apl::other::TPDataCWriteInfo, 1)

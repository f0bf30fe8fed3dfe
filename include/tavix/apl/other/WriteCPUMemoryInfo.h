#pragma once

// Writes a block of user memories into CPU memory from an address on.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct WriteCPUMemoryInfo : PartInfo {
  IUMValue m_memory;                 // first address written
  int m_memorySel = 0;               // 0 number, 1 user memory, 2 user memory used indirectly
  IniValue m_um;                     // first user memory of the data
  int m_umSel = 0;                   // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IUMValue m_num{std::string("0")};  // number of data
  int m_numSel = 0;                  // 0 number, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_memory);
    ar& BOOST_SERIALIZATION_NVP(m_memorySel);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    ar& BOOST_SERIALIZATION_NVP(m_umSel);
    ar& BOOST_SERIALIZATION_NVP(m_num);
    ar& BOOST_SERIALIZATION_NVP(m_numSel);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::WriteCPUMemoryInfo)
BOOST_CLASS_VERSION(tavix::apl::other::WriteCPUMemoryInfo, 1)

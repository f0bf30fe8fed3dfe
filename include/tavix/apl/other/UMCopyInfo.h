#pragma once

// Copies a block of user memories.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct UMCopyInfo : PartInfo {
  IniValue m_src;                    // first user memory of the source block
  int m_srcSel = 0;                  // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IniValue m_dst;                    // first user memory of the destination block
  int m_dstSel = 0;                  // 1 user memory, 2 user memory used indirectly; 0 not chosen yet
  IUMValue m_num{std::string("0")};  // number of data copied
  int m_numSel = 0;                  // 0 number, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_src);
    ar& BOOST_SERIALIZATION_NVP(m_srcSel);
    ar& BOOST_SERIALIZATION_NVP(m_dst);
    ar& BOOST_SERIALIZATION_NVP(m_dstSel);
    ar& BOOST_SERIALIZATION_NVP(m_num);
    ar& BOOST_SERIALIZATION_NVP(m_numSel);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::UMCopyInfo)
BOOST_CLASS_VERSION(tavix::apl::other::UMCopyInfo, 1)

#pragma once

// Branches on the emergency-stop state.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct EmergencyStopStateInfo : PartInfo {
  IUMValue m_state{std::string("1")};  // literal "1" on, "0" off, or a user memory
  int m_stateSel = 0;                  // 0 literal state, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_state);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_stateSel);
    else
      ApplySelectorRule(ar, m_stateSel, m_state);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::EmergencyStopStateInfo)
BOOST_CLASS_VERSION(tavix::apl::other::EmergencyStopStateInfo, 1)

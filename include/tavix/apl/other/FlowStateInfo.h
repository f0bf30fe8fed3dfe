#pragma once

// Branches on whether another program of the project is working.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct FlowStateInfo : PartInfo {
  std::string m_task;                  // name of the tested program; empty when none
  IUMValue m_state{std::string("1")};  // literal "1" working, "0" under suspension, or a user memory
  int m_stateSel = 0;                  // 0 literal state, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;
  void OnRemoveDocument(const RemoveDocumentArg& arg) override;
  void OnRenameDocument(const RenameDocumentArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_task);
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

TAVIX_APL_EXPORT_KEY(tavix::apl::other::FlowStateInfo)
BOOST_CLASS_VERSION(tavix::apl::other::FlowStateInfo, 1)

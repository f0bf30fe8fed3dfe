#pragma once

// Calls a subroutine program of the project.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct SubroutineInfo : PartInfo {
  std::string m_name;  // name of the called program; empty when none

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnRemoveDocument(const RemoveDocumentArg& arg) override;
  void OnRenameDocument(const RenameDocumentArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_name);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::SubroutineInfo)

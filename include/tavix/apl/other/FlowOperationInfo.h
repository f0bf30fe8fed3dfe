#pragma once

// Starts or stops other programs of the project.

#include <string>
#include <vector>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace other {

struct FlowOperationInfo : PartInfo {
  // One program that the part lists.
  struct Single {
    bool m_is_valid = false;  // a target of the operation; only targets reach the controller program
    std::string m_task;       // name of the program
    bool m_operation = true;  // true start, false stop

   private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      ar& BOOST_SERIALIZATION_NVP(m_is_valid);
      ar& BOOST_SERIALIZATION_NVP(m_task);
      ar& BOOST_SERIALIZATION_NVP(m_operation);
    }
  };

  std::vector<Single> m_singles;
  // Record last selected in the editor's list; -1 none. A loaded file may hold any number here, so
  // read it through GetActiveSingle.
  int m_active_single_index = -1;

  // The record at m_active_single_index; null when the index designates no record.
  const Single* GetActiveSingle() const;
  Single* GetActiveSingle();

  boost::shared_ptr<PartInfo> Clone() const override;
  // Erases every record of the removed program; the selection is dropped when one went.
  void OnRemoveDocument(const RemoveDocumentArg& arg) override;
  void OnRenameDocument(const RenameDocumentArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_singles);
    ar& BOOST_SERIALIZATION_NVP(m_active_single_index);
  }
};

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::other::FlowOperationInfo)

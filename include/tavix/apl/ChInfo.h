#pragma once

// A part that names one channel of its device kind.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {

struct ChInfo : PartInfo {
  IniValue m_ch;  // entry of the channel names of the part's device kind

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_ch);
  }
};

}  // namespace apl
}  // namespace tavix

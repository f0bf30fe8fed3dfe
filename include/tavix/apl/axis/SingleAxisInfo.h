#pragma once

// A part that acts on one axis.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace axis {

// Literals of the two states of an axis signal or behaviour (ON / working, OFF / under suspension).
constexpr const char kStateOn[] = "1";
constexpr const char kStateOff[] = "0";

struct SingleAxisInfo : PartInfo {
  IniValue m_axis;  // axis-name entry of the input names

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_axis);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

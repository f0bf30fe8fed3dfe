#pragma once

// One axis of a multi-axis part.

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
namespace axis {
namespace detail {

struct SingleInMulti {
  bool m_is_valid = false;  // ticked in the part; only ticked axes reach the controller program
  IniValue m_axis;          // axis-name entry of the input names

  // The axis names an entry (whether or not it is ticked).
  bool IsValid() const;
  void OnEditInput(const PartInfo::EditInputArg& arg);
  bool operator!=(const SingleInMulti& other) const;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_is_valid);
    ar& BOOST_SERIALIZATION_NVP(m_axis);
  }
};

}  // namespace detail
}  // namespace axis
}  // namespace apl
}  // namespace tavix

#pragma once

// A channel part whose result goes to a string memory.

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {

struct ValueGetMMInfo : ChInfo {
  IniValue m_mm;  // string memory that receives the result
  int m_sel = 0;  // 1 string memory, 2 indirect through a user memory; 0 not set

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_mm);
    ar& BOOST_SERIALIZATION_NVP(m_sel);
  }
};

}  // namespace apl
}  // namespace tavix

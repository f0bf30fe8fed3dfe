#pragma once

// A decision part that compares its channel's value with a given value.

#include <string>

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {

struct ValueInfo : ChInfo {
  int m_judge = 0;  // 0 ==, 1 !=, 2 >, 3 >=, 4 <, 5 <=
  IUMValue m_value{std::string("0")};
  int m_valueSel = 0;  // 0 number, 1 user memory, 2 user memory used indirectly

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_judge);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    // Absent in version 0: the selector keeps its constructor value whatever m_value holds.
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
  }
};

}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::ValueInfo)
BOOST_CLASS_VERSION(tavix::apl::ValueInfo, 1)

#pragma once

// Writes the current position counters of an axis.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct CurrentValueWriteInfo : SingleAxisInfo {
  int m_counter_sel = 0;                  // 0 command counter, 1 feedback counter, 2 both
  IUMValue m_position{std::string("0")};  // value written
  int m_posSel = 0;                       // 0 literal, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_counter_sel);
    ar& BOOST_SERIALIZATION_NVP(m_position);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_posSel);
    else
      ApplySelectorRule(ar, m_posSel, m_position);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::CurrentValueWriteInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::CurrentValueWriteInfo, 1)

#pragma once

// A single-axis part about the state of one of the axis's input signals.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct SingleAxisInputInfo : SingleAxisInfo {
  IUMValue m_input{std::string(kStateOn)};  // ON (kStateOn) or OFF (kStateOff), or a user memory
  int m_inputSel = 0;                       // 0 literal, 1 user memory, 2 user memory used indirectly

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_input);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_inputSel);
    else
      ApplySelectorRule(ar, m_inputSel, m_input);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::SingleAxisInputInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::SingleAxisInputInfo, 1)

#pragma once

// A single-axis part about the state of one of the axis's output signals.

#include <string>

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct SingleAxisOutputInfo : SingleAxisInfo {
  IUMValue m_output{std::string(kStateOn)};  // ON (kStateOn) or OFF (kStateOff), or a user memory
  int m_outputSel = 0;                       // 0 literal, 1 user memory, 2 user memory used indirectly

  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_output);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_outputSel);
    else
      ApplySelectorRule(ar, m_outputSel, m_output);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::SingleAxisOutputInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::SingleAxisOutputInfo, 1)

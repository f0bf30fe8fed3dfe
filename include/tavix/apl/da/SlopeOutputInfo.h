#pragma once

// Ramps an analogue output channel to a target value in a given time.

#include <string>

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {
namespace da {

struct SlopeOutputInfo : ChInfo {
  IUMValue m_value{std::string("0")};  // target value
  int m_valueSel = 0;                  // 0 number, 1 user memory, 2 user memory used indirectly
  IUMValue m_time{std::string("0")};   // time to reach the target [msec]
  int m_timeSel = 0;                   // as m_valueSel

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  // Both values precede both selectors in the archive.
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    ar& BOOST_SERIALIZATION_NVP(m_time);
    if (version >= 1) {
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
      ar& BOOST_SERIALIZATION_NVP(m_timeSel);
    } else {
      ApplySelectorRule(ar, m_valueSel, m_value);
      ApplySelectorRule(ar, m_timeSel, m_time);
    }
  }
};

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::da::SlopeOutputInfo)
BOOST_CLASS_VERSION(tavix::apl::da::SlopeOutputInfo, 1)

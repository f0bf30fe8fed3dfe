#pragma once

// Starts or stops blinking an output bit with the given on and off times (msec).

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace io {

struct BrinkOutputInfo : PartInfo {
  IniValue m_bit;
  IUMValue m_state{std::string("1")};  // start or stop
  int m_stateSel = 0;
  IUMValue m_on_time{std::string("0")};
  int m_on_timeSel = 0;
  IUMValue m_off_time{std::string("0")};
  int m_off_timeSel = 0;

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  // The values first, then their selectors.
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_bit);
    ar& BOOST_SERIALIZATION_NVP(m_state);
    ar& BOOST_SERIALIZATION_NVP(m_on_time);
    ar& BOOST_SERIALIZATION_NVP(m_off_time);
    if (version >= 1) {
      ar& BOOST_SERIALIZATION_NVP(m_stateSel);
      ar& BOOST_SERIALIZATION_NVP(m_on_timeSel);
      ar& BOOST_SERIALIZATION_NVP(m_off_timeSel);
    } else {
      ApplySelectorRule(ar, m_stateSel, m_state);
      ApplySelectorRule(ar, m_on_timeSel, m_on_time);
      ApplySelectorRule(ar, m_off_timeSel, m_off_time);
    }
  }
};

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::io::BrinkOutputInfo)
BOOST_CLASS_VERSION(tavix::apl::io::BrinkOutputInfo, 1)

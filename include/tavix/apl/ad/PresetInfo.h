#pragma once

// Presets an analogue input channel to a value.

#include <string>

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {
namespace ad {

struct PresetInfo : ChInfo {
  IUMValue m_value{std::string("0")};
  int m_valueSel = 0;  // 0 number, 1 user memory, 2 user memory used indirectly

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      ApplySelectorRule(ar, m_valueSel, m_value);
  }
};

}  // namespace ad
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::ad::PresetInfo)
BOOST_CLASS_VERSION(tavix::apl::ad::PresetInfo, 1)

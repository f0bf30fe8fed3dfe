#pragma once

// Decision on the blink state of an output bit.

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace io {

struct BrinkStatusInfo : PartInfo {
  IniValue m_bit;
  IUMValue m_status{std::string("1")};
  int m_valueSel = 0;  // kind of m_status: 0 literal, 1 user memory, 2 indirect user memory

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_bit);
    ar& BOOST_SERIALIZATION_NVP(m_status);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      ApplySelectorRule(ar, m_valueSel, m_status);
  }
};

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::io::BrinkStatusInfo)
BOOST_CLASS_VERSION(tavix::apl::io::BrinkStatusInfo, 1)

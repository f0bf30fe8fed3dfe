#pragma once

// Decision on the state of an output bit.

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace io {

struct OutputBitInfo : PartInfo {
  IniValue m_bit;
  IUMValue m_output{std::string("1")};
  int m_valueSel = 0;  // kind of m_output: 0 literal, 1 user memory, 2 indirect user memory

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_bit);
    ar& BOOST_SERIALIZATION_NVP(m_output);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      ApplySelectorRule(ar, m_valueSel, m_output);
  }
};

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::io::OutputBitInfo)
BOOST_CLASS_VERSION(tavix::apl::io::OutputBitInfo, 1)

#pragma once

// Writes m_data to an output port.

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace io {

struct PortOutputInfo : PartInfo {
  IniValue m_port;
  IUMValue m_data{std::string("0")};
  int m_valueSel = 0;  // kind of m_data: 0 literal, 1 user memory, 2 indirect user memory

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_port);
    ar& BOOST_SERIALIZATION_NVP(m_data);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      ApplySelectorRule(ar, m_valueSel, m_data);
  }
};

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::io::PortOutputInfo)
BOOST_CLASS_VERSION(tavix::apl::io::PortOutputInfo, 1)

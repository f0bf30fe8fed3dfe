#pragma once

// Reads an input port into a user memory.

#include <string>

#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace io {

struct InputportGetInfo : PartInfo {
  IniValue m_port;
  IniValue m_um;  // receives the value read
  int m_sel = 0;  // addressing of m_um: 1 user memory, 2 indirect user memory, 3 touch-panel memory

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_port);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_sel);
  }
};

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::io::InputportGetInfo)
BOOST_CLASS_VERSION(tavix::apl::io::InputportGetInfo, 1)

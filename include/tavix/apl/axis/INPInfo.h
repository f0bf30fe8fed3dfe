#pragma once

// Branches on the INP input of an axis.

#include "tavix/apl/axis/SingleAxisInputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct INPInfo : SingleAxisInputInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisInputInfo);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::INPInfo)

#pragma once

// Branches on the state of the deviation-clear output of an axis.

#include "tavix/apl/axis/SingleAxisOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

struct DeviationClearInfo : SingleAxisOutputInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleAxisOutputInfo);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::DeviationClearInfo)

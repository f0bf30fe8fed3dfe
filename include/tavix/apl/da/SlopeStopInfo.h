#pragma once

// Stops the ramp of an analogue output channel.

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {
namespace da {

struct SlopeStopInfo : ChInfo {
  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ChInfo);
  }
};

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::da::SlopeStopInfo)

#pragma once

// Branches on the comparison of two texts.

#include "tavix/apl/string/TypeJudgeInfo.h"

namespace tavix {
namespace apl {
namespace string {

struct CheckStringInfo : TypeJudgeInfo {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(TypeJudgeInfo);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::CheckStringInfo)

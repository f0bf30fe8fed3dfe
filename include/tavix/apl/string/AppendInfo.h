#pragma once

// Appends two texts into a string memory.

#include "tavix/apl/string/Type0Info.h"

namespace tavix {
namespace apl {
namespace string {

struct AppendInfo : Type0Info {
  boost::shared_ptr<PartInfo> Clone() const override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(Type0Info);
  }
};

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::string::AppendInfo)

#pragma once

// Receives data from a serial channel into a string memory.

#include <string>

#include "tavix/apl/ValueGetMMInfo.h"

namespace tavix {
namespace apl {
namespace sci {

struct GetDataInfo : ValueGetMMInfo {
  IUMValue m_um{std::string("0")};  // number of data to take
  int m_umsel = 0;                  // 0 number, 1 user memory, 2 indirect
  int m_len = 0;                    // kept and archived only

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetMMInfo);
    ar& BOOST_SERIALIZATION_NVP(m_um);
    ar& BOOST_SERIALIZATION_NVP(m_umsel);
    ar& BOOST_SERIALIZATION_NVP(m_len);
  }
};

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::sci::GetDataInfo)

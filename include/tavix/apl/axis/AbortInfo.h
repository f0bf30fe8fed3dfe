#pragma once

// Stops several axes.

#include <string>
#include <vector>

#include "tavix/apl/axis/MultiAxisInfo.h"
#include "tavix/apl/axis/detail/SingleInMulti.h"

namespace tavix {
namespace apl {
namespace axis {

struct AbortInfo : MultiAxisInfo {
  // One axis of the part. The acceleration fields are not edited and keep their defaults.
  struct Single : detail::SingleInMulti {
    bool m_stop_kind = false;                 // false deceleration stop, true immediate stop
    bool m_accel_set_mode = false;            // m_accel_rate is false a time, true a rate
    IUMValue m_accel_rate{std::string("0")};  // deceleration time or rate
    int m_accel_rateSel = 0;                  // 0 literal, 1 user memory, 2 user memory used indirectly

    void OnEditInput(const EditInputArg& arg);
    bool operator!=(const Single& other) const;

   private:
    friend class boost::serialization::access;
    // The selector is not stored: after every load and every save it is set from m_accel_rate.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(SingleInMulti);
      ar& BOOST_SERIALIZATION_NVP(m_stop_kind);
      ar& BOOST_SERIALIZATION_NVP(m_accel_set_mode);
      ar& BOOST_SERIALIZATION_NVP(m_accel_rate);
      if (m_accel_rate.m_is_um)
        m_accel_rateSel = 1;
    }
  };

  std::vector<Single> m_singles;
  // The record at m_active_single_index; null when the index designates no record.
  const Single* GetActiveSingle() const { return ActiveSingleOf(m_singles); }
  Single* GetActiveSingle() { return ActiveSingleOf(m_singles); }

  boost::shared_ptr<PartInfo> Clone() const override;
  void OnEditInput(const EditInputArg& arg) override;

 private:
  friend class boost::serialization::access;
  // The same elements in every class version.
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(MultiAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_singles);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::AbortInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::AbortInfo, 1)

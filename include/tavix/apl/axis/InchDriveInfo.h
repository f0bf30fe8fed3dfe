#pragma once

// Moves several axes each by a distance.

#include <string>
#include <vector>

#include "tavix/apl/axis/MultiAxisInfo.h"
#include "tavix/apl/axis/detail/AccelSingleInMulti.h"

namespace tavix {
namespace apl {
namespace axis {

struct InchDriveInfo : MultiAxisInfo {
  // One axis of the part. Selectors: 0 literal, 1 user memory, 2 user memory used indirectly.
  struct Single : detail::AccelSingleInMulti {
    IUMValue m_distance{std::string("0")};  // distance of the move
    int m_dirSel = 0;                       // kind of m_distance
    IUMValue m_speed{std::string("0")};     // speed
    int m_speedSel = 0;
    IUMValue m_initSpeed{std::string("0")};  // start speed
    int m_initSpeedSel = 0;

    void OnEditInput(const EditInputArg& arg);
    bool operator!=(const Single& other) const;

   private:
    friend class boost::serialization::access;
    // The three values precede their three selectors, which version 2 added.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version) {
      ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(AccelSingleInMulti);
      ar& BOOST_SERIALIZATION_NVP(m_distance);
      ar& BOOST_SERIALIZATION_NVP(m_initSpeed);
      ar& BOOST_SERIALIZATION_NVP(m_speed);
      if (version >= 2) {
        ar& BOOST_SERIALIZATION_NVP(m_dirSel);
        ar& BOOST_SERIALIZATION_NVP(m_speedSel);
        ar& BOOST_SERIALIZATION_NVP(m_initSpeedSel);
      } else {
        ApplySelectorRule(ar, m_dirSel, m_distance);
        ApplySelectorRule(ar, m_speedSel, m_speed);
        ApplySelectorRule(ar, m_initSpeedSel, m_initSpeed);
      }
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
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(MultiAxisInfo);
    ar& BOOST_SERIALIZATION_NVP(m_singles);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::apl::axis::InchDriveInfo)
BOOST_CLASS_VERSION(tavix::apl::axis::InchDriveInfo::Single, 2)

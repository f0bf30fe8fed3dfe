#pragma once

// A part that drives or stops several axes, one record per axis.

#include <cstddef>
#include <string>
#include <vector>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace axis {

struct MultiAxisInfo : PartInfo {
  // Index into the derived class's m_singles of the record being edited; -1 none. A loaded file may
  // hold any number here, so read it through the derived class's GetActiveSingle.
  int m_active_single_index = -1;

  ~MultiAxisInfo() override;

  // The first record whose axis value is the given name; null when none is.
  template <class S>
  static S* Find(const std::string& axis, std::vector<S>& singles) {
    for (S& single : singles)
      if (single.m_axis.GetValue() == axis)
        return &single;
    return nullptr;
  }

 protected:
  // The record of singles at m_active_single_index; null when the index designates no record.
  template <class S>
  S* ActiveSingleOf(std::vector<S>& singles) const {
    if (m_active_single_index < 0 || static_cast<std::size_t>(m_active_single_index) >= singles.size())
      return nullptr;
    return &singles[static_cast<std::size_t>(m_active_single_index)];
  }
  template <class S>
  const S* ActiveSingleOf(const std::vector<S>& singles) const {
    return ActiveSingleOf(const_cast<std::vector<S>&>(singles));
  }

  // Renames the records' entries and drops every record whose axis value became empty; dropping one
  // clears the active index.
  template <class S>
  void OnEditInputImpl(const EditInputArg& arg, std::vector<S>& singles) {
    for (typename std::vector<S>::iterator it = singles.begin(); it != singles.end();) {
      it->OnEditInput(arg);
      if (!it->IsValid()) {
        it = singles.erase(it);
        m_active_single_index = -1;
      } else {
        ++it;
      }
    }
  }

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_active_single_index);
  }
};

}  // namespace axis
}  // namespace apl
}  // namespace tavix

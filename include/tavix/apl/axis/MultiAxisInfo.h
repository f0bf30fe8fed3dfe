#pragma once

// A part that drives or stops several axes, one record per axis.

#include <string>
#include <vector>

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/collections_save_imp.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace apl {
namespace axis {

struct MultiAxisInfo : PartInfo {
  // Index into the derived class's m_singles of the record being edited; -1 none. A loaded file may
  // hold any number here: check it against m_singles before use.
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

namespace detail {

// The record vectors in the library's own vector form ("count", "item_version", one "item" per record).
// Loading takes the records one by one instead of allocating the stored count up front, so a count that
// the file does not back with records fails at the first missing record.
template <class Archive, class S>
void LoadSingles(Archive& ar, std::vector<S>& singles) {
  boost::serialization::collection_size_type count;
  ar >> BOOST_SERIALIZATION_NVP(count);
  boost::serialization::item_version_type item_version(0);
  if (boost::serialization::library_version_type(3) < ar.get_library_version())
    ar >> BOOST_SERIALIZATION_NVP(item_version);
  std::vector<S> loaded;
  for (std::size_t i = 0; i < count; ++i) {
    S single;
    ar >> boost::serialization::make_nvp("item", single);
    loaded.push_back(single);
    ar.reset_object_address(&loaded.back(), &single);
  }
  singles.swap(loaded);
}

template <class Archive, class S>
void SerializeSingles(Archive& ar, std::vector<S>& singles) {
  if constexpr (Archive::is_saving::value)
    boost::serialization::stl::save_collection(ar, singles);
  else
    LoadSingles(ar, singles);
}

}  // namespace detail
}  // namespace axis
}  // namespace apl
}  // namespace tavix

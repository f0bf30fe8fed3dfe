#pragma once

// Archive form of part-information records. Every header that declares record classes includes this
// one; it brings PartInfo::serialize and the helpers the records' serialize functions use:
//
//   template <class Archive>
//   void serialize(Archive& ar, const unsigned int version) {
//     ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);   // element named after the direct base
//     ar& BOOST_SERIALIZATION_NVP(m_output);
//     if (version >= 1)
//       ar& BOOST_SERIALIZATION_NVP(m_valueSel);
//     else
//       ApplySelectorRule(ar, m_valueSel, m_output);        // absent selector of a value record
//   }
//
// Keys and versions: TAVIX_APL_EXPORT_KEY(qualified class) and BOOST_CLASS_VERSION in the header, and
// TAVIX_APL_EXPORT_IMPLEMENT(qualified class) in the class's source file after including
// "tavix/apl/PartInfoArchives.h".

#include <string>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include "tavix/apl/PartInfo.h"

namespace tavix {
namespace apl {

// Thrown when a loaded archive holds a value that the record cannot take (an enumeration out of range).
[[noreturn]] void ThrowBadArchiveValue(const char* element, int value);

// An enumeration stored as an int; on loading the value must pass is_valid.
template <class Archive, class Enum>
void SerializeEnum(Archive& ar, const char* element, Enum& value, bool (*is_valid)(int)) {
  int stored = static_cast<int>(value);
  ar& boost::serialization::make_nvp(element, stored);
  if (Archive::is_loading::value) {
    if (!is_valid(stored))
      ThrowBadArchiveValue(element, stored);
    value = static_cast<Enum>(stored);
  }
}

// The rule for a selector that an older class version did not store: it becomes 1 when its value
// record is a memory reference and otherwise keeps its constructor value. Nothing on saving.
template <class Archive>
void ApplySelectorRule(Archive&, int& selector, const IUMValue& value) {
  if (Archive::is_loading::value && value.m_is_um)
    selector = 1;
}

template <class Archive>
void ApplySelectorRule(Archive&, int& selector, const IMMValue& value) {
  if (Archive::is_loading::value && value.m_is_mm)
    selector = 1;
}

template <class Archive>
void PartInfo::serialize(Archive& ar, const unsigned int) {
  SerializeEnum(ar, "m_ptype", m_ptype, &IsStoredPartType);
  SerializeEnum(ar, "m_ctype", m_ctype, &IsStoredCategoryType);
  SerializeEnum(ar, "m_itype", m_itype, &IsStoredImageType);
  ar& BOOST_SERIALIZATION_NVP(m_tag);
  ar& BOOST_SERIALIZATION_NVP(m_comment);
}

}  // namespace apl
}  // namespace tavix

// Registers a record class under its fully qualified name.
#define TAVIX_APL_EXPORT_KEY(T) BOOST_CLASS_EXPORT_KEY2(T, #T)
#define TAVIX_APL_EXPORT_IMPLEMENT(T) BOOST_CLASS_EXPORT_IMPLEMENT(T)

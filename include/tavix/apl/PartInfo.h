#pragma once

// Abstract base of every part-information record.

#include <string>
#include <typeinfo>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartType.h"
#include "tavix/apl/Value.h"
#include "tavix/base/Exception.h"

namespace boost {
namespace serialization {
class access;
}
}  // namespace boost

namespace tavix {
namespace apl {

struct PartInfo {
  // Step numbers filled by the controller program output; copied with the record, never stored.
  struct ExportData {
    int m_step_id = -1;
    int m_next_t = -1;
    int m_next_f = -1;
  };

  // One change of the input names.
  struct EditInputArg {
    std::string m_section;
    std::string m_key;
    std::string m_new_key;  // empty: the key stays
    std::string m_old_value;
    std::string m_new_value;
  };

  struct RemoveDocumentArg {
    std::string m_name;
  };

  struct RenameDocumentArg {
    std::string m_old_name;
    std::string m_new_name;
  };

  PartType::Value m_ptype = PartType::PT_UNKNOWN;
  CategoryType::Value m_ctype = CategoryType::CT_UNKNOWN;
  ImageType::Value m_itype = ImageType::IT_UNKNOWN;
  std::string m_tag;
  std::string m_comment;
  ExportData m_export_data;

  PartInfo() = default;
  PartInfo(const PartInfo&) = default;
  PartInfo& operator=(const PartInfo&) = default;
  virtual ~PartInfo() = default;

  virtual void OnEditInput(const EditInputArg&) {}
  virtual void OnRemoveDocument(const RemoveDocumentArg&) {}
  virtual void OnRenameDocument(const RenameDocumentArg&) {}
  virtual boost::shared_ptr<PartInfo> Clone() const = 0;

  // Renames an entry that matches the argument's section and key (exactly, case-sensitively).
  static void ReplaceValue(const EditInputArg& arg, IniValue& value);
  // The value records' entries are renamed whether or not they are in use.
  static void ReplaceValue(const EditInputArg& arg, IUMValue& value);
  static void ReplaceValue(const EditInputArg& arg, IMMValue& value);

  // Memory number of a key "um%05dName" / "usm%05dName" as "[%07d]"; 0 for a malformed key.
  static std::string PickoutUmNo(std::string key);
  static std::string PickoutUsmNo(std::string key);

  // A copy of this record, which must be exactly a T.
  template <class T>
  boost::shared_ptr<PartInfo> CloneImpl() const {
    if (typeid(T) != typeid(*this))
      throw tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ typeid( T ) == typeid( *this ) ]",
                                   "tavix/apl/PartInfo.h", 115);
    const T* this_ptr = dynamic_cast<const T*>(this);
    if (!this_ptr)
      throw tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ this_ptr ]",
                                   "tavix/apl/PartInfo.h", 118);
    // Copied in place, in one allocation with its count.
    return boost::make_shared<T>(*this_ptr);
  }

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int version);
};

}  // namespace apl
}  // namespace tavix

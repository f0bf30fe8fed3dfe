#pragma once

// The XML input archive for everything read from outside (design files, settings, indexes).
//
// It reads what boost::archive::xml_iarchive reads, and refuses with an archive_exception what would
// make the library read out of bounds or mistake one object for another:
// - the header's signature must be the archive's own and its version must fit;
// - a closing tag is compared with the expected element name within bounds;
// - a pointer's class id must name a class known at that point or the next new one, a new class
//   must not be known already and must be loadable through a pointer;
// - a pointer that refers to an object loaded before must name that object's class, and the object
//   must have been loaded through a pointer;
// - a pointer whose load fails keeps its earlier value, and the half-made object is destroyed instead
//   of leaking, as is an object loaded through a shared pointer whose closing tag is malformed or that
//   is of another class than the pointer's (an object that a shared pointer inside it refers back to
//   is owned by the shared-pointer helper, which destroys it with the archive); the count of the older
//   shared-pointer layout must be a count that refers to an object loaded before, and such counts own nothing
//   (see load below);
// - a collection's element count must fit in the input that is left (every element takes at least a few
//   bytes), since the library reserves room for that many elements before reading one;
// - a malformed trailer after the content does not end the process (the library's destructor would).
// It mirrors the library's class and object registries for this. Classes loaded through pointers
// must be exported after this header is included.

#include <istream>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/nvp.hpp>
// The older shared-pointer layout's types; this order is the one every translation unit must use.
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/shared_ptr_132.hpp>
#include <boost/static_assert.hpp>

namespace tavix {
namespace base {

class XmlIArchive : public boost::archive::xml_iarchive_impl<XmlIArchive> {
 public:
  explicit XmlIArchive(std::istream& is, unsigned int flags = 0);
  ~XmlIArchive() override;

  // These hide the library's own, which the serializers call through the archive type.
  void load_object(void* t, const boost::archive::detail::basic_iserializer& bis);
  const boost::archive::detail::basic_pointer_iserializer* load_pointer(
      void*& t, const boost::archive::detail::basic_pointer_iserializer* bpis,
      const boost::archive::detail::basic_pointer_iserializer* (*finder)(
          const boost::serialization::extended_type_info&));
  void register_basic_serializer(const boost::archive::detail::basic_iserializer& bis);

  // Loads the pointer element name into t, as an element of it would be loaded; loaded becomes true
  // once t holds an object of T (before the closing tag is read), so a caller can own what a failure
  // after that would otherwise lose.
  template <class T>
  void LoadPointerElement(const char* name, T*& t, bool& loaded) {
    load_start(name);
    try {
      boost::archive::load(*this, t);
    } catch (...) {
      // The library refuses an object of a class that is no T only after making it.
      DestroyIfMadeAt(t);
      throw;
    }
    loaded = true;
    load_end(name);
  }

  // Takes the count object out of a count of the older shared-pointer layout; the archive deletes it
  // when it ends. The count never owns the object it counts.
  void KeepOldCount(boost_132::detail::shared_count& count);

  // The shared-pointer helper owns the object at address (its most derived object) from now on: when
  // that object is still being loaded (a reference back to it from inside), a failure leaves it to the
  // helper, which destroys it with the archive.
  void NoteShared(const void* address);

 protected:
  friend class boost::archive::detail::interface_iarchive<XmlIArchive>;
  friend class boost::archive::basic_xml_iarchive<XmlIArchive>;
  friend class boost::archive::load_access;

  void load_start(const char* name);
  void load_end(const char* name);

  using boost::archive::xml_iarchive_impl<XmlIArchive>::load_override;
  void load_override(const boost::serialization::nvp<boost::serialization::collection_size_type>& t);
  void load_override(boost::archive::class_id_type& t);
  void load_override(boost::archive::class_name_type& t);
  void load_override(boost::archive::object_id_type& t);

 private:
  struct TypeLess {
    bool operator()(const boost::serialization::extended_type_info* a,
                    const boost::serialization::extended_type_info* b) const {
      return *a < *b;
    }
  };
  // What the attributes read next belong to.
  struct Expect {
    enum Kind { kNothing, kObjectId, kPointerClassId, kPointerClassName, kPointerObjectId } kind = kNothing;
    int class_id = -1;
    const boost::archive::detail::basic_pointer_iserializer* bpis = nullptr;
  };
  struct Object {
    int class_id;
    bool through_pointer;
  };
  // A pointer being loaded: the new object whose body began to load, and its index in m_objects.
  struct PendingPointer {
    void* body;
    const boost::archive::detail::basic_iserializer* bis;
    std::size_t object;
    const char* element;  // the pointer's element name
    bool shared;          // a shared pointer took the body while it loaded
  };

  // Destroys the object that the last pointer load made, when it is the one at address (and not yet
  // handed out); later references to it are refused.
  void DestroyIfMadeAt(const void* address);
  // Destroys a new object of a pointer load unless a shared pointer owns it; later references to it
  // are refused.
  void Destroy(const PendingPointer& made);
  void ReadHeader();
  int Register(const boost::serialization::extended_type_info& type);
  [[noreturn]] static void Refuse(boost::archive::archive_exception::exception_code code);

  bool m_check_tags;
  bool m_header;
  unsigned int m_depth = 0;
  const char* m_element = nullptr;  // the element started last
  std::map<const boost::serialization::extended_type_info*, int, TypeLess> m_class_ids;
  // The ids of m_class_ids by the address of the type's record, found without comparing keys.
  std::unordered_map<const boost::serialization::extended_type_info*, int> m_class_ids_by_address;
  std::vector<Object> m_objects;
  std::vector<PendingPointer> m_pointers;
  PendingPointer m_made{nullptr, nullptr, 0, nullptr,
                        false};  // the new object of the last pointer load that succeeded
  bool m_end_known = false;      // m_end is the input's size, measured once when a collection is read
  std::istream::pos_type m_end = std::istream::pos_type(-1);
  Expect m_expect;
  std::set<boost_132::detail::sp_counted_base*> m_old_counts;
};

}  // namespace base
}  // namespace tavix

BOOST_SERIALIZATION_REGISTER_ARCHIVE(tavix::base::XmlIArchive)

namespace boost {
namespace serialization {

// Tells the archive that the shared-pointer helper owns the object r points to (at its most derived
// address).
template <class T>
void NoteHelperOwns(tavix::base::XmlIArchive& ar, T* r) {
  if constexpr (std::is_polymorphic<T>::value)
    ar.NoteShared(dynamic_cast<const void*>(r));
  else
    ar.NoteShared(r);
}

// Shared pointers read through this archive are owned the current way whatever their layout: in the
// older one (class version 0) the library would take ownership from the counts in the file, which a
// file can make share or free one object twice.
template <class T>
void load(tavix::base::XmlIArchive& ar, boost::shared_ptr<T>& t, const unsigned int file_version) {
  BOOST_STATIC_ASSERT((tracking_level<T>::value != track_never));
  T* r = nullptr;
  bool loaded = false;  // r holds an object of T
  shared_ptr_helper<boost::shared_ptr>& h =
      ar.template get_helper<shared_ptr_helper<boost::shared_ptr> >(shared_ptr_helper_id);
  try {
    if (file_version < 1) {
      ar.register_type(static_cast<boost_132::detail::sp_counted_base_impl<T*, null_deleter>*>(nullptr));
      ar.LoadPointerElement("px", r, loaded);
      boost_132::detail::shared_count count;
      try {
        ar >> make_nvp("pn", count);
      } catch (...) {
        ar.KeepOldCount(count);  // it may not have counted itself yet
        throw;
      }
      ar.KeepOldCount(count);
    } else {
      ar.LoadPointerElement("px", r, loaded);
    }
  } catch (...) {
    // The object was loaded completely and then a closing tag (or the older layout's count) failed:
    // nothing would own it. The helper takes it as it takes every object it hands out, so it is
    // destroyed with the archive (once, also when an earlier pointer shares it); t keeps its value.
    // When r refers back to an object still being loaded around it, that load's failure must then
    // leave the object to the helper too.
    if (loaded && r) {
      try {
        boost::shared_ptr<T> unowned;
        h.reset(unowned, r);
        NoteHelperOwns(ar, r);
      } catch (...) {
      }
    }
    throw;
  }
  h.reset(t, r);
  if (r)
    NoteHelperOwns(ar, r);
}

}  // namespace serialization
}  // namespace boost

#include "tavix/base/XmlIArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/core/uncaught_exceptions.hpp>
#include <boost/serialization/shared_ptr_132.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/void_cast.hpp>

#include <cstring>
#include <sstream>
#include <string>

// The archive's implementation, instantiated for this archive type.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/xml_iarchive_impl.ipp>

namespace boost {
namespace archive {

template class detail::archive_serializer_map<tavix::base::XmlIArchive>;
template class basic_xml_iarchive<tavix::base::XmlIArchive>;
template class xml_iarchive_impl<tavix::base::XmlIArchive>;

}  // namespace archive
}  // namespace boost

namespace tavix {
namespace base {

using boost::archive::archive_exception;
using boost::archive::detail::basic_iarchive;
using boost::archive::detail::basic_iserializer;
using boost::archive::detail::basic_pointer_iserializer;
using boost::serialization::extended_type_info;
typedef boost::archive::basic_xml_iarchive<XmlIArchive> XmlBase;
typedef boost::archive::xml_iarchive_impl<XmlIArchive> XmlImpl;

// The library's tag check is switched off; load_end does it instead. The header is read here and the
// trailer in the destructor: the library's destructor would read it itself and end the process when
// it is malformed.
XmlIArchive::XmlIArchive(std::istream& is, unsigned int flags)
    : XmlImpl(is, flags | boost::archive::no_xml_tag_checking | boost::archive::no_header),
      m_check_tags(0 == (flags & boost::archive::no_xml_tag_checking)),
      m_header(0 == (flags & boost::archive::no_header)) {
  if (m_header)
    ReadHeader();
}

// The library's own header check compares the signature over the length found in the file, past the
// end of the expected one, and takes a version that does not fit its type; both are checked here
// before the header is handed to it.
void XmlIArchive::ReadHeader() {
  const std::string tag = "<boost_serialization";
  const std::string::size_type max_header = 4096;
  std::string header;
  std::string::size_type tag_at = std::string::npos;
  char c;
  while (header.size() < max_header && is.get(c)) {
    header += c;
    if (tag_at == std::string::npos) {
      if (header.size() >= tag.size() && 0 == header.compare(header.size() - tag.size(), tag.size(), tag))
        tag_at = header.size() - tag.size();
    } else if (c == '>') {
      break;
    }
  }
  if (tag_at == std::string::npos || header.back() != '>')
    boost::serialization::throw_exception(boost::archive::xml_archive_exception(
        boost::archive::xml_archive_exception::xml_archive_parsing_error));
  const std::string start = header.substr(tag_at);
  const auto attribute = [&start](const char* name) {
    const std::string key = std::string(" ") + name + "=\"";
    const std::string::size_type begin = start.find(key);
    if (begin == std::string::npos)
      return std::string();
    const std::string::size_type end = start.find('"', begin + key.size());
    return end == std::string::npos ? std::string()
                                    : start.substr(begin + key.size(), end - begin - key.size());
  };
  if (attribute("signature") != boost::archive::BOOST_ARCHIVE_SIGNATURE())
    Refuse(archive_exception::invalid_signature);
  const std::string version = attribute("version");
  if (version.empty() || version.size() > 5 || version.find_first_not_of("0123456789") != std::string::npos ||
      std::stoul(version) > 0xFFFF)
    Refuse(archive_exception::unsupported_version);
  std::istringstream copy(header);
  gimpl->init(copy);
  set_library_version(boost::serialization::library_version_type(gimpl->rv.version));
}

void XmlIArchive::KeepOldCount(boost_132::detail::shared_count& count) {
  if (count.pi_)
    m_old_counts.insert(count.pi_);
  count.pi_ = nullptr;
}

// What was loaded stays loaded when only the trailer is broken.
XmlIArchive::~XmlIArchive() {
  for (boost_132::detail::sp_counted_base* count : m_old_counts)
    delete count;
  if (!m_header || boost::core::uncaught_exceptions() > 0)
    return;
  try {
    gimpl->windup(is);
  } catch (...) {
  }
}

void XmlIArchive::Refuse(archive_exception::exception_code code) {
  boost::serialization::throw_exception(archive_exception(code));
}

int XmlIArchive::Register(const extended_type_info& type) {
  const auto cached = m_class_ids_by_address.find(&type);
  if (cached != m_class_ids_by_address.end())
    return cached->second;
  const auto found = m_class_ids.find(&type);
  const int id = found != m_class_ids.end() ? found->second : static_cast<int>(m_class_ids.size());
  if (found == m_class_ids.end())
    m_class_ids.emplace(&type, id);
  m_class_ids_by_address.emplace(&type, id);
  return id;
}

void XmlIArchive::load_start(const char* name) {
  XmlBase::load_start(name);
  if (!name)
    return;
  ++m_depth;
  m_element = name;
  // The outermost element is not checked, as in the library.
  if (m_check_tags && m_depth > 1 && gimpl->rv.object_name != name)
    boost::serialization::throw_exception(boost::archive::xml_archive_exception(
        boost::archive::xml_archive_exception::xml_archive_tag_mismatch, name));
}

void XmlIArchive::load_end(const char* name) {
  // Reads the closing tag (and throws when there is none).
  XmlBase::load_end(name);
  if (!name)
    return;
  // The outermost element is not checked, as in the library.
  if (0 == --m_depth)
    return;
  if (m_check_tags && gimpl->rv.object_name != name)
    boost::serialization::throw_exception(boost::archive::xml_archive_exception(
        boost::archive::xml_archive_exception::xml_archive_tag_mismatch, name));
}

// The library registers an object's class when it starts loading it (the body of an object loaded
// through a pointer is registered already) and, when the class is tracked, reads its object id next.
void XmlIArchive::load_object(void* t, const basic_iserializer& bis) {
  // The first object loaded while a pointer is being loaded is the pointer's new object itself.
  if (!m_pointers.empty() && !m_pointers.back().body) {
    m_pointers.back().body = t;
    m_pointers.back().bis = &bis;
  }
  Expect expect;
  expect.kind = Expect::kObjectId;
  expect.class_id = Register(bis.get_eti());
  m_expect = expect;
  basic_iarchive::load_object(t, bis);
  m_expect = Expect();
}

// The library reads the class id, for a new class of a polymorphic or abstract static type its name,
// and, when the class is tracked, the object id, before anything nested.
const basic_pointer_iserializer* XmlIArchive::load_pointer(
    void*& t, const basic_pointer_iserializer* bpis,
    const basic_pointer_iserializer* (*finder)(const extended_type_info&)) {
  Expect expect;
  expect.kind = Expect::kPointerClassId;
  expect.bpis = bpis;
  m_expect = expect;
  void* const before = t;
  const char* const element = m_element;
  m_pointers.push_back(PendingPointer{nullptr, nullptr, m_objects.size(), element, false});
  m_made = PendingPointer{nullptr, nullptr, 0, nullptr, false};
  try {
    const basic_pointer_iserializer* result;
    try {
      result = basic_iarchive::load_pointer(t, bpis, finder);
    } catch (...) {
      // The library makes the new object on the heap and forgets it when its load throws. Once its
      // body began to load it is constructed: it is destroyed unless a shared pointer inside it took
      // it already (the helper then destroys it with the archive), and a later reference to its object
      // id is refused.
      // Before that (its construction read something that failed, as the older shared-pointer
      // layout's count does) it is raw memory from the global operator new, which no class of ours
      // replaces: it is freed.
      const PendingPointer pending = m_pointers.back();
      m_pointers.pop_back();
      if (t && t != before) {
        if (!pending.body) {
          if (pending.object < m_objects.size())
            m_objects[pending.object].through_pointer = false;
          ::operator delete(t);
        } else if (pending.body == t) {
          Destroy(pending);
        }
      }
      throw;
    }
    const PendingPointer loaded = m_pointers.back();
    m_pointers.pop_back();
    m_expect = Expect();
    // The count of the older shared-pointer layout ("pi") refers to the object loaded just before it
    // ("ptr"); a new object there would be owned by nothing.
    if (loaded.body && element && 0 == std::strcmp(element, "ptr") && !m_pointers.empty() &&
        m_pointers.back().element && 0 == std::strcmp(m_pointers.back().element, "pi")) {
      Destroy(loaded);
      t = before;
      Refuse(archive_exception::pointer_conflict);
    }
    // The caller turns an object of another class into its static type and throws when it cannot; the
    // count of the older shared-pointer layout ("pi") keeps the unconverted address in a member whose
    // destructor uses it. Its static type is known, so the conversion is tried here first.
    if (!bpis && result && t && element && 0 == std::strcmp(element, "pi")) {
      typedef boost::serialization::type_info_implementation<boost_132::detail::sp_counted_base>::type
          Counted;
      if (!boost::serialization::void_upcast(
              result->get_eti(), boost::serialization::singleton<Counted>::get_const_instance(), t)) {
        if (loaded.body && loaded.body == t)  // made here: nothing else refers to it yet
          Destroy(loaded);
        t = before;
        Refuse(archive_exception::unregistered_cast);
      }
    }
    if (loaded.body && loaded.body == t)
      m_made = loaded;
    return result;
  } catch (...) {
    // The library may already have stored a half-made object in the caller's pointer, which the
    // caller's destructors would then use.
    t = before;
    m_expect = Expect();
    throw;
  }
}

void XmlIArchive::NoteShared(const void* address) {
  for (PendingPointer& pending : m_pointers)
    if (pending.body == address)
      pending.shared = true;
}

void XmlIArchive::DestroyIfMadeAt(const void* address) {
  const PendingPointer made = m_made;
  m_made = PendingPointer{nullptr, nullptr, 0, nullptr, false};
  if (made.body && made.body == address)
    Destroy(made);
}

void XmlIArchive::Destroy(const PendingPointer& made) {
  if (made.object < m_objects.size())
    m_objects[made.object].through_pointer = false;
  if (made.shared)
    return;
  // The library constructs a count of the older shared-pointer layout as another class than the one
  // registered for it (with a null deleter of its own); it is deleted through its base, whose
  // destructor is virtual.
  typedef boost::serialization::type_info_implementation<boost_132::detail::sp_counted_base>::type Counted;
  if (void* const count = const_cast<void*>(boost::serialization::void_upcast(
          made.bis->get_eti(), boost::serialization::singleton<Counted>::get_const_instance(), made.body))) {
    delete static_cast<boost_132::detail::sp_counted_base*>(count);
    return;
  }
  made.bis->destroy(made.body);
}

void XmlIArchive::register_basic_serializer(const basic_iserializer& bis) {
  Register(bis.get_eti());
  basic_iarchive::register_basic_serializer(bis);
}

// An element of a collection takes at least "<a/>" in the input.
void XmlIArchive::load_override(
    const boost::serialization::nvp<boost::serialization::collection_size_type>& t) {
  XmlImpl::load_override(t);
  const std::size_t count = t.value();
  const std::istream::pos_type unknown(-1);
  const std::istream::pos_type here = is.tellg();
  if (here == unknown)
    return;
  if (!m_end_known) {
    m_end_known = true;
    is.seekg(0, std::ios::end);
    m_end = is.tellg();
    is.seekg(here);
    if (!is)
      m_end = unknown;
  }
  if (m_end == unknown)
    return;
  const std::size_t left = static_cast<std::size_t>(m_end - here);
  if (count > left / 4)
    Refuse(archive_exception::array_size_too_short);
}

void XmlIArchive::load_override(boost::archive::class_id_type& t) {
  XmlBase::load_override(t);
  if (m_expect.kind != Expect::kPointerClassId)
    return;
  const int id = t;
  if (id == BOOST_SERIALIZATION_NULL_POINTER_TAG) {
    m_expect = Expect();
    return;
  }
  const int known = static_cast<int>(m_class_ids.size());
  if (id < 0 || id > known)
    Refuse(archive_exception::unregistered_class);
  m_expect.class_id = id;
  m_expect.kind = Expect::kPointerObjectId;
  if (id < known)
    return;
  const basic_pointer_iserializer* bpis = m_expect.bpis;
  if (!bpis || bpis->get_basic_serializer().is_polymorphic()) {
    m_expect.kind = Expect::kPointerClassName;
    return;
  }
  const extended_type_info& type = bpis->get_basic_serializer().get_eti();
  if (m_class_ids.count(&type))
    Refuse(archive_exception::unregistered_class);
  Register(type);
}

void XmlIArchive::load_override(boost::archive::class_name_type& t) {
  XmlImpl::load_override(t);
  if (m_expect.kind != Expect::kPointerClassName)
    return;
  m_expect.kind = Expect::kPointerObjectId;
  const extended_type_info* type = extended_type_info::find(t);
  if (!type)
    return;  // refused by the library
  if (m_class_ids.count(type) || !boost::archive::detail::archive_serializer_map<XmlIArchive>::find(*type))
    Refuse(archive_exception::unregistered_class);
  Register(*type);
}

void XmlIArchive::load_override(boost::archive::object_id_type& t) {
  XmlBase::load_override(t);
  // Only the first object id after a load began belongs to it.
  const Expect expect = m_expect;
  m_expect = Expect();
  const unsigned int id = t;
  const bool known = id < m_objects.size();
  if (expect.kind == Expect::kObjectId) {
    if (!known)
      m_objects.push_back(Object{expect.class_id, false});
  } else if (expect.kind == Expect::kPointerObjectId) {
    if (!known) {
      m_objects.push_back(Object{expect.class_id, true});
      return;
    }
    const Object& object = m_objects[id];
    if (!object.through_pointer || object.class_id != expect.class_id)
      Refuse(archive_exception::pointer_conflict);
  }
}

}  // namespace base
}  // namespace tavix

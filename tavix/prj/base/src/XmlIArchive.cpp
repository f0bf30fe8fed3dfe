#include "tavix/base/XmlIArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>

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

// The library's tag check is switched off; load_end does it instead.
XmlIArchive::XmlIArchive(std::istream& is, unsigned int flags)
    : boost::archive::xml_iarchive_impl<XmlIArchive>(is, flags | boost::archive::no_xml_tag_checking),
      m_check_tags(0 == (flags & boost::archive::no_xml_tag_checking)) {
  if (0 == (flags & boost::archive::no_header))
    init();
}

XmlIArchive::~XmlIArchive() = default;

void XmlIArchive::load_start(const char* name) {
  basic_xml_iarchive<XmlIArchive>::load_start(name);
  if (name)
    ++m_depth;
}

void XmlIArchive::load_end(const char* name) {
  // Reads the closing tag (and throws when there is none).
  basic_xml_iarchive<XmlIArchive>::load_end(name);
  if (!name)
    return;
  // The outermost element is not checked, as in the library.
  if (0 == --m_depth)
    return;
  if (m_check_tags && gimpl->rv.object_name != name)
    boost::serialization::throw_exception(boost::archive::xml_archive_exception(
        boost::archive::xml_archive_exception::xml_archive_tag_mismatch, name));
}

}  // namespace base
}  // namespace tavix

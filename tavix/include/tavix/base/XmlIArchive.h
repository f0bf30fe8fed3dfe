#pragma once

// The XML input archive for everything read from outside (design files, settings, indexes).
//
// It reads what boost::archive::xml_iarchive reads, but compares each closing tag with the expected
// element name within bounds: the library's own check reads past the expected name when the file's
// tag is longer. Classes loaded through pointers must be exported after this header is included.

#include <istream>

#include <boost/archive/xml_iarchive.hpp>

namespace tavix {
namespace base {

class XmlIArchive : public boost::archive::xml_iarchive_impl<XmlIArchive> {
 public:
  explicit XmlIArchive(std::istream& is, unsigned int flags = 0);
  ~XmlIArchive() override;

 protected:
  friend class boost::archive::detail::interface_iarchive<XmlIArchive>;
  friend class boost::archive::basic_xml_iarchive<XmlIArchive>;
  friend class boost::archive::load_access;

  void load_start(const char* name);
  void load_end(const char* name);

 private:
  bool m_check_tags;
  unsigned int m_depth = 0;
};

}  // namespace base
}  // namespace tavix

BOOST_SERIALIZATION_REGISTER_ARCHIVE(tavix::base::XmlIArchive)

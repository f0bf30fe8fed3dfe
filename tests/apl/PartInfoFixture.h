#pragma once

// Saving and loading part-information records as a design file stores them (a shared pointer in an
// XML archive), golden element fragments, and edits that turn a saved archive into an older one.

#include <sstream>
#include <string>

#include <boost/shared_ptr.hpp>

#include "fixtures/XmlTree.h"
#include "tavix/apl/PartInfoArchives.h"
#include "tavix/apl/PartInfoSerialization.h"

namespace tavix {
namespace test {

inline std::string SaveInfo(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("info", info);
  }
  return out.str();
}

// Loads through the checked input archive; throws what the archive or the records throw.
inline boost::shared_ptr<tavix::apl::PartInfo> LoadInfo(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  boost::shared_ptr<tavix::apl::PartInfo> info;
  ar >> boost::serialization::make_nvp("info", info);
  return info;
}

template <class T>
boost::shared_ptr<T> RoundTrip(const T& info) {
  boost::shared_ptr<tavix::apl::PartInfo> saved(new T(info));
  boost::shared_ptr<tavix::apl::PartInfo> loaded = LoadInfo(SaveInfo(saved));
  boost::shared_ptr<T> typed = boost::dynamic_pointer_cast<T>(loaded);
  EXPECT_TRUE(typed) << "loaded as another class";
  return typed;
}

// The stored record: the element "px" of the saved shared pointer.
inline XmlNode SavedRecord(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  return ParseXml(SaveInfo(info)).Path("info/px");
}

// Compares the saved record's elements with a golden fragment "<px>...</px>" written by hand.
inline ::testing::AssertionResult MatchesGolden(const boost::shared_ptr<tavix::apl::PartInfo>& info,
                                                const std::string& golden) {
  return ElementsMatch(SavedRecord(info), ParseXml(golden));
}

// Sets the version attribute of the first element of that name (its first occurrence in the archive
// carries the class information, as Boost writes it).
inline std::string WithClassVersion(std::string xml, const std::string& element, int version) {
  const std::string::size_type at = xml.find("<" + element + " ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no element " << element << " with class information";
    return xml;
  }
  const std::string::size_type close = xml.find('>', at);
  const std::string::size_type attr = xml.find(" version=\"", at);
  if (attr == std::string::npos || attr > close) {
    ADD_FAILURE() << "element " << element << " has no version";
    return xml;
  }
  const std::string::size_type value = attr + 10;
  const std::string::size_type end = xml.find('"', value);
  return xml.replace(value, end - value, std::to_string(version));
}

// Removes the first element of that name with its content (it must not contain one of the same name).
inline std::string WithoutElement(std::string xml, const std::string& element) {
  std::string::size_type at = xml.find("<" + element + ">");
  if (at == std::string::npos)
    at = xml.find("<" + element + " ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no element " << element;
    return xml;
  }
  const std::string closing = "</" + element + ">";
  std::string::size_type end = xml.find(closing, at);
  std::string::size_type self_close = xml.find("/>", at);
  std::string::size_type open_end = xml.find('>', at);
  if (self_close != std::string::npos && self_close + 1 == open_end)
    end = self_close + 2;
  else if (end != std::string::npos)
    end += closing.size();
  else {
    ADD_FAILURE() << "element " << element << " is not closed";
    return xml;
  }
  return xml.erase(at, end - at);
}

// Replaces the text of the first element of that name.
inline std::string WithElementText(std::string xml, const std::string& element, const std::string& text) {
  const std::string opening = "<" + element + ">";
  const std::string::size_type at = xml.find(opening);
  const std::string::size_type end = xml.find("</" + element + ">", at);
  if (at == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << "no element " << element << " with text";
    return xml;
  }
  return xml.replace(at + opening.size(), end - at - opening.size(), text);
}

}  // namespace test
}  // namespace tavix

// Collections read through the checked input archive: an element count the input cannot hold is
// refused before anything is reserved for it.
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include "tavix/base/XmlIArchive.h"

namespace {

struct Record {
  int m_value = 0;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_value);
  }
};

std::string Saved(const std::vector<Record>& records) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("records", records);
  }
  return out.str();
}

std::vector<Record> Load(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  std::vector<Record> records;
  ar >> boost::serialization::make_nvp("records", records);
  return records;
}

std::string WithCount(std::string xml, const std::string& count) {
  const std::string::size_type at = xml.find("<count>") + 7;
  return xml.replace(at, xml.find("</count>") - at, count);
}

TEST(XmlIArchiveCollections, CountsMustFitTheInput) {
  const std::string xml = Saved({Record{1}, Record{2}, Record{3}});
  ASSERT_EQ(3u, Load(xml).size());
  EXPECT_EQ(3, Load(xml)[2].m_value);
  EXPECT_TRUE(Load(Saved({})).empty());
  for (const char* count : {"4", "100000000", "4294967295", "18446744073709551615"}) {
    try {
      Load(WithCount(xml, count));
      ADD_FAILURE() << "count " << count << " accepted";
    } catch (const boost::archive::archive_exception&) {
    }
  }
}

}  // namespace

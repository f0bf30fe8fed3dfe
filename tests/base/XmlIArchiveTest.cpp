// The checked input archive: an element count the input cannot hold is refused before anything is
// reserved for it; an object loaded through a shared pointer whose closing tag is malformed is destroyed.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/vector.hpp>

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

// Counts its live instances.
struct Counted {
  static int s_live;
  int m_value = 0;
  Counted() { ++s_live; }
  Counted(const Counted& other) : m_value(other.m_value) { ++s_live; }
  ~Counted() { --s_live; }
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_value);
  }
};
int Counted::s_live = 0;

// Three shared pointers, the second one a reference to the first object.
struct Holder {
  boost::shared_ptr<Counted> m_items[3];
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("first", m_items[0]);
    ar& boost::serialization::make_nvp("again", m_items[1]);
    ar& boost::serialization::make_nvp("second", m_items[2]);
  }
};

// Replaces the n-th (from 0) occurrence of from in xml.
std::string ReplaceNth(std::string xml, const std::string& from, const std::string& to, int n) {
  std::string::size_type at = xml.find(from);
  for (; n > 0 && at != std::string::npos; --n)
    at = xml.find(from, at + 1);
  EXPECT_NE(std::string::npos, at) << from;
  return at == std::string::npos ? xml : xml.replace(at, from.size(), to);
}

TEST(XmlIArchiveSharedPointers, AnObjectWhoseClosingTagIsMalformedIsDestroyed) {
  std::string xml;
  {
    Holder saved;
    saved.m_items[0].reset(new Counted);
    saved.m_items[0]->m_value = 1;
    saved.m_items[1] = saved.m_items[0];
    saved.m_items[2].reset(new Counted);
    saved.m_items[2]->m_value = 2;
    std::ostringstream out;
    {
      boost::archive::xml_oarchive ar(out);
      ar << boost::serialization::make_nvp("holder", saved);
    }
    xml = out.str();
  }
  ASSERT_EQ(0, Counted::s_live);
  // The closing tag of the new first object, of the reference to it, of the new second object.
  for (int broken = 0; broken < 3; ++broken) {
    SCOPED_TRACE(broken);
    {
      std::istringstream in(ReplaceNth(xml, "</px>", "</py>", broken));
      tavix::base::XmlIArchive ar(in);
      Holder holder;
      const boost::shared_ptr<Counted> old(new Counted);
      holder.m_items[broken] = old;
      EXPECT_THROW(ar >> boost::serialization::make_nvp("holder", holder), boost::archive::archive_exception);
      EXPECT_EQ(old, holder.m_items[broken]);
    }
    EXPECT_EQ(0, Counted::s_live);
  }
  {
    std::istringstream in(xml);
    tavix::base::XmlIArchive ar(in);
    Holder holder;
    ar >> boost::serialization::make_nvp("holder", holder);
    EXPECT_EQ(holder.m_items[0], holder.m_items[1]);
    ASSERT_TRUE(holder.m_items[2]);
    EXPECT_EQ(2, holder.m_items[2]->m_value);
    EXPECT_EQ(2, Counted::s_live);
  }
  EXPECT_EQ(0, Counted::s_live);
}

// A counted node whose child is loaded through a shared pointer.
struct Node {
  static int s_live;
  int m_value = 0;
  boost::shared_ptr<Node> m_child;
  Node() { ++s_live; }
  ~Node() { --s_live; }
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_value);
    ar& BOOST_SERIALIZATION_NVP(m_child);
  }
};
int Node::s_live = 0;

// A child element that names the id of the node still being loaded around it is a reference back to
// that node, and its body then breaks the element: the node is destroyed once, by the archive.
TEST(XmlIArchiveSharedPointers, AReferenceBackToAnObjectBeingLoadedThatFailsFreesItOnce) {
  std::string xml;
  {
    boost::shared_ptr<Node> saved(new Node);
    saved->m_value = 1;
    saved->m_child.reset(new Node);
    saved->m_child->m_value = 2;
    std::ostringstream out;
    {
      boost::archive::xml_oarchive ar(out);
      ar << boost::serialization::make_nvp("root", saved);
    }
    xml = out.str();
  }
  ASSERT_EQ(0, Node::s_live);
  ASSERT_NE(std::string::npos, xml.find("object_id=\"_1\""));
  {
    std::istringstream in(ReplaceNth(xml, "object_id=\"_1\"", "object_id=\"_0\"", 0));
    tavix::base::XmlIArchive ar(in);
    boost::shared_ptr<Node> root;
    EXPECT_THROW(ar >> boost::serialization::make_nvp("root", root), boost::archive::archive_exception);
    EXPECT_FALSE(root);
  }
  EXPECT_EQ(0, Node::s_live);
}

}  // namespace

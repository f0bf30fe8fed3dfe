#include "tavix/core/RepositorySerialization.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "fixtures/CatchException.h"
#include "fixtures/ProbeEntity.h"
#include "tavix/base/Exception.h"
#include "tavix/base/XmlIArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::ProbeEntity)

namespace {

using boost::serialization::make_nvp;
using tavix::base::Exception;
using tavix::core::Entity;
using tavix::core::Repository;
using tavix::test::ProbeEntity;

typedef boost::shared_ptr<Entity> EntityPtr;

EntityPtr Probe(int value) {
  return boost::make_shared<ProbeEntity>(value);
}

int ValueOf(const EntityPtr& entity) {
  const ProbeEntity* probe = dynamic_cast<const ProbeEntity*>(entity.get());
  return probe ? probe->m_value : -1;
}

// Every stored id with the value of its probe.
std::map<int, int> Contents(Repository& repository) {
  std::vector<EntityPtr> all;
  repository.GetAll(all);
  std::map<int, int> contents;
  for (const EntityPtr& entity : all)
    contents[repository.Find(entity.get())] = ValueOf(entity);
  return contents;
}

// ---- ids ----

struct IdStep {
  char op;  // '+' add (expecting id), '-' remove the entity stored under id, 'c' clear
  int id;
};

struct IdCase {
  const char* name;
  std::vector<IdStep> steps;
};

TEST(Repository, IdsAreHandedOutSmallestFreedFirstElseAfterTheLargest) {
  // clang-format off
  const IdCase cases[] = {
      {"a new repository counts from 0", {{'+', 0}, {'+', 1}, {'+', 2}}},
      {"a removed id comes back", {{'+', 0}, {'+', 1}, {'+', 2}, {'-', 1}, {'+', 1}, {'+', 3}}},
      {"freed ids smallest first", {{'+', 0}, {'+', 1}, {'+', 2}, {'-', 1}, {'-', 0}, {'+', 0}, {'+', 1}, {'+', 3}}},
      {"a freed largest id before largest + 1",
       {{'+', 0}, {'+', 1}, {'+', 2}, {'+', 3}, {'-', 3}, {'-', 1}, {'+', 1}, {'+', 3}, {'+', 4}}},
      {"emptied by removes", {{'+', 0}, {'+', 1}, {'-', 1}, {'-', 0}, {'+', 0}, {'+', 1}, {'+', 2}}},
      {"clear keeps the freed ids; gaps never freed stay unused",
       {{'+', 0}, {'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'+', 5}, {'-', 3}, {'-', 5}, {'c', 0},
        {'+', 3}, {'+', 5}, {'+', 6}, {'+', 7}}},
      {"clear without freed ids starts at 0", {{'+', 0}, {'+', 1}, {'c', 0}, {'+', 0}, {'+', 1}}},
  };
  // clang-format on
  for (const IdCase& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<Repository> repository = Repository::New();
    std::map<int, EntityPtr> expected;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const IdStep& step = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      if (step.op == '+') {
        EntityPtr entity = Probe(static_cast<int>(i));
        EXPECT_EQ(step.id, repository->Add(entity));
        expected[step.id] = entity;
      } else if (step.op == '-') {
        EXPECT_TRUE(repository->Remove(expected[step.id].get()));
        expected.erase(step.id);
      } else {
        repository->Clear();
        expected.clear();
      }
      std::vector<EntityPtr> all, in_order;
      repository->GetAll(all);
      for (const auto& item : expected) {
        in_order.push_back(item.second);
        EXPECT_EQ(item.second, repository->Get(item.first));
        EXPECT_EQ(item.first, repository->Find(item.second.get()));
      }
      EXPECT_EQ(in_order, all);
    }
  }
}

TEST(Repository, UnknownEntitiesAndIdsAreNotFound) {
  boost::shared_ptr<Repository> repository = Repository::New();
  EntityPtr a = Probe(1), b = Probe(2), stranger = Probe(3);
  repository->Add(a);
  repository->Add(b);
  repository->Remove(a.get());

  EXPECT_EQ(-1, repository->Find(stranger.get()));
  EXPECT_EQ(-1, repository->Find(a.get()));
  EXPECT_EQ(-1, repository->Find(nullptr));
  EXPECT_FALSE(repository->Remove(stranger.get()));
  EXPECT_FALSE(repository->Remove(a.get()));
  EXPECT_FALSE(repository->Remove(nullptr));
  for (const int id : {0, 2, -1, INT_MAX})
    EXPECT_FALSE(repository->Get(id)) << id;

  // Nothing changed: b is still 1, and 0 is still the one freed id.
  EXPECT_EQ((std::map<int, int>{{1, 2}}), Contents(*repository));
  EXPECT_EQ(0, repository->Add(stranger));
  EXPECT_EQ(2, repository->Add(Probe(4)));
}

TEST(Repository, GetAllAppendsAndTheSameObjectMayBeStoredTwice) {
  boost::shared_ptr<Repository> repository = Repository::New();
  EntityPtr a = Probe(1);
  repository->Add(a);
  repository->Add(a);
  EXPECT_EQ(0, repository->Find(a.get()));  // the first match wins
  std::vector<EntityPtr> all{Probe(9)};
  repository->GetAll(all);
  ASSERT_EQ(3u, all.size());
  EXPECT_EQ(9, ValueOf(all[0]));
  EXPECT_EQ(a, all[1]);
  EXPECT_EQ(a, all[2]);

  // Each removal frees the smallest id; the object is found under its other ids until the last goes.
  EXPECT_TRUE(repository->Remove(a.get()));
  EXPECT_EQ(1, repository->Find(a.get()));
  EXPECT_EQ(0, repository->Add(a));  // the freed id again, below the other
  EXPECT_EQ(0, repository->Find(a.get()));
  EXPECT_TRUE(repository->Remove(a.get()));
  EXPECT_TRUE(repository->Remove(a.get()));
  EXPECT_EQ(-1, repository->Find(a.get()));
  EXPECT_FALSE(repository->Remove(a.get()));
}

// Each stored entity with the id Find gives it, in ascending id order, after the steps of a case: '+' stores
// probe value (a value stored before is the same object again), '-' removes the object of value once.
TEST(Repository, VisitGivesEachEntityItsSmallestId) {
  struct Step {
    char op;
    int value;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> values;
    std::vector<int> ids;
  };
  // clang-format off
  const Case cases[] = {
      {"empty", {}, {}, {}},
      {"each object once", {{'+', 1}, {'+', 2}, {'+', 3}}, {1, 2, 3}, {0, 1, 2}},
      {"a gap left by a removal", {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 2}}, {1, 3}, {0, 2}},
      {"one object under two ids", {{'+', 1}, {'+', 2}, {'+', 1}}, {1, 2, 1}, {0, 1, 0}},
      {"its smallest id removed", {{'+', 1}, {'+', 2}, {'+', 1}, {'+', 1}, {'-', 1}}, {2, 1, 1}, {1, 2, 2}},
      {"a freed id reused below its other", {{'+', 2}, {'+', 1}, {'+', 2}, {'-', 2}, {'+', 1}}, {1, 1, 2},
       {0, 0, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<Repository> repository = Repository::New();
    std::map<int, EntityPtr> objects;
    for (const Step& step : c.steps) {
      EntityPtr& object = objects[step.value];
      if (!object)
        object = Probe(step.value);
      if (step.op == '+')
        repository->Add(object);
      else
        ASSERT_TRUE(repository->Remove(object.get()));
    }
    std::vector<int> visited_values, visited_ids;
    repository->Visit([&](int id, const EntityPtr& entity) {
      visited_values.push_back(ValueOf(entity));
      visited_ids.push_back(id);
    });
    EXPECT_EQ(c.values, visited_values);
    EXPECT_EQ(c.ids, visited_ids);
  }
}

TEST(Repository, SharesOwnershipUntilRemovedClearedOrDestroyed) {
  boost::shared_ptr<Repository> repository = Repository::New();
  boost::weak_ptr<Entity> removed, cleared, destroyed;
  {
    EntityPtr a = Probe(1), b = Probe(2);
    repository->Add(a);
    repository->Add(b);
    removed = a;
    cleared = b;
  }
  EXPECT_FALSE(removed.expired());
  repository->Remove(removed.lock().get());
  EXPECT_TRUE(removed.expired());
  EXPECT_FALSE(cleared.expired());
  repository->Clear();
  EXPECT_TRUE(cleared.expired());
  {
    EntityPtr c = Probe(3);
    repository->Add(c);
    destroyed = c;
  }
  repository.reset();
  EXPECT_TRUE(destroyed.expired());
}

TEST(Repository, AddingAnEmptyPointerIsAPreConditionViolation) {
  boost::shared_ptr<Repository> repository = Repository::New();
  EntityPtr a = Probe(1);
  repository->Add(a);
  repository->Add(Probe(2));
  repository->Remove(a.get());
  const Exception e = tavix::test::CatchException([&] { repository->Add(EntityPtr()); });
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ entity != nullptr ]", e.message);
  EXPECT_EQ("src/Repository.cpp", e.file);
  EXPECT_EQ((std::map<int, int>{{1, 2}}), Contents(*repository));
  EXPECT_EQ(0, repository->Add(a));  // the freed id was not used up
}

// ---- archive form ----

std::string Save(const boost::shared_ptr<Repository>& repository) {
  std::ostringstream os;
  {
    boost::archive::xml_oarchive oa(os);
    oa << make_nvp("m_repository", repository);
  }
  return os.str();
}

// Loads into target; the archive is gone (unwound) before an exception reaches the caller.
void LoadInto(const std::string& xml, boost::shared_ptr<Repository>& target) {
  std::istringstream is(xml);
  tavix::base::XmlIArchive ia(is);
  ia >> make_nvp("m_repository", target);
}

boost::shared_ptr<Repository> Load(const std::string& xml) {
  boost::shared_ptr<Repository> repository;
  LoadInto(xml, repository);
  return repository;
}

boost::property_tree::ptree Parse(const std::string& xml) {
  std::istringstream is(xml);
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(is, tree);
  return tree;
}

// One line per element, "path" or "path=text", in document order; attributes left out.
void Flatten(const boost::property_tree::ptree& tree, const std::string& path,
             std::vector<std::string>& out) {
  for (const auto& child : tree) {
    if (child.first == "<xmlattr>")
      continue;
    const std::string here = path.empty() ? child.first : path + "/" + child.first;
    const std::string text = boost::algorithm::trim_copy(child.second.data());
    out.push_back(text.empty() ? here : here + "=" + text);
    Flatten(child.second, here, out);
  }
}

std::vector<std::string> Elements(const std::string& xml) {
  std::vector<std::string> out;
  Flatten(Parse(xml), "", out);
  return out;
}

// Ids 0, 2, 3 stored (3 the same object as 0), 1 and 4 freed.
boost::shared_ptr<Repository> Sample() {
  boost::shared_ptr<Repository> repository = Repository::New();
  EntityPtr shared = Probe(10);
  repository->Add(shared);
  EntityPtr one = Probe(11);
  repository->Add(one);
  repository->Add(Probe(12));
  repository->Add(shared);
  EntityPtr four = Probe(14);
  repository->Add(four);
  repository->Remove(four.get());
  repository->Remove(one.get());
  return repository;
}

TEST(RepositoryArchive, RoundTripKeepsIdsFreedIdsAndSharing) {
  const std::string xml = Save(Sample());
  boost::shared_ptr<Repository> loaded = Load(xml);
  ASSERT_TRUE(loaded);
  EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*loaded));  // 3 is found as 0
  ASSERT_TRUE(loaded->Get(3));
  EXPECT_EQ(loaded->Get(0), loaded->Get(3));
  EXPECT_EQ(10, ValueOf(loaded->Get(0)));
  // Saving what was loaded writes the same elements again.
  EXPECT_EQ(Elements(xml), Elements(Save(loaded)));
  EXPECT_EQ(1, loaded->Add(Probe(21)));
  EXPECT_EQ(4, loaded->Add(Probe(24)));
  EXPECT_EQ(5, loaded->Add(Probe(25)));
}

TEST(RepositoryArchive, ClosingTagsMustNameTheirElement) {
  const std::string xml = Save(Sample());
  ASSERT_TRUE(Load(xml));
  // Longer and shorter names than the expected one; neither may be read past.
  for (const char* tag : {"</m_free_ids_and_then_some_more>", "</m_free>", "</m_entities>"}) {
    SCOPED_TRACE(tag);
    std::string bad = xml;
    const std::string::size_type at = bad.find("</m_free_ids>");
    ASSERT_NE(std::string::npos, at);
    bad.replace(at, std::string("</m_free_ids>").size(), tag);
    boost::shared_ptr<Repository> target = Repository::New();
    target->Add(Probe(1));
    EXPECT_THROW(LoadInto(bad, target), boost::archive::archive_exception);
    EXPECT_EQ((std::map<int, int>{{0, 1}}), Contents(*target));
  }
}

// The first occurrence of from in xml replaced by to.
std::string ReplaceFirst(std::string xml, const std::string& from, const std::string& to) {
  const std::string::size_type at = xml.find(from);
  if (at != std::string::npos)
    xml.replace(at, from.size(), to);
  return xml;
}

// Forged class and object ids that would make the library index past its tables or hand out an
// object as one of another class.
TEST(RepositoryArchive, ForgedPointerIdsAreRefused) {
  const std::string xml = Save(Sample());
  ASSERT_TRUE(Load(xml));
  // The class id that the first probe entity declares.
  const std::string probe = "class_name=\"tavix::test::ProbeEntity\"";
  const std::string::size_type name_at = xml.find(probe);
  const std::string::size_type id_at = xml.rfind("class_id=\"", name_at);
  ASSERT_NE(std::string::npos, id_at);
  const std::string declared = xml.substr(id_at, name_at - id_at);
  struct Case {
    const char* what;
    std::string bad;
  } cases[] = {
      {"new class id past the known ones", ReplaceFirst(xml, declared + probe, "class_id=\"40\" " + probe)},
      {"reference to an object of another class",
       ReplaceFirst(xml, "object_id_reference=\"_1\"", "object_id_reference=\"_0\"")},
      {"reference to an object not loaded through a pointer",
       ReplaceFirst(xml, "object_id_reference=\"_1\"", "object_id_reference=\"_2\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(xml, c.bad);
    boost::shared_ptr<Repository> target = Repository::New();
    target->Add(Probe(1));
    EXPECT_THROW(LoadInto(c.bad, target), boost::archive::archive_exception);
    EXPECT_EQ((std::map<int, int>{{0, 1}}), Contents(*target));
  }
}

TEST(RepositoryArchive, ABrokenTrailerKeepsWhatWasLoaded) {
  std::string xml = Save(Sample());
  const std::string::size_type at = xml.rfind("</boost_serialization>");
  ASSERT_NE(std::string::npos, at);
  xml.erase(at + 8);
  boost::shared_ptr<Repository> loaded = Load(xml);
  ASSERT_TRUE(loaded);
  EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*loaded));
}

TEST(RepositoryArchive, WritesTheRepositoryElements) {
  const std::string xml = Save(Sample());
  const std::string px = "boost_serialization/m_repository/px";
  const std::string item = px + "/m_entities/item";
  const std::vector<std::string> expected = {
      "boost_serialization",
      "boost_serialization/m_repository",
      px,
      px + "/Repository",
      px + "/m_free_ids",
      px + "/m_free_ids/count=2",
      px + "/m_free_ids/item_version=0",
      px + "/m_free_ids/item=1",
      px + "/m_free_ids/item=4",
      px + "/m_entities",
      px + "/m_entities/count=3",
      px + "/m_entities/item_version=0",
      item,
      item + "/first=0",
      item + "/second",
      item + "/second/px",
      item + "/second/px/Entity",
      item + "/second/px/m_value=10",
      item,
      item + "/first=2",
      item + "/second",
      item + "/second/px",
      item + "/second/px/Entity",
      item + "/second/px/m_value=12",
      item,
      item + "/first=3",
      item + "/second",
      item + "/second/px",  // a reference to the object written under 0
  };
  EXPECT_EQ(expected, Elements(xml));

  const boost::property_tree::ptree tree = Parse(xml);
  const boost::property_tree::ptree& repository = tree.get_child("boost_serialization.m_repository");
  EXPECT_EQ("1", repository.get<std::string>("<xmlattr>.version"));
  EXPECT_EQ("tavix::core::RepositoryImpl", repository.get<std::string>("px.<xmlattr>.class_name"));
  EXPECT_EQ("1", repository.get<std::string>("px.<xmlattr>.version"));
  EXPECT_EQ("0", repository.get<std::string>("px.Repository.<xmlattr>.version"));
  const boost::property_tree::ptree& first = repository.get_child("px.m_entities.item");
  EXPECT_EQ("0", first.get<std::string>("<xmlattr>.version"));
  EXPECT_EQ("1", first.get<std::string>("second.<xmlattr>.version"));
  EXPECT_EQ("tavix::test::ProbeEntity", first.get<std::string>("second.px.<xmlattr>.class_name"));
  EXPECT_EQ("0", first.get<std::string>("second.px.Entity.<xmlattr>.version"));
}

TEST(RepositoryArchive, ReadsAnOlderArchiveHeader) {
  std::string xml = Save(Sample());
  const std::string header = "signature=\"serialization::archive\" version=\"18\"";
  ASSERT_NE(std::string::npos, xml.find(header));
  boost::algorithm::replace_first(xml, header, "signature=\"serialization::archive\" version=\"9\"");
  boost::shared_ptr<Repository> loaded = Load(xml);
  EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*loaded));
  EXPECT_EQ(loaded->Get(0), loaded->Get(3));
  EXPECT_EQ(1, loaded->Add(Probe(21)));
  EXPECT_EQ(4, loaded->Add(Probe(24)));
}

// The older shared-pointer layout (class version 0: "px" and a reference count "pn"), for the
// repository pointer itself and for its entities.
const char* const s_version0_archive = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<!DOCTYPE boost_serialization>
<boost_serialization signature="serialization::archive" version="18">
<m_repository class_id="0" tracking_level="0" version="0">
  <px class_id="2" class_name="tavix::core::RepositoryImpl" tracking_level="1" version="1" object_id="_0">
    <Repository class_id="3" tracking_level="0" version="0"></Repository>
    <m_free_ids>
      <count>1</count>
      <item_version>0</item_version>
      <item>1</item>
    </m_free_ids>
    <m_entities class_id="5" tracking_level="0" version="0">
      <count>2</count>
      <item_version>0</item_version>
      <item class_id="6" tracking_level="0" version="0">
        <first>0</first>
        <second class_id="7" tracking_level="0" version="0">
          <px class_id="10" class_name="tavix::test::ProbeEntity" tracking_level="1" version="0" object_id="_1">
            <Entity class_id="9" tracking_level="1" version="0" object_id="_2"></Entity>
            <m_value>10</m_value>
          </px>
          <pn class_id="11" tracking_level="0" version="0">
            <pi class_id="8" tracking_level="1" version="0" object_id="_3">
              <ptr class_id_reference="10" object_id_reference="_1"></ptr>
            </pi>
          </pn>
        </second>
      </item>
      <item>
        <first>2</first>
        <second>
          <px class_id_reference="10" object_id="_4">
            <Entity object_id="_5"></Entity>
            <m_value>12</m_value>
          </px>
          <pn>
            <pi class_id_reference="8" object_id="_6">
              <ptr class_id_reference="10" object_id_reference="_4"></ptr>
            </pi>
          </pn>
        </second>
      </item>
    </m_entities>
  </px>
  <pn>
    <pi class_id="1" tracking_level="1" version="0" object_id="_7">
      <ptr class_id_reference="2" object_id_reference="_0"></ptr>
    </pi>
  </pn>
</m_repository>
</boost_serialization>

)";

TEST(RepositoryArchive, LoadsTheVersion0SharedPointerLayout) {
  boost::shared_ptr<Repository> loaded = Load(s_version0_archive);
  ASSERT_TRUE(loaded);
  EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*loaded));
  EXPECT_EQ(1, loaded->Add(Probe(21)));
  EXPECT_EQ(3, loaded->Add(Probe(23)));
  // The loaded objects are owned like any others: saved again, they load again.
  EXPECT_EQ((std::map<int, int>{{0, 10}, {1, 21}, {2, 12}, {3, 23}}), Contents(*Load(Save(loaded))));
  boost::weak_ptr<Entity> watch = loaded->Get(0);
  loaded.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(RepositoryArchive, Version0CountsOwnNothing) {
  // The second entity's count is the first one's: the file claims one count for two objects.
  const std::string count = R"(<pi class_id_reference="8" object_id="_6">
              <ptr class_id_reference="10" object_id_reference="_4"></ptr>
            </pi>)";
  const std::string xml = s_version0_archive;
  const std::string shared =
      ReplaceFirst(xml, count, R"(<pi class_id_reference="8" object_id_reference="_3"></pi>)");
  ASSERT_NE(xml, shared);
  boost::weak_ptr<Entity> first, second;
  {
    boost::shared_ptr<Repository> loaded = Load(shared);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*loaded));
    first = loaded->Get(0);
    second = loaded->Get(2);
  }
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

// Forged counts of the older layout, in place of the second entity's own count.
TEST(RepositoryArchive, ForgedVersion0CountsAreRefused) {
  const std::string count = R"(<pi class_id_reference="8" object_id="_6">
              <ptr class_id_reference="10" object_id_reference="_4"></ptr>
            </pi>)";
  const std::string xml = s_version0_archive;
  struct {
    const char* what;
    const char* forged;
  } cases[] = {
      {"the entity object itself", R"(<pi class_id_reference="10" object_id_reference="_4"></pi>)"},
      {"the first entity's count, its element cut short",
       R"(<pi class_id_reference="8" object_id_reference="_3"></px>)"},
      {"a new count whose entity reference is malformed",
       R"(<pi class_id_reference="8" object_id="_6"><ptr class_id_reference="10" object_id_reference=x_4"></ptr></pi>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = ReplaceFirst(xml, count, c.forged);
    ASSERT_NE(xml, bad);
    boost::shared_ptr<Repository> target = Repository::New();
    target->Add(Probe(1));
    // Nothing read before the failure is left behind (the leak check at exit shows it).
    EXPECT_THROW(LoadInto(bad, target), boost::archive::archive_exception);
    EXPECT_EQ((std::map<int, int>{{0, 1}}), Contents(*target));
  }
}

// ---- refused archives ----

struct Item {
  int id;
  bool entity;  // false: a null pointer
};

// A repository archive in the current layout with the given content (entity values = their ids).
std::string ArchiveOf(const std::vector<int>& free_ids, const std::vector<Item>& items) {
  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!DOCTYPE boost_serialization>\n"
       "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
       "<m_repository class_id=\"0\" tracking_level=\"0\" version=\"1\">\n"
       "<px class_id=\"1\" class_name=\"tavix::core::RepositoryImpl\" tracking_level=\"1\" version=\"1\" "
       "object_id=\"_0\">\n"
       "<Repository class_id=\"2\" tracking_level=\"0\" version=\"0\"></Repository>\n"
       "<m_free_ids><count>"
    << free_ids.size() << "</count><item_version>0</item_version>";
  for (const int id : free_ids)
    x << "<item>" << id << "</item>";
  x << "</m_free_ids>\n<m_entities class_id=\"4\" tracking_level=\"0\" version=\"0\"><count>" << items.size()
    << "</count><item_version>0</item_version>\n";
  int object_id = 1;
  bool first_item = true, first_entity = true;
  for (const Item& item : items) {
    x << (first_item ? "<item class_id=\"5\" tracking_level=\"0\" version=\"0\">" : "<item>") << "<first>"
      << item.id << "</first>"
      << (first_item ? "<second class_id=\"6\" tracking_level=\"0\" version=\"1\">" : "<second>");
    const int px_id = object_id++, base_id = object_id++;
    if (!item.entity) {
      x << "<px class_id=\"-1\"></px>";
    } else if (first_entity) {
      x << "<px class_id=\"8\" class_name=\"tavix::test::ProbeEntity\" tracking_level=\"1\" version=\"0\" "
        << "object_id=\"_" << px_id << "\"><Entity class_id=\"7\" tracking_level=\"1\" version=\"0\" "
        << "object_id=\"_" << base_id << "\"></Entity><m_value>" << item.id << "</m_value></px>";
      first_entity = false;
    } else {
      x << "<px class_id_reference=\"8\" object_id=\"_" << px_id << "\"><Entity object_id=\"_" << base_id
        << "\"></Entity><m_value>" << item.id << "</m_value></px>";
    }
    x << "</second></item>\n";
    first_item = false;
  }
  x << "</m_entities>\n</px>\n</m_repository>\n</boost_serialization>\n";
  return x.str();
}

TEST(RepositoryArchive, TheHandWrittenLayoutLoads) {
  boost::shared_ptr<Repository> loaded = Load(ArchiveOf({1, 5}, {{0, true}, {2, true}, {7, true}}));
  EXPECT_EQ((std::map<int, int>{{0, 0}, {2, 2}, {7, 7}}), Contents(*loaded));
  EXPECT_EQ(1, loaded->Add(Probe(1)));
  EXPECT_EQ(5, loaded->Add(Probe(5)));
  EXPECT_EQ(8, loaded->Add(Probe(8)));
  EXPECT_EQ(0, Contents(*Load(ArchiveOf({}, {}))).size());
  EXPECT_EQ(0, Load(ArchiveOf({}, {}))->Add(Probe(0)));
}

TEST(RepositoryArchive, AddRefusesAnIdThatLeavesNoIdToFollowIt) {
  boost::shared_ptr<Repository> loaded = Load(ArchiveOf({}, {{0, true}, {2147483645, true}}));
  EXPECT_EQ(2147483646, loaded->Add(Probe(1)));
  const std::map<int, int> full = {{0, 0}, {2147483645, 2147483645}, {2147483646, 1}};
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Exception e = tavix::test::CatchException([&] { loaded->Add(Probe(2)); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ(0u, e.message.find("TAVIX GENERAL ERROR")) << e.message;
    EXPECT_EQ(full, Contents(*loaded));
  }
  // What was saved loads again, and a freed id is still handed out.
  boost::shared_ptr<Repository> again = Load(Save(loaded));
  EXPECT_EQ(full, Contents(*again));
  EXPECT_THROW(again->Add(Probe(3)), Exception);
  ASSERT_TRUE(again->Remove(again->Get(0).get()));
  EXPECT_EQ(0, again->Add(Probe(4)));
  // A loaded file whose largest id is one below the largest int.
  EXPECT_THROW(Load(ArchiveOf({}, {{2147483646, true}}))->Add(Probe(5)), Exception);
}

struct RefusedCase {
  const char* name;
  std::vector<int> free_ids;
  std::vector<Item> items;
  const char* reason;
};

TEST(RepositoryArchive, InconsistentContentIsRefusedAndTheTargetKept) {
  const RefusedCase cases[] = {
      {"a null entity", {}, {{0, true}, {1, false}}, "entity id 1 holds no entity"},
      {"a null entity first", {}, {{0, false}, {1, true}}, "entity id 0 holds no entity"},
      {"a negative id", {}, {{-1, true}, {0, true}}, "entity id -1 is negative"},
      {"a duplicate id", {}, {{0, true}, {1, true}, {1, true}}, "entity id 1 occurs twice"},
      {"an id both freed and stored", {0, 2}, {{1, true}, {2, true}}, "entity id 2 is also a freed id"},
      {"a negative freed id", {-3, 1}, {{0, true}}, "freed id -3 is negative"},
      {"the largest int as id",
       {},
       {{0, true}, {INT_MAX, true}},
       "entity id 2147483647 leaves no id to follow it"},
      {"the largest int as freed id",
       {INT_MAX},
       {{0, true}},
       "freed id 2147483647 leaves no id to follow it"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<Repository> original = Sample();
    boost::shared_ptr<Repository> target = original;
    const Exception e =
        tavix::test::CatchException([&] { LoadInto(ArchiveOf(c.free_ids, c.items), target); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ(std::string("Invalid repository in archive: ") + c.reason, e.message);
    EXPECT_EQ(original, target);
    EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*target));
    EXPECT_EQ(1, target->Add(Probe(21)));
    EXPECT_EQ(4, target->Add(Probe(24)));
  }
}

TEST(RepositoryArchive, AnArchiveErrorInsideTheRepositoryKeepsTheTarget) {
  std::string xml = ArchiveOf({}, {{0, true}});
  boost::algorithm::replace_first(xml, "tavix::test::ProbeEntity", "tavix::test::Unknown");
  boost::shared_ptr<Repository> original = Sample();
  boost::shared_ptr<Repository> target = original;
  EXPECT_THROW(LoadInto(xml, target), boost::archive::archive_exception);
  EXPECT_EQ(original, target);
  EXPECT_EQ((std::map<int, int>{{0, 10}, {2, 12}}), Contents(*target));
}

}  // namespace

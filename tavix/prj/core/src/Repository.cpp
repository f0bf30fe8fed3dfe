#include "tavix/core/RepositorySerialization.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/split_member.hpp>

#include "tavix/base/Exception.h"
#include "tavix/base/XmlIArchive.h"

namespace tavix {
namespace core {

namespace {

typedef std::map<int, boost::shared_ptr<Entity> > EntityMap;
// The smallest id of a stored object and the number of ids it is stored under.
struct IdEntry {
  int m_id;
  int m_count;
};
typedef std::unordered_map<const Entity*, IdEntry> IdIndex;

// Refuses a loaded archive.
[[noreturn]] void Refuse(const std::string& reason, unsigned int line) {
  throw tavix::base::Exception(100, "Invalid repository in archive: " + reason, __FILE__, line);
}

// Reads the entity map in the layout std::map is written in, item by item, so that an id that
// occurs twice is refused instead of silently dropped.
struct EntityMapReader {
  explicit EntityMapReader(EntityMap& entities) : m_entities(entities) {}

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    using boost::serialization::make_nvp;
    boost::serialization::collection_size_type count;
    ar >> make_nvp("count", count);
    boost::serialization::item_version_type item_version(0);
    if (boost::archive::library_version_type(3) < ar.get_library_version())
      ar >> make_nvp("item_version", item_version);
    for (; count > 0; --count) {
      EntityMap::value_type item(0, boost::shared_ptr<Entity>());
      ar >> make_nvp("item", item);
      const std::pair<EntityMap::iterator, bool> inserted = m_entities.insert(item);
      if (!inserted.second)
        Refuse("entity id " + std::to_string(item.first) + " occurs twice", __LINE__);
      ar.reset_object_address(&inserted.first->second, &item.second);
    }
  }

  EntityMap& m_entities;
};

class RepositoryImpl : public Repository {
 public:
  // The smallest id of the object.
  int Find(const Entity* entity) override {
    const IdIndex::const_iterator it = m_ids.find(entity);
    return it == m_ids.end() ? -1 : it->second.m_id;
  }

  int Add(boost::shared_ptr<Entity> entity) override {
    TAVIX_PRE_CONDITION(entity != nullptr);
    int next_key;
    if (!m_free_ids.empty()) {
      next_key = *m_free_ids.begin();
      m_free_ids.erase(m_free_ids.begin());
    } else if (m_entities.empty()) {
      next_key = 0;
    } else {
      // The new id must leave an id to follow it, as every stored id does (the archive form refuses
      // INT_MAX), so the next Add cannot overflow and a saved repository loads again.
      const int largest = m_entities.rbegin()->first;
      TAVIX_GENERAL_CHECK(largest < INT_MAX - 1);
      next_key = largest + 1;
    }
    // clang-format off
    TAVIX_GENERAL_CHECK(m_entities.end() == m_entities.find( next_key ));
    // clang-format on
    m_entities.insert(EntityMap::value_type(next_key, entity));
    Index(m_ids, entity.get(), next_key);
    return next_key;
  }

  bool Remove(const Entity* entity) override {
    const int id = Find(entity);
    if (id < 0)
      return false;
    m_free_ids.insert(id);
    m_entities.erase(id);
    IdEntry& entry = m_ids.find(entity)->second;
    if (--entry.m_count == 0) {
      m_ids.erase(entity);
    } else {
      // Stored under another id too: the smallest of those is found from now on.
      for (const EntityMap::value_type& item : m_entities)
        if (item.second.get() == entity) {
          entry.m_id = item.first;
          break;
        }
    }
    return true;
  }

  void Clear() override {
    m_entities.clear();
    m_ids.clear();
  }

  boost::shared_ptr<Entity> Get(int id) override {
    const EntityMap::const_iterator it = m_entities.find(id);
    return it == m_entities.end() ? boost::shared_ptr<Entity>() : it->second;
  }

  void GetAll(std::vector<boost::shared_ptr<Entity> >& entities) override {
    entities.reserve(entities.size() + m_entities.size());
    for (const EntityMap::value_type& item : m_entities)
      entities.push_back(item.second);
  }

  void Visit(const std::function<void(int id, const boost::shared_ptr<Entity>& entity)>& visit) override {
    // With every object stored once, its id is its smallest; otherwise the index knows.
    const bool once = m_ids.size() == m_entities.size();
    for (const EntityMap::value_type& item : m_entities)
      visit(once ? item.first : Find(item.second.get()), item.second);
  }

 private:
  friend class boost::serialization::access;

  template <class Archive>
  void save(Archive& ar, const unsigned int) const {
    using boost::serialization::make_nvp;
    ar << make_nvp("Repository", boost::serialization::base_object<Repository>(*this));
    ar << make_nvp("m_free_ids", m_free_ids);
    ar << make_nvp("m_entities", m_entities);
  }

  // Reads into fresh containers and takes them only when they make a consistent store whose next
  // id can still be represented.
  template <class Archive>
  void load(Archive& ar, const unsigned int) {
    using boost::serialization::make_nvp;
    std::set<int> free_ids;
    EntityMap entities;
    try {
      ar >> make_nvp("Repository", boost::serialization::base_object<Repository>(*this));
      ar >> make_nvp("m_free_ids", free_ids);
      EntityMapReader reader(entities);
      ar >> make_nvp("m_entities", reader);
      Check(free_ids, entities);
    } catch (...) {
      // Boost's own archive constructs an object loaded through a pointer on the heap and forgets it
      // when its load throws. A repository is only ever loaded through a pointer, so it deletes itself
      // there instead of leaking; the checked archive destroys such objects itself.
      if (!std::is_same<Archive, tavix::base::XmlIArchive>::value)
        delete this;
      throw;
    }
    IdIndex ids;
    for (const EntityMap::value_type& item : entities)
      Index(ids, item.second.get(), item.first);
    m_free_ids.swap(free_ids);
    m_entities.swap(entities);
    m_ids.swap(ids);
  }

  // Adds id to the object's entry.
  static void Index(IdIndex& ids, const Entity* entity, int id) {
    const std::pair<IdIndex::iterator, bool> inserted = ids.emplace(entity, IdEntry{id, 1});
    if (!inserted.second) {
      IdEntry& entry = inserted.first->second;
      entry.m_id = std::min(entry.m_id, id);
      ++entry.m_count;
    }
  }

  static void Check(const std::set<int>& free_ids, const EntityMap& entities) {
    for (const int id : free_ids) {
      if (id < 0)
        Refuse("freed id " + std::to_string(id) + " is negative", __LINE__);
      if (id == INT_MAX)
        Refuse("freed id " + std::to_string(id) + " leaves no id to follow it", __LINE__);
    }
    for (const EntityMap::value_type& item : entities) {
      const std::string id = std::to_string(item.first);
      if (!item.second)
        Refuse("entity id " + id + " holds no entity", __LINE__);
      if (item.first < 0)
        Refuse("entity id " + id + " is negative", __LINE__);
      if (item.first == INT_MAX)
        Refuse("entity id " + id + " leaves no id to follow it", __LINE__);
      if (free_ids.count(item.first) != 0)
        Refuse("entity id " + id + " is also a freed id", __LINE__);
    }
  }

  BOOST_SERIALIZATION_SPLIT_MEMBER()

  std::set<int> m_free_ids;
  EntityMap m_entities;
  // Every stored object's smallest id (one object may be stored under several), so that Find does not
  // walk the store.
  IdIndex m_ids;
};

}  // namespace

Repository::Repository() = default;

Repository::~Repository() = default;

boost::shared_ptr<Repository> Repository::New() {
  return boost::make_shared<RepositoryImpl>();
}

}  // namespace core
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::core::RepositoryImpl, 1)
BOOST_CLASS_EXPORT_KEY2(tavix::core::RepositoryImpl, "tavix::core::RepositoryImpl")
BOOST_CLASS_EXPORT_IMPLEMENT(tavix::core::RepositoryImpl)

// Saving and loading a repository of small entities through the XML archive, against
// Boost.Serialization writing the same objects directly: a plain std::map of shared pointers and
// the set of freed ids in a plain struct, behind a shared pointer too so that both documents nest
// equally deep, in the same archive types (the input archive being the one every loader uses).

#include "fixtures/ProbeEntity.h"

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "tavix/base/XmlIArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::ProbeEntity)

namespace {

using boost::serialization::make_nvp;
using tavix::core::Entity;
using tavix::core::Repository;

typedef std::map<int, boost::shared_ptr<Entity> > EntityMap;

struct PlainStore {
  std::set<int> m_free_ids;
  EntityMap m_entities;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& make_nvp("m_free_ids", m_free_ids);
    ar& make_nvp("m_entities", m_entities);
  }
};

const int s_count = 10000;

// The same objects in both forms: ids 0 .. count-1 with every tenth id freed.
struct Sample {
  Sample() : repository(Repository::New()), plain(boost::make_shared<PlainStore>()) {
    std::vector<boost::shared_ptr<Entity> > removed;
    for (int i = 0; i < s_count; ++i) {
      boost::shared_ptr<Entity> entity = boost::make_shared<tavix::test::ProbeEntity>(i);
      repository->Add(entity);
      if (i % 10 == 5)
        removed.push_back(entity);
      else
        plain->m_entities[i] = entity;
    }
    for (const boost::shared_ptr<Entity>& entity : removed) {
      plain->m_free_ids.insert(repository->Find(entity.get()));
      repository->Remove(entity.get());
    }
  }

  boost::shared_ptr<Repository> repository;
  boost::shared_ptr<PlainStore> plain;
};

const Sample& TheSample() {
  static const Sample s_sample;
  return s_sample;
}

template <class T>
std::string Save(const boost::shared_ptr<T>& store) {
  std::ostringstream os;
  {
    boost::archive::xml_oarchive oa(os);
    oa << make_nvp("m_repository", store);
  }
  return os.str();
}

template <class T>
boost::shared_ptr<T> Load(const std::string& xml) {
  boost::shared_ptr<T> store;
  std::istringstream is(xml);
  tavix::base::XmlIArchive ia(is);
  ia >> make_nvp("m_repository", store);
  return store;
}

template <class T>
void SaveBench(benchmark::State& state, const boost::shared_ptr<T>& store) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string xml = Save(store);
    bytes = xml.size();
    benchmark::DoNotOptimize(xml.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

template <class T>
void LoadBench(benchmark::State& state, const boost::shared_ptr<T>& store) {
  const std::string xml = Save(store);
  for (auto _ : state) {
    const boost::shared_ptr<T> loaded = Load<T>(xml);
    benchmark::DoNotOptimize(loaded.get());
  }
}

void BM_SaveRepository(benchmark::State& state) {
  SaveBench(state, TheSample().repository);
}
void BM_SaveDirect(benchmark::State& state) {
  SaveBench(state, TheSample().plain);
}
void BM_LoadRepository(benchmark::State& state) {
  LoadBench(state, TheSample().repository);
}
void BM_LoadDirect(benchmark::State& state) {
  LoadBench(state, TheSample().plain);
}

BENCHMARK(BM_SaveRepository)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRepository)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDirect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Saving a repository of small entities through the XML archive, against Boost.Serialization writing
// the same objects directly: a plain std::map of shared pointers and the set of freed ids in a plain
// struct, behind a shared pointer too so that both documents nest equally deep. Loading the saved
// repository through the checked input archive that every loader uses, against Boost's own XML input
// archive reading the same bytes.

#include "fixtures/ProbeEntity.h"

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "tavix/base/XmlIArchive.h"

#include "BenchRatio.h"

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

// The number of entities loaded.
template <class Archive>
std::size_t Load(const std::string& xml) {
  boost::shared_ptr<Repository> store;
  {
    std::istringstream is(xml);
    Archive ia(is);
    ia >> make_nvp("m_repository", store);
  }
  std::vector<boost::shared_ptr<Entity> > entities;
  store->GetAll(entities);
  return entities.size();
}

void BM_SaveRepository(benchmark::State& state) {
  std::size_t ours_bytes = 0, base_bytes = 0;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state)
    timer.Time([&] { ours_bytes = Save(TheSample().repository).size(); },
               [&] { base_bytes = Save(TheSample().plain).size(); });
  timer.Report();
  state.counters["bytes"] = static_cast<double>(ours_bytes);
  state.counters["base_bytes"] = static_cast<double>(base_bytes);
}

void BM_LoadRepository(benchmark::State& state) {
  const std::string xml = Save(TheSample().repository);
  std::size_t ours_count = 0, base_count = 0;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state)
    timer.Time([&] { ours_count = Load<tavix::base::XmlIArchive>(xml); },
               [&] { base_count = Load<boost::archive::xml_iarchive>(xml); });
  timer.Report();
  if (ours_count != base_count || ours_count == 0)
    state.SkipWithError("the loads differ");
}

BENCHMARK(BM_SaveRepository)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadRepository)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN();

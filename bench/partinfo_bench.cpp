// Saving and loading 5,000 part-information records (a mix of every class) as a design file holds
// them, against Boost.Serialization alone: its own XML input archive reading the same bytes into the
// same objects, without the checks of the project's input archive.
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/vector.hpp>

#include <benchmark/benchmark.h>

#include "tavix/apl/PartInfoArchives.h"
#include "apl/EveryPartInfo.h"

namespace {

using tavix::apl::PartInfo;
typedef std::vector<boost::shared_ptr<PartInfo> > Infos;

const int kParts = 5000;

// Boost's own input archive learns to make every record class through a pointer.
void EnablePlainLoading() {
#define X(T) boost::serialization::singleton<boost::archive::detail::pointer_iserializer<boost::archive::xml_iarchive, T> >::get_const_instance();
  TAVIX_EVERY_PART_INFO(X)
#undef X
}

Infos MakeDesign() {
  std::vector<boost::shared_ptr<PartInfo> (*)()> makers;
#define X(T) makers.push_back([]() { return boost::shared_ptr<PartInfo>(new T); });
  TAVIX_EVERY_PART_INFO(X)
#undef X
  Infos infos;
  for (int i = 0; i < kParts; ++i) {
    boost::shared_ptr<PartInfo> info = makers[i % makers.size()]();
    info->m_tag = "Part";
    info->m_comment = "comment " + std::to_string(i);
    infos.push_back(info);
  }
  return infos;
}

std::string Save(const Infos& infos) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("infos", infos);
  }
  return out.str();
}

template <class Archive>
Infos Load(const std::string& xml) {
  std::istringstream in(xml);
  Infos infos;
  {
    Archive ar(in);
    ar >> boost::serialization::make_nvp("infos", infos);
  }
  return infos;
}

void BM_SaveDesign(benchmark::State& state) {
  const Infos infos = MakeDesign();
  for (auto _ : state)
    benchmark::DoNotOptimize(Save(infos));
  state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond);

void BM_LoadDesign(benchmark::State& state) {
  const std::string xml = Save(MakeDesign());
  for (auto _ : state) {
    Infos infos = Load<tavix::base::XmlIArchive>(xml);
    if (infos.size() != static_cast<std::size_t>(kParts))
      state.SkipWithError("lost records");
  }
  state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_LoadDesign)->Unit(benchmark::kMillisecond);

void BM_LoadDesignWithBoostArchive(benchmark::State& state) {
  EnablePlainLoading();
  const std::string xml = Save(MakeDesign());
  for (auto _ : state) {
    Infos infos = Load<boost::archive::xml_iarchive>(xml);
    if (infos.size() != static_cast<std::size_t>(kParts))
      state.SkipWithError("lost records");
  }
  state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_LoadDesignWithBoostArchive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Loading 5,000 part-information records (a mix of every class) as a design file holds them, through
// the checked input archive, against Boost's own XML input archive reading the same bytes into the same
// objects.
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/vector.hpp>

#include <benchmark/benchmark.h>

#include "fixtures/EveryPartInfo.h"
#include "tavix/apl/PartInfoArchives.h"

#include "BenchRatio.h"

namespace {

using tavix::apl::PartInfo;
typedef std::vector<boost::shared_ptr<PartInfo> > Infos;

const int kParts = 5000;

// Boost's own input archive learns to make every record class through a pointer.
void EnablePlainLoading() {
#define X(T)                       \
  boost::serialization::singleton< \
      boost::archive::detail::pointer_iserializer<boost::archive::xml_iarchive, T> >::get_const_instance();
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

void BM_LoadDesign(benchmark::State& state) {
  EnablePlainLoading();
  const std::string xml = Save(MakeDesign());
  std::size_t ours_count = 0, base_count = 0;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state)
    timer.Time([&] { ours_count = Load<tavix::base::XmlIArchive>(xml).size(); },
               [&] { base_count = Load<boost::archive::xml_iarchive>(xml).size(); });
  timer.Report();
  if (ours_count != static_cast<std::size_t>(kParts) || base_count != ours_count)
    state.SkipWithError("lost records");
  state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_LoadDesign)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

TAVIX_BENCH_MAIN();

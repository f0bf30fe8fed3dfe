// The seed corpus of the part-information loader's fuzz target: every seed is a record that loads, so
// that fuzzing starts from every class and every older form instead of from refused input.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "fixtures/PartTypeRows.h"

namespace tavix {
namespace test {
namespace {

std::vector<std::filesystem::path> Seeds() {
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(TAVIX_PARTINFO_SEEDS))
    if (entry.is_regular_file())
      seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PartInfoSeeds, EverySeedLoadsAndEveryClassHasOne) {
  std::set<std::string> classes;
  const std::vector<std::filesystem::path> seeds = Seeds();
  ASSERT_FALSE(seeds.empty());
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    const std::string xml = Read(seed);
    boost::shared_ptr<tavix::apl::PartInfo> info;
    try {
      info = LoadInfo(xml);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "refused: " << e.what();
      continue;
    }
    ASSERT_TRUE(info);
    const std::string key = SavedRecord(info).attributes.at("class_name");
    EXPECT_EQ(key, ParseXml(xml).Path("info/px").attributes.at("class_name"));
    classes.insert(key);
    const std::string saved = SaveInfo(info);
    EXPECT_EQ(saved, SaveInfo(LoadInfo(saved)));
  }
  for (const TypedPartType& row : kTypedPartTypes) {
    if (row.class_name) {
      EXPECT_EQ(1u, classes.count(row.class_name)) << "no seed of " << row.class_name;
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix

#include "tavix/apl/TiiManager.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "TiiFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/XmlTree.h"
#include "tavix/base/LogTracer.h"
#include "tavix/os/File.h"

namespace {

using tavix::apl::TaskImageInfo;
using tavix::apl::TiiManager;
using tavix::test::CatchException;
using tavix::test::Entry;
using tavix::test::ReadFile;
using tavix::test::WriteFile;

typedef tavix::test::TiiFixture TiiManagerTest;

// An index as the older library wrote it (archive version 9), names in UTF-8, lines
// ending in CR LF as the stored file has them.
const char kOlderIndex[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
    "<!DOCTYPE boost_serialization>\r\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"9\">\r\n"
    "<TiiManager class_id=\"0\" tracking_level=\"0\" version=\"0\">\r\n"
    "<m_image_infos class_id=\"1\" tracking_level=\"0\" version=\"0\">\r\n"
    "<count>2</count><item_version>0</item_version>\r\n"
    "<item class_id=\"2\" tracking_level=\"0\" version=\"0\">\r\n"
    "<m_design_filename>\xe5\x88\x87\xe6\x96\xad.design</m_design_filename>\r\n"
    "<m_image_datas class_id=\"3\" tracking_level=\"0\" version=\"0\">\r\n"
    "<count>1</count><item_version>0</item_version>\r\n"
    "<item class_id=\"4\" tracking_level=\"0\" version=\"0\">\r\n"
    "<m_image_name>\xe5\x88\x87\xe6\x96\xad_0_0.jpg</m_image_name>\r\n"
    "<m_part_datas class_id=\"5\" tracking_level=\"0\" version=\"0\">\r\n"
    "<count>2</count><item_version>0</item_version>\r\n"
    "<item class_id=\"6\" tracking_level=\"0\" version=\"0\">\r\n"
    "<m_step_id>3</m_step_id>\r\n"
    "<m_box class_id=\"7\" tracking_level=\"0\" version=\"0\">\r\n"
    "<m_lower class_id=\"8\" tracking_level=\"0\" version=\"0\"><x>10</x><y>20</y></m_lower>\r\n"
    "<m_upper><x>110</x><y>70</y></m_upper>\r\n"
    "</m_box>\r\n"
    "</item>\r\n"
    "<item><m_step_id>12345</m_step_id><m_box><m_lower><x>-5</x><y>0</y></m_lower>"
    "<m_upper><x>5</x><y>1000</y></m_upper></m_box></item>\r\n"
    "</m_part_datas>\r\n"
    "</item>\r\n"
    "</m_image_datas>\r\n"
    "</item>\r\n"
    "<item><m_design_filename>b.design</m_design_filename>"
    "<m_image_datas><count>0</count><item_version>0</item_version></m_image_datas></item>\r\n"
    "</m_image_infos>\r\n"
    "</TiiManager>\r\n"
    "</boost_serialization>\r\n";

TEST_F(TiiManagerTest, AnIndexOfTheOlderLibraryLoadsWithEveryField) {
  WriteFile(Index(), kOlderIndex);
  TiiManager tiim(Index());
  ASSERT_TRUE(tiim.Load());
  const std::vector<TaskImageInfo>& infos = tiim.GetImageInfos();
  ASSERT_EQ(2u, infos.size());
  EXPECT_EQ("\xe5\x88\x87\xe6\x96\xad.design", infos[0].m_design_filename);
  ASSERT_EQ(1u, infos[0].m_image_datas.size());
  const TaskImageInfo::ImageData& image = infos[0].m_image_datas[0];
  EXPECT_EQ("\xe5\x88\x87\xe6\x96\xad_0_0.jpg", image.m_image_name);
  ASSERT_EQ(2u, image.m_part_datas.size());
  EXPECT_EQ(3, image.m_part_datas[0].m_step_id);
  EXPECT_EQ(tavix::base::Box2<int>(tavix::base::Point2<int>(10, 20), tavix::base::Point2<int>(110, 70)),
            image.m_part_datas[0].m_box);
  EXPECT_EQ(12345, image.m_part_datas[1].m_step_id);
  EXPECT_EQ(-5, image.m_part_datas[1].m_box.m_lower.x);
  EXPECT_EQ(1000, image.m_part_datas[1].m_box.m_upper.y);
  EXPECT_EQ("b.design", infos[1].m_design_filename);
  EXPECT_TRUE(infos[1].m_image_datas.empty());
}

// The number of line feeds in text, and of those not preceded by a carriage return.
std::pair<std::size_t, std::size_t> LineFeeds(const std::string& text) {
  std::size_t all = 0, bare = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++all;
      bare += i == 0 || text[i - 1] != '\r';
    }
  return std::make_pair(all, bare);
}

TEST_F(TiiManagerTest, SaveWritesTheIndexTreeWithUtf8NamesAndCrLfLinesAndReadsItBack) {
  const std::string name = "\xe5\x88\x87\xe6\x96\xad";
  Touch(Dir() + name + ".design");
  TiiManager tiim(Index());
  TaskImageInfo info = Entry(name + ".design", {name + "_0_0.jpg"});
  info.m_image_datas[0].m_part_datas.resize(2);
  info.m_image_datas[0].m_part_datas[1].m_step_id = 12345;
  info.m_image_datas[0].m_part_datas[1].m_box =
      tavix::base::Box2<int>(tavix::base::Point2<int>(-5, 0), tavix::base::Point2<int>(5, 1000));
  tiim.Insert(info);
  ASSERT_TRUE(tiim.Save());

  const std::string golden =
      "<TiiManager version=\"0\"><m_image_infos><count>1</count><item_version>0</item_version>"
      "<item version=\"0\"><m_design_filename>" +
      name +
      ".design</m_design_filename>"
      "<m_image_datas><count>1</count><item_version>0</item_version>"
      "<item version=\"0\"><m_image_name>" +
      name +
      "_0_0.jpg</m_image_name>"
      "<m_part_datas><count>2</count><item_version>0</item_version>"
      "<item version=\"0\"><m_step_id>1</m_step_id><m_box version=\"0\">"
      "<m_lower "
      "version=\"0\"><x>10</x><y>20</y></m_lower><m_upper><x>110</x><y>70</y></m_upper></m_box></item>"
      "<item><m_step_id>12345</m_step_id><m_box><m_lower><x>-5</x><y>0</y></m_lower>"
      "<m_upper><x>5</x><y>1000</y></m_upper></m_box></item>"
      "</m_part_datas></item></m_image_datas></item></m_image_infos></TiiManager>";
  const std::string file = ReadFile(Index());
  EXPECT_LT(10u, LineFeeds(file).first);
  EXPECT_EQ(0u, LineFeeds(file).second);
  EXPECT_TRUE(tavix::test::ElementsMatch(tavix::test::ParseXml(file).Child("TiiManager"),
                                         tavix::test::ParseXml(golden)));

  TiiManager loaded(Index());
  ASSERT_TRUE(loaded.Load());
  ASSERT_EQ(1u, loaded.GetImageInfos().size());
  EXPECT_EQ(name + ".design", loaded.GetImageInfos()[0].m_design_filename);
  EXPECT_EQ(12345, loaded.GetImageInfos()[0].m_image_datas[0].m_part_datas[1].m_step_id);
}

// Numbers grouped in threes with '.', as some process locales write them.
struct GroupingNumpunct : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(TiiManagerTest, NumbersAreWrittenAndReadInTheClassicLocaleWhateverTheGlobalOne) {
  Touch(Dir() + "a.design");
  TiiManager tiim(Index());
  TaskImageInfo info = Entry("a.design", {"a_0_0.jpg"});
  info.m_image_datas[0].m_part_datas[0].m_step_id = 12345;
  tiim.Insert(info);
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingNumpunct));
  const bool saved = tiim.Save();
  TiiManager loaded(Index());
  const bool read = loaded.Load();
  std::locale::global(previous);
  ASSERT_TRUE(saved);
  EXPECT_NE(std::string::npos, ReadFile(Index()).find("<m_step_id>12345</m_step_id>"));
  ASSERT_TRUE(read);
  ASSERT_EQ(1u, loaded.GetImageInfos().size());
  EXPECT_EQ(12345, loaded.GetImageInfos()[0].m_image_datas[0].m_part_datas[0].m_step_id);
}

TEST_F(TiiManagerTest, AMissingOrUnreadableIndexFailsToLoadAndChangesNothing) {
  TiiManager missing(Index());
  missing.Insert(Entry("a.design", {"a_0_0.jpg"}));
  EXPECT_FALSE(missing.Load());
  EXPECT_EQ(1u, missing.GetImageInfos().size());

  ASSERT_EQ(0, ::mkdir(Index().c_str(), 0700));
  TiiManager directory(Index());
  EXPECT_FALSE(directory.Load());
  EXPECT_FALSE(Exists(Index() + ".bad"));
}

// Archives that are not an index, and indexes naming files outside their directory.
TEST_F(TiiManagerTest, ADamagedIndexIsKeptAsBadAndReplacedByAnEmptyOne) {
  const std::string valid = kOlderIndex;
  auto with_design = [&](const std::string& name) {
    std::string s = valid;
    return s.replace(s.find("b.design"), 8, name);
  };
  auto with_image = [&](const std::string& name) {
    std::string s = valid;
    const std::string image = "\xe5\x88\x87\xe6\x96\xad_0_0.jpg";
    return s.replace(s.find(image), image.size(), name);
  };
  const std::vector<std::string> damaged = {
      "",
      "not xml at all",
      valid.substr(0, valid.size() / 2),
      with_design(""),
      with_design("../victim.design"),
      with_design("/tmp/victim.design"),
      with_design("sub/b.design"),
      with_design(".."),
      with_image("../victim"),
      with_image("."),
      with_image("a\\..\\victim"),
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content.substr(0, 200));
    WriteFile(Index() + ".bad", "an older damaged index");
    WriteFile(Index(), content);
    TiiManager tiim(Index());
    tiim.Insert(Entry("a.design", {}));
    ASSERT_TRUE(tiim.Load());
    EXPECT_TRUE(tiim.GetImageInfos().empty());
    EXPECT_EQ(content, ReadFile(Index() + ".bad"));
    EXPECT_TRUE(TiiManager::Parse(ReadFile(Index())).empty());
  }
  tavix::base::Terminate();
  EXPECT_NE(std::string::npos, ReadFile(m_config + "/error.log").find("src/TiiManager.cpp"));
}

TEST_F(TiiManagerTest, FindInsertAndSetKeyOnTheExactDesignName) {
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {"a_0_0.jpg"}));
  tiim.Insert(Entry("b.design", {"b_0_0.jpg"}));
  EXPECT_EQ(nullptr, tiim.Find("A.design"));
  ASSERT_NE(nullptr, tiim.Find("b.design"));
  EXPECT_EQ("b_0_0.jpg", tiim.Find("b.design")->m_image_datas[0].m_image_name);

  const tavix::base::Exception e = CatchException([&] { tiim.Insert(Entry("a.design", {})); });
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ !this->Find( ii.m_design_filename ) ]", e.message);

  tiim.Set(Entry("a.design", {"a_1_0.jpg", "a_1_1.jpg"}));
  tiim.Set(Entry("c.design", {}));
  ASSERT_EQ(3u, tiim.GetImageInfos().size());
  EXPECT_EQ("a.design", tiim.GetImageInfos()[0].m_design_filename);
  EXPECT_EQ(2u, tiim.GetImageInfos()[0].m_image_datas.size());
  EXPECT_EQ("c.design", tiim.GetImageInfos()[2].m_design_filename);
  tiim.Set(*tiim.Find("c.design"));
  EXPECT_EQ(3u, tiim.GetImageInfos().size());
}

TEST_F(TiiManagerTest, EraseDeletesTheEntrysImagesAndLeavesTheFileUnsaved) {
  for (const char* name : {"a_0_0.jpg", "a_0_1.jpg", "b_0_0.jpg"})
    Touch(Dir() + name);
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"}));
  tiim.Insert(Entry("b.design", {"b_0_0.jpg"}));
  tiim.Erase(*tiim.Find("a.design"));
  ASSERT_EQ(1u, tiim.GetImageInfos().size());
  EXPECT_EQ("b.design", tiim.GetImageInfos()[0].m_design_filename);
  EXPECT_FALSE(Exists(Dir() + "a_0_0.jpg"));
  EXPECT_FALSE(Exists(Dir() + "a_0_1.jpg"));
  EXPECT_TRUE(Exists(Dir() + "b_0_0.jpg"));
  EXPECT_FALSE(Exists(Index()));

  const tavix::base::Exception e = CatchException([&] { tiim.Erase(Entry("a.design", {})); });
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ this->Find( tii_backup.m_design_filename ) ]", e.message);
}

TEST_F(TiiManagerTest, ReplaceRenamesOnlyTheLeadingProgramNameOfEachImage) {
  struct Case {
    std::string old_name, new_name, image, renamed;
  };
  const std::vector<Case> cases = {
      {"ab", "abc", "ab_0_0.jpg", "abc_0_0.jpg"}, {"a", "b", "a_0_0.jpg", "b_0_0.jpg"},
      {"a", "b", "a_a_1.jpg", "b_a_1.jpg"},       {"0", "x", "0_0_1.jpg", "x_0_1.jpg"},
      {"a", "b", "ab_0_0.jpg", "ab_0_0.jpg"},  // another program's image
      {"a", "b", "x_a_0.jpg", "x_a_0.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old_name + " -> " + c.new_name + ": " + c.image);
    tavix::test::TempDir dir;
    Touch(dir / c.image, "pixels");
    TiiManager tiim(dir / TiiManager::kFileName);
    tiim.Insert(Entry(c.old_name + ".design", {c.image}));
    tiim.Replace(*tiim.Find(c.old_name + ".design"), dir / (c.old_name + ".design"),
                 dir / (c.new_name + ".design"));
    ASSERT_EQ(1u, tiim.GetImageInfos().size());
    EXPECT_EQ(c.new_name + ".design", tiim.GetImageInfos()[0].m_design_filename);
    EXPECT_EQ(c.renamed, tiim.GetImageInfos()[0].m_image_datas[0].m_image_name);
    EXPECT_EQ("pixels", ReadFile(dir / c.renamed));
    EXPECT_EQ(c.renamed == c.image, Exists(dir / c.image));
    EXPECT_FALSE(Exists(dir / TiiManager::kFileName));
  }
}

TEST_F(TiiManagerTest, AnImageThatCannotBeRenamedKeepsItsName) {
  Touch(Dir() + "a_0_0.jpg", "mine");
  Touch(Dir() + "a_0_1.jpg", "mine too");
  Touch(Dir() + "b_0_1.jpg", "someone else's");
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"}));
  tiim.Replace(*tiim.Find("a.design"), Dir() + "a.design", Dir() + "b.design");
  const TaskImageInfo& info = tiim.GetImageInfos()[0];
  EXPECT_EQ("b.design", info.m_design_filename);
  EXPECT_EQ("b_0_0.jpg", info.m_image_datas[0].m_image_name);
  EXPECT_EQ("a_0_1.jpg", info.m_image_datas[1].m_image_name);
  EXPECT_EQ("mine too", ReadFile(Dir() + "a_0_1.jpg"));
  EXPECT_EQ("someone else's", ReadFile(Dir() + "b_0_1.jpg"));

  const tavix::base::Exception e =
      CatchException([&] { tiim.Replace(Entry("a.design", {}), Dir() + "a.design", Dir() + "c.design"); });
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ this->Find( tii.m_design_filename ) ]", e.message);
}

TEST_F(TiiManagerTest, SaveDropsEntriesOfMissingDesignsAndKeepsTheirImages) {
  Touch(Dir() + "b.design");
  Touch(Dir() + "a_0_0.jpg");
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {"a_0_0.jpg"}));
  tiim.Insert(Entry("b.design", {"b_0_0.jpg"}));
  tiim.Insert(Entry("c.design", {}));
  ASSERT_TRUE(tiim.Save());
  ASSERT_EQ(1u, tiim.GetImageInfos().size());
  EXPECT_EQ("b.design", tiim.GetImageInfos()[0].m_design_filename);
  EXPECT_EQ(1u, TiiManager::Parse(ReadFile(Index())).size());
  EXPECT_TRUE(Exists(Dir() + "a_0_0.jpg"));
}

// The program being saved under a new name has no design file yet: only its entry is spared.
TEST_F(TiiManagerTest, SaveKeepingSparesOnlyTheNamedEntryOfAMissingDesign) {
  Touch(Dir() + "b.design");
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {"a_0_0.jpg"}));
  tiim.Insert(Entry("b.design", {"b_0_0.jpg"}));
  tiim.Insert(Entry("new.design", {"new_0_0.jpg"}));
  tiim.Insert(Entry("c.design", {}));
  ASSERT_TRUE(tiim.SaveKeeping("new.design"));
  const std::vector<tavix::apl::TaskImageInfo> saved = TiiManager::Parse(ReadFile(Index()));
  ASSERT_EQ(2u, saved.size());
  EXPECT_EQ("b.design", saved[0].m_design_filename);
  EXPECT_EQ("new.design", saved[1].m_design_filename);
  ASSERT_EQ(1u, saved[1].m_image_datas.size());
  EXPECT_EQ("new_0_0.jpg", saved[1].m_image_datas[0].m_image_name);
}

TEST_F(TiiManagerTest, AFailedSaveLeavesTheOldIndexWhole) {
  Touch(Dir() + "a.design");
  WriteIndex({Entry("a.design", {"a_0_0.jpg"})});
  const std::string before = ReadFile(Index());
  tavix::os::File held;
  ASSERT_EQ(0, tavix::os::OpenFile(Index(), tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, held));
  TiiManager tiim(Index());
  tiim.Insert(Entry("a.design", {}));
  EXPECT_FALSE(tiim.Save());
  held.Close();
  EXPECT_EQ(before, ReadFile(Index()));
}

TEST_F(TiiManagerTest, RemoveWithoutAnIndexDeletesOnlyTheLegacyFiles) {
  for (const char* name : {"a.design", "a.output", "a.bmp", "a.partCoord", "a_0_0.jpg", "b.bmp"})
    Touch(Dir() + name);
  ASSERT_EQ(0, ::mkdir((Dir() + "c.bmp").c_str(), 0700));
  EXPECT_TRUE(TiiManager::Remove(Dir() + "a.design"));
  EXPECT_TRUE(TiiManager::Remove(Dir() + "c.design"));
  EXPECT_EQ(std::vector<std::string>({"a.design", "a.output", "a_0_0.jpg", "b.bmp", "c.bmp"}),
            Entries(m_dir));
}

TEST_F(TiiManagerTest, RemoveDropsTheEntryAndItsImagesOnly) {
  for (const char* name : {"a.design", "b.design", "a_0_0.jpg", "a_0_1.jpg", "b_0_0.jpg", "a.bmp"})
    Touch(Dir() + name);
  WriteIndex({Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"}), Entry("b.design", {"b_0_0.jpg"})});
  ASSERT_TRUE(TiiManager::Remove(Dir() + "a.design"));
  EXPECT_EQ(std::vector<std::string>({"a.design", "b.design", "b_0_0.jpg", TiiManager::kFileName}),
            Entries(m_dir));
  const std::vector<TaskImageInfo> left = TiiManager::Parse(ReadFile(Index()));
  ASSERT_EQ(1u, left.size());
  EXPECT_EQ("b.design", left[0].m_design_filename);

  const std::string before = ReadFile(Index());
  EXPECT_TRUE(TiiManager::Remove(Dir() + "x.design"));
  EXPECT_EQ(before, ReadFile(Index()));
}

TEST_F(TiiManagerTest, RenameFollowsTheNewNameAndKeepsTheEntrysPlace) {
  EXPECT_TRUE(TiiManager::Rename(Dir() + "a.design", Dir() + "b.design"));  // no index
  for (const char* name : {"ab.design", "x.design", "a_0_0.jpg", "ab_0_0.jpg", "ab_0_1.jpg"})
    Touch(Dir() + name);
  WriteIndex({Entry("a.design", {"a_0_0.jpg"}), Entry("ab.design", {"ab_0_0.jpg", "ab_0_1.jpg"}),
              Entry("x.design", {})});
  const std::string before = ReadFile(Index());
  EXPECT_TRUE(TiiManager::Rename(Dir() + "q.design", Dir() + "r.design"));  // no entry
  EXPECT_EQ(before, ReadFile(Index()));

  ASSERT_EQ(0, tavix::os::RenameNoReplace(Dir() + "ab.design", Dir() + "abc.design"));
  ASSERT_TRUE(TiiManager::Rename(Dir() + "ab.design", Dir() + "abc.design"));
  const std::vector<TaskImageInfo> after = TiiManager::Parse(ReadFile(Index()));
  ASSERT_EQ(2u, after.size());  // a.design has no design file
  EXPECT_EQ("abc.design", after[0].m_design_filename);
  EXPECT_EQ("abc_0_0.jpg", after[0].m_image_datas[0].m_image_name);
  EXPECT_EQ("abc_0_1.jpg", after[0].m_image_datas[1].m_image_name);
  EXPECT_EQ("x.design", after[1].m_design_filename);
  EXPECT_EQ(std::vector<std::string>(
                {"a_0_0.jpg", "abc.design", "abc_0_0.jpg", "abc_0_1.jpg", TiiManager::kFileName, "x.design"}),
            Entries(m_dir));
}

TEST_F(TiiManagerTest, ARenameWhoseIndexCannotBeSavedRenamesTheImagesBack) {
  for (const char* name : {"b.design", "a_0_0.jpg", "a_0_1.jpg"})
    Touch(Dir() + name);
  WriteIndex({Entry("b.design", {})});
  // The entry of a.design is written while its design file still has the old name.
  Touch(Dir() + "a.design");
  WriteIndex({Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"}), Entry("b.design", {})});
  ASSERT_EQ(0, tavix::os::RenameNoReplace(Dir() + "a.design", Dir() + "c.design"));
  const std::string before = ReadFile(Index());
  tavix::os::File held;
  ASSERT_EQ(0, tavix::os::OpenFile(Index(), tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, held));
  EXPECT_FALSE(TiiManager::Rename(Dir() + "a.design", Dir() + "c.design"));
  held.Close();
  EXPECT_EQ(before, ReadFile(Index()));
  EXPECT_EQ(
      std::vector<std::string>({"a_0_0.jpg", "a_0_1.jpg", "b.design", "c.design", TiiManager::kFileName}),
      Entries(m_dir));
}

TEST_F(TiiManagerTest, CopyBringsTheEntryAndImagesIntoTheOtherDirectory) {
  const std::string other = m_tmp / "other/";
  ASSERT_EQ(0, ::mkdir(other.c_str(), 0700));
  EXPECT_TRUE(TiiManager::Copy(Dir() + "a.design", other + "a.design"));  // no source index
  Touch(Dir() + "a.design");
  Touch(Dir() + "a_0_0.jpg", "tile 0");
  Touch(Dir() + "a_0_1.jpg", "tile 1");
  WriteIndex({Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"})});
  EXPECT_TRUE(TiiManager::Copy(Dir() + "z.design", other + "z.design"));  // no entry
  EXPECT_FALSE(Exists(other + TiiManager::kFileName));

  Touch(other + "o.design");
  Touch(other + "a.design");
  Touch(other + "a_0_1.jpg", "stale");
  WriteIndex(other, {Entry("o.design", {"o_0_0.jpg"})});
  ASSERT_TRUE(TiiManager::Copy(Dir() + "a.design", other + "a.design"));
  EXPECT_EQ("tile 0", ReadFile(other + "a_0_0.jpg"));
  EXPECT_EQ("tile 1", ReadFile(other + "a_0_1.jpg"));
  const std::vector<TaskImageInfo> dst = TiiManager::Parse(ReadFile(other + TiiManager::kFileName));
  ASSERT_EQ(2u, dst.size());
  EXPECT_EQ("o.design", dst[0].m_design_filename);
  EXPECT_EQ("a.design", dst[1].m_design_filename);
  ASSERT_EQ(2u, dst[1].m_image_datas.size());
  EXPECT_EQ("a_0_1.jpg", dst[1].m_image_datas[1].m_image_name);
  EXPECT_EQ(1, dst[1].m_image_datas[1].m_part_datas[0].m_step_id);
}

TEST_F(TiiManagerTest, CopyWithinOneDirectoryLeavesTheImagesWhole) {
  Touch(Dir() + "a.design");
  Touch(Dir() + "b.design");
  Touch(Dir() + "a_0_0.jpg", "tile 0");
  WriteIndex({Entry("a.design", {"a_0_0.jpg"})});
  const std::string before = ReadFile(Index());
  EXPECT_TRUE(TiiManager::Copy(Dir() + "a.design", m_tmp.path() + "/prj/./b.design"));
  EXPECT_EQ("tile 0", ReadFile(Dir() + "a_0_0.jpg"));
  EXPECT_EQ(before, ReadFile(Index()));
}

TEST_F(TiiManagerTest, AFailedCopyDeletesTheImagesItAdded) {
  const std::string other = m_tmp / "other/";
  ASSERT_EQ(0, ::mkdir(other.c_str(), 0700));
  Touch(Dir() + "a.design");
  Touch(other + "a.design");
  for (const char* name : {"a_0_0.jpg", "a_0_1.jpg", "a_0_2.jpg"})
    Touch(Dir() + name, name);
  Touch(other + "a_0_2.jpg", "held");
  WriteIndex({Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg", "a_0_2.jpg"})});
  tavix::os::File held;
  ASSERT_EQ(0, tavix::os::OpenFile(other + "a_0_2.jpg", tavix::os::OpenMode::Read,
                                   tavix::os::Share::DenyWrite, held));
  EXPECT_FALSE(TiiManager::Copy(Dir() + "a.design", other + "a.design"));
  held.Close();
  EXPECT_EQ(std::vector<std::string>({"a.design", "a_0_2.jpg"}), Entries(other));
  EXPECT_EQ("held", ReadFile(other + "a_0_2.jpg"));
}

// An index naming a file outside its directory touches nothing there, and blocks nothing here.
TEST_F(TiiManagerTest, OutsideNamesAndDamagedIndexesNeitherEscapeNorBlock) {
  const std::string other = m_tmp / "other/";
  ASSERT_EQ(0, ::mkdir(other.c_str(), 0700));
  Touch(m_tmp / "victim", "precious");
  Touch(Dir() + "a.design");
  Touch(other + "a.design");
  std::string index = kOlderIndex;
  const std::string image = "\xe5\x88\x87\xe6\x96\xad_0_0.jpg";
  index.replace(index.find(image), image.size(), "../victim");
  index.replace(index.find("\xe5\x88\x87\xe6\x96\xad.design"), 12, "a.design");
  for (int op = 0; op < 3; ++op) {
    SCOPED_TRACE(op);
    WriteFile(Index(), index);
    const bool done = op == 0   ? TiiManager::Remove(Dir() + "a.design")
                      : op == 1 ? TiiManager::Rename(Dir() + "a.design", Dir() + "victim.design")
                                : TiiManager::Copy(Dir() + "a.design", other + "a.design");
    EXPECT_TRUE(done);
    EXPECT_EQ("precious", ReadFile(m_tmp / "victim"));
    EXPECT_EQ(index, ReadFile(Index() + ".bad"));
    EXPECT_TRUE(TiiManager::Parse(ReadFile(Index())).empty());
  }
  EXPECT_FALSE(Exists(other + "victim"));
  EXPECT_FALSE(Exists(other + TiiManager::kFileName));
}

}  // namespace

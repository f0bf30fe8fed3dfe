#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FileStepFault.h"
#include "TiiFixture.h"
#include "fixtures/HeldElsewhere.h"
#include "fixtures/XmlTree.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/Terminate.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"

namespace {

using tavix::apl::Document;
using tavix::apl::TaskInfo;
using tavix::apl::TiiManager;
using tavix::test::Entry;
using tavix::test::ReadFile;

typedef std::map<std::string, std::string> Files;

// Every file of a directory with its content.
Files Snapshot(const std::string& dir) {
  std::vector<std::string> names;
  tavix::os::ListDirectory(dir, "*", names);
  Files files;
  for (const std::string& name : names)
    if (tavix::os::IsDirectory(dir + "/" + name))
      files[name + "/"] = "";
    else
      files[name] = ReadFile(dir + "/" + name);
  return files;
}

std::vector<std::string> Names(const Files& files) {
  std::vector<std::string> names;
  for (const auto& file : files)
    names.push_back(file.first);
  return names;
}

// The task id a design file and a controller program carry.
std::string DesignTaskId(const std::string& path) {
  return tavix::test::ParseXml(ReadFile(path)).Path("DocumentImpl/m_uuid").text;
}
std::string OutputTaskId(const std::string& path) {
  const std::string text = ReadFile(path);
  const std::string::size_type at = text.find("taskID=");
  return at == std::string::npos ? std::string() : text.substr(at + 7, 36);
}

// Programs in "prj/" (and "other/") saved with a task type, with task images and their index.
class DocumentFileOperationsTest : public tavix::test::TiiFixture {
 protected:
  void SetUp() override {
    TiiFixture::SetUp();
    m_other = m_tmp / "other";
    ASSERT_EQ(0, ::mkdir(m_other.c_str(), 0700));
  }
  void TearDown() override {
    tavix::apl::detail::SetFailingStep(0);
    TiiFixture::TearDown();
  }

  std::string Design(const std::string& name) const { return Dir() + name + ".design"; }
  std::string Output(const std::string& name) const { return Dir() + name + ".output"; }
  std::string Other(const std::string& name) const { return m_other + "/" + name; }

  // A saved program of task type normal; its task id.
  static std::string SaveProgram(const std::string& design_path) {
    const boost::shared_ptr<Document> doc = Document::New();
    EXPECT_TRUE(doc->Open(design_path, nullptr));
    TaskInfo info;
    info.m_ttype = TaskInfo::TT_NORMAL;
    info.m_sstate = TaskInfo::SU_START;
    info.m_estate = TaskInfo::EY_STOP;
    doc->SetTaskInfo(info);
    EXPECT_TRUE(doc->Save());
    return doc->GetTaskID();
  }

  // Program "a" with two task images in the index, and program "b" beside it.
  std::string SaveProgramsWithImages() {
    const std::string id = SaveProgram(Design("a"));
    SaveProgram(Design("b"));
    Touch(Dir() + "a_0_0.jpg", "tile 0");
    Touch(Dir() + "a_0_1.jpg", "tile 1");
    Touch(Dir() + "b_0_0.jpg", "b tile");
    WriteIndex({Entry("a.design", {"a_0_0.jpg", "a_0_1.jpg"}), Entry("b.design", {"b_0_0.jpg"})});
    return id;
  }

  tavix::test::ManagerScope m_manager;
  std::string m_other;
};

// The program-file operations with their guards; rows marked "changed" differ from the unguarded
// operations, which left such calls half done or reported them wrongly.
TEST_F(DocumentFileOperationsTest, GuardsAndOutcomes) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::function<bool()> op;
    bool result;
    std::vector<std::string> prj_after, other_after;
  };
  const std::vector<Case> cases = {
      {"rename onto an existing design changes nothing",
       [&] { SaveProgram(Design("b")); },
       [&] { return Document::Rename(Design("a"), Design("b")); },
       false,
       {"a.design", "a.output", "b.design", "b.output"},
       {}},
      {"changed: rename onto an existing controller program changes nothing",
       [&] { Touch(Output("b"), "x"); },
       [&] { return Document::Rename(Design("a"), Design("b")); },
       false,
       {"a.design", "a.output", "b.output"},
       {}},
      {"changed: rename without an index succeeds",
       [] {},
       [&] { return Document::Rename(Design("a"), Design("c")); },
       true,
       {"c.design", "c.output"},
       {}},
      {"copy onto an existing design copies nothing",
       [&] { Touch(Other("a.design"), "theirs"); },
       [&] { return Document::Copy(Design("a"), Other("a.design")); },
       false,
       {"a.design", "a.output"},
       {"a.design"}},
      {"changed: copy onto an existing controller program copies nothing",
       [&] { Touch(Other("a.output"), "theirs"); },
       [&] { return Document::Copy(Design("a"), Other("a.design")); },
       false,
       {"a.design", "a.output"},
       {"a.output"}},
      {"changed: copy without an index succeeds",
       [] {},
       [&] { return Document::Copy(Design("a"), Other("a.design")); },
       true,
       {"a.design", "a.output"},
       {"a.design", "a.output"}},
      {"changed: a program without its controller program is removed",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Output("a"))); },
       [&] { return Document::Remove(Design("a")); },
       true,
       {},
       {}},
      {"changed: a program without its controller program is renamed (the rewrite writes one) and copied",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Output("a"))); },
       [&] {
         return Document::Rename(Design("a"), Design("c")) && Document::Copy(Design("c"), Other("c.design"));
       },
       true,
       {"c.design", "c.output"},
       {"c.design", "c.output"}},
      {"removing a missing program fails",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Design("a"))); },
       [&] { return Document::Remove(Design("a")); },
       false,
       {"a.output"},
       {}},
      {"changed: a directory is not a program",
       [&] {
         ASSERT_EQ(0, tavix::os::RemoveFile(Design("a")));
         ASSERT_EQ(0, ::mkdir(Design("a").c_str(), 0700));
       },
       [&] { return Document::Remove(Design("a")) || Document::Copy(Design("a"), Other("a.design")); },
       false,
       {"a.design/", "a.output"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tavix::test::TempDir scratch;
    m_dir = scratch / "prj";
    m_other = scratch / "other";
    ASSERT_EQ(0, ::mkdir(m_dir.c_str(), 0700));
    ASSERT_EQ(0, ::mkdir(m_other.c_str(), 0700));
    SaveProgram(Design("a"));
    c.setup();
    EXPECT_EQ(c.result, c.op());
    EXPECT_EQ(c.prj_after, Names(Snapshot(m_dir)));
    EXPECT_EQ(c.other_after, Names(Snapshot(m_other)));
  }
}

TEST_F(DocumentFileOperationsTest, ARenamedProgramHasANewTaskIdAndACopyTheSame) {
  const std::string id = SaveProgramsWithImages();
  ASSERT_EQ(id, DesignTaskId(Design("a")));
  ASSERT_EQ(id, OutputTaskId(Output("a")));

  ASSERT_TRUE(Document::Copy(Design("a"), Other("a.design")));
  EXPECT_EQ(ReadFile(Design("a")), ReadFile(Other("a.design")));
  EXPECT_EQ(id, OutputTaskId(Other("a.output")));
  EXPECT_EQ("tile 1", ReadFile(Other("a_0_1.jpg")));

  ASSERT_TRUE(Document::Rename(Design("a"), Design("z")));
  const std::string renamed = DesignTaskId(Design("z"));
  EXPECT_EQ(36u, renamed.size());
  EXPECT_NE(id, renamed);
  EXPECT_EQ(renamed, OutputTaskId(Output("z")));
  EXPECT_EQ(Design("z"), tavix::test::ParseXml(ReadFile(Design("z"))).Path("DocumentImpl/m_file_name").text);
  TaskInfo info;
  ASSERT_TRUE(Document::GetTaskInfo(Design("z"), info));
  EXPECT_EQ(TaskInfo::TT_NORMAL, info.m_ttype);
  EXPECT_EQ(TaskInfo::SU_START, info.m_sstate);
  EXPECT_EQ(TaskInfo::EY_STOP, info.m_estate);
  EXPECT_EQ(std::vector<std::string>({"b.design", "b.output", "b_0_0.jpg", TiiManager::kFileName, "z.design",
                                      "z.output", "z_0_0.jpg", "z_0_1.jpg"}),
            Names(Snapshot(m_dir)));
  std::vector<std::string> paths = {"kept"};
  Document::GetTaskImagePaths(Design("z"), paths);
  EXPECT_EQ(std::vector<std::string>({"kept", Dir() + "z_0_0.jpg", Dir() + "z_0_1.jpg"}), paths);
}

TEST_F(DocumentFileOperationsTest, ANeverSavedProgramIsMovedAsItIs) {
  {
    const boost::shared_ptr<Document> doc = Document::New();
    ASSERT_TRUE(doc->Open(Design("new"), nullptr));
    doc->Unlock();
    EXPECT_TRUE(Document::Rename(Design("new"), Design("renamed")));
    TaskInfo info;
    EXPECT_FALSE(Document::GetTaskInfo(Design("renamed"), info));
    EXPECT_EQ(TaskInfo::TT_UNKNOWN, info.m_ttype);
    EXPECT_EQ(Files({{"renamed.design", ""}, {"renamed.output", ""}}), Snapshot(m_dir));
  }
}

TEST_F(DocumentFileOperationsTest, RemoveDropsTheProgramItsImagesAndLegacyFiles) {
  SaveProgramsWithImages();
  Touch(Dir() + "a.bmp");
  Touch(Dir() + "a.partCoord");
  ASSERT_TRUE(Document::Remove(Design("a")));
  EXPECT_EQ(std::vector<std::string>({"b.design", "b.output", "b_0_0.jpg", TiiManager::kFileName}),
            Names(Snapshot(m_dir)));
  std::vector<std::string> paths;
  Document::GetTaskImagePaths(Design("a"), paths);
  Document::GetTaskImagePaths(Other("a.design"), paths);
  EXPECT_TRUE(paths.empty());
}

// Each step that changes a file is made to fail in turn; every failure leaves both directories as they
// were, and the run without a failure does the whole operation.
TEST_F(DocumentFileOperationsTest, AFailureAtAnyStepOfRenameOrCopyLeavesEverythingAsItWas) {
  SaveProgramsWithImages();
  struct Op {
    const char* what;
    std::function<bool()> run;
    std::string done;  // a file that only the whole operation makes
    int min_steps;
  };
  const std::vector<Op> ops = {
      {"copy", [&] { return Document::Copy(Design("a"), Other("a.design")); }, Other(TiiManager::kFileName),
       6},
      {"rename", [&] { return Document::Rename(Design("a"), Design("c")); }, Dir() + "c_0_1.jpg", 6},
  };
  for (const Op& op : ops) {
    SCOPED_TRACE(op.what);
    const Files prj = Snapshot(m_dir), other = Snapshot(m_other);
    int step = 1;
    for (;; ++step) {
      ASSERT_LT(step, 30);
      tavix::apl::detail::SetFailingStep(step);
      const bool done = op.run();
      tavix::apl::detail::SetFailingStep(0);
      if (done)
        break;
      SCOPED_TRACE(step);
      ASSERT_EQ(prj, Snapshot(m_dir));
      ASSERT_EQ(other, Snapshot(m_other));
    }
    EXPECT_GE(step, op.min_steps);
    EXPECT_TRUE(Exists(op.done));
  }
}

// A holder is an open document of this process, or another process holding the controller program.
TEST_F(DocumentFileOperationsTest, AProgramHeldByAnotherDocumentOrProcessIsLeftAlone) {
  SaveProgramsWithImages();
  const Files before = Snapshot(m_dir);
  const std::vector<std::function<boost::shared_ptr<void>()> > holders = {
      [&] {
        const boost::shared_ptr<Document> doc = Document::New();
        EXPECT_TRUE(doc->Open(Design("a"), nullptr));
        return boost::shared_ptr<void>(doc);
      },
      [&] {
        const boost::shared_ptr<tavix::test::HeldElsewhere> held(new tavix::test::HeldElsewhere(Output("a")));
        EXPECT_TRUE(held->ok());
        EXPECT_FALSE(tavix::os::IsHeldDenyWrite(Output("a")));  // not by this process
        return boost::shared_ptr<void>(held);
      },
  };
  for (std::size_t i = 0; i < holders.size(); ++i) {
    SCOPED_TRACE(i);
    const boost::shared_ptr<void> holder = holders[i]();
    EXPECT_FALSE(Document::Remove(Design("a")));
    EXPECT_FALSE(Document::Rename(Design("a"), Design("c")));
    EXPECT_FALSE(Document::Copy(Design("a"), Other("a.design")));
  }
  EXPECT_EQ(before, Snapshot(m_dir));
  EXPECT_TRUE(Snapshot(m_other).empty());
}

TEST_F(DocumentFileOperationsTest, AnOpenDocumentRenamesThroughTheFilesAndHoldsThemWhereTheyEnd) {
  SaveProgramsWithImages();
  const boost::shared_ptr<Document> doc = Document::New();
  ASSERT_TRUE(doc->Open(Design("a"), nullptr));
  const std::string id = doc->GetTaskID();

  EXPECT_FALSE(doc->Rename(Design("b")));
  EXPECT_EQ(Design("a"), doc->GetPathName());
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Design("a")));
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Output("a")));

  ASSERT_TRUE(doc->Rename(Design("c")));
  EXPECT_EQ(Design("c"), doc->GetPathName());
  EXPECT_EQ(id, doc->GetTaskID());
  EXPECT_NE(id, DesignTaskId(Design("c")));
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Design("c")));
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Output("c")));
  EXPECT_FALSE(Exists(Design("a")));
  EXPECT_TRUE(Exists(Dir() + "c_0_0.jpg"));
}

TEST_F(DocumentFileOperationsTest, GetTaskInfoNeedsAReadableDesignFile) {
  SaveProgram(Design("a"));
  Touch(Design("empty"));
  Touch(Design("broken"), "<?xml version=\"1.0\"?><nothing/>");
  TaskInfo info;
  EXPECT_FALSE(Document::GetTaskInfo(Design("empty"), info));
  EXPECT_FALSE(Document::GetTaskInfo(Design("broken"), info));
  EXPECT_FALSE(Document::GetTaskInfo(Design("missing"), info));
  EXPECT_FALSE(Exists(Design("missing")));
  EXPECT_EQ(TaskInfo::TT_UNKNOWN, info.m_ttype);
  const boost::shared_ptr<Document> holder = Document::New();
  ASSERT_TRUE(holder->Open(Design("a"), nullptr));
  ASSERT_TRUE(Document::GetTaskInfo(Design("a"), info));  // an open program is read all the same
  EXPECT_EQ(TaskInfo::TT_NORMAL, info.m_ttype);
}

TEST_F(DocumentFileOperationsTest, TerminateDropsTheInputCacheTheManagersDocumentsAndTheSettings) {
  tavix::apl::InputCache::Instance()->LoadText("[IO]\nin0Name=start\n");
  ASSERT_FALSE(tavix::apl::InputCache::Instance()->IsEmpty());
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  const double pitch = tavix::apl::Setting::Instance()->GetGridPitch();
  tavix::apl::Setting::Instance()->SetGridPitch(pitch + 7);
  {
    const boost::shared_ptr<Document> doc = Document::New();
    ASSERT_TRUE(doc->Open(Design("new"), nullptr));
    tavix::apl::DocumentManager::Instance()->AddDocument(doc);
  }
  ASSERT_TRUE(Exists(Design("new")));
  tavix::apl::Terminate();
  EXPECT_TRUE(Snapshot(m_dir).empty());
  EXPECT_TRUE(tavix::apl::InputCache::Instance()->IsEmpty());
  EXPECT_EQ(pitch, tavix::apl::Setting::Instance()->GetGridPitch());
  tavix::apl::Setting::Destroy();
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "DocumentFixture.h"
#include "FileStepFault.h"
#include "TiiFixture.h"
#include "fixtures/DirectorySnapshot.h"
#include "fixtures/HeldElsewhere.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProgramIds.h"
#include "fixtures/XmlTree.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/Terminate.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/base/CollectFiles.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace {

using tavix::apl::Document;
using tavix::apl::TaskInfo;
using tavix::apl::TiiManager;
using tavix::test::DesignTaskId;
using tavix::test::Entry;
using tavix::test::Files;
using tavix::test::Names;
using tavix::test::OutputTaskId;
using tavix::test::ReadFile;
using tavix::test::Snapshot;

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
  // The rewrite gave the stored program a new task id, and the document took it.
  const std::string renamed_id = DesignTaskId(Design("c"));
  EXPECT_NE(id, renamed_id);
  EXPECT_EQ(renamed_id, OutputTaskId(Output("c")));
  EXPECT_EQ(renamed_id, doc->GetTaskID());
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Design("c")));
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(Output("c")));
  EXPECT_FALSE(Exists(Design("a")));
  EXPECT_TRUE(Exists(Dir() + "c_0_0.jpg"));
  // An unmodified save keeps that id instead of writing the old one back.
  ASSERT_TRUE(doc->Save());
  EXPECT_EQ(renamed_id, DesignTaskId(Design("c")));
  EXPECT_EQ(renamed_id, OutputTaskId(Output("c")));
  EXPECT_EQ(renamed_id, doc->GetTaskID());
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

// A program name of size bytes, of ASCII letters or of three-byte UTF-8 characters (padded with ASCII),
// beginning with first.
std::string NameOf(std::size_t size, bool utf8, char first) {
  std::string name(1, first);
  const std::string a = "\xe3\x81\x82";  // U+3042
  while (utf8 && name.size() + a.size() <= size)
    name += a;
  while (name.size() < size)
    name += 'x';
  return name;
}

// Names up to the longest that the editor takes (247 bytes and ".design") through every operation that
// writes a file of the program, and the atomic saves of the settings and of an index at such names.
TEST_F(DocumentFileOperationsTest, TheLongestProgramNamesSaveRenameAndCopy) {
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  for (bool utf8 : {false, true}) {
    for (std::size_t size : {227u, 240u, 247u}) {
      SCOPED_TRACE(std::to_string(size) + (utf8 ? " utf-8" : " ascii"));
      tavix::test::TempDir scratch;
      m_dir = scratch / "prj";
      m_other = scratch / "other";
      ASSERT_EQ(0, ::mkdir(m_dir.c_str(), 0700));
      ASSERT_EQ(0, ::mkdir(m_other.c_str(), 0700));
      const std::string a = NameOf(size, utf8, 'a'), b = NameOf(size, utf8, 'b'), c = NameOf(size, utf8, 'c');
      ASSERT_EQ(size, a.size());
      {
        const boost::shared_ptr<Document> doc = Document::New();
        ASSERT_TRUE(doc->Open(Design(a), nullptr));
        TaskInfo info;
        info.m_ttype = TaskInfo::TT_NORMAL;
        doc->SetTaskInfo(info);
        EXPECT_TRUE(doc->Save());
        doc->SetModifiedCount(1);
        EXPECT_TRUE(doc->Save());
        EXPECT_TRUE(doc->SaveAs(Design(b)));
      }
      Touch(Dir() + b + "_0_0.jpg", "tile");
      WriteIndex({Entry(b + ".design", {b + "_0_0.jpg"})});
      EXPECT_TRUE(Document::Rename(Design(b), Design(c)));
      {
        const boost::shared_ptr<Document> doc = Document::New();
        ASSERT_TRUE(doc->Open(Design(c), nullptr));
        EXPECT_TRUE(doc->Rename(Design(b)));
      }
      EXPECT_TRUE(Document::Copy(Design(b), Other(b + ".design")));
      EXPECT_EQ(std::vector<std::string>({a + ".design", a + ".output", b + ".design", b + ".output",
                                          b + "_0_0.jpg", TiiManager::kFileName}),
                Names(Snapshot(m_dir)));
      EXPECT_EQ(
          std::vector<std::string>({b + ".design", b + ".output", b + "_0_0.jpg", TiiManager::kFileName}),
          Names(Snapshot(m_other)));

      const std::string settings = Dir() + a + ".xml";
      EXPECT_FALSE(tavix::apl::Setting::Instance()->Load(settings));
      EXPECT_TRUE(tavix::apl::Setting::Instance()->Save());
      EXPECT_TRUE(tavix::apl::Setting::Instance()->Load(settings));
      tavix::apl::Setting::Destroy();
      TiiManager index(Dir() + c + ".xml");
      EXPECT_TRUE(index.Save());
      EXPECT_TRUE(Exists(Dir() + c + ".xml"));
    }
  }
}

// Program files that are symbolic links (to a file elsewhere, or dangling) are refused by every
// operation and listed by no listing; nothing is created or written through them.
TEST_F(DocumentFileOperationsTest, ProgramFilesThatAreSymbolicLinksAreRefused) {
  struct Case {
    const char* what;
    bool design;  // the design file is the link, else the controller program
    bool dangling;
  } const cases[] = {
      {"design linked", true, false},
      {"design dangling", true, true},
      {"output linked", false, false},
      {"output dangling", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tavix::test::TempDir scratch;
    m_dir = scratch / "prj";
    m_other = scratch / "other";
    ASSERT_EQ(0, ::mkdir(m_dir.c_str(), 0700));
    ASSERT_EQ(0, ::mkdir(m_other.c_str(), 0700));
    SaveProgram(Design("l"));
    const std::string target = Other("target");
    if (!c.dangling)
      Touch(target, ReadFile(c.design ? Design("l") : Output("l")));
    const std::string linked = c.design ? Design("l") : Output("l");
    ASSERT_EQ(0, tavix::os::RemoveFile(linked));
    ASSERT_EQ(0, ::symlink(target.c_str(), linked.c_str()));
    const Files before = Snapshot(m_other);

    Document::ErrorCode ec = Document::EC_VERSION;
    EXPECT_FALSE(Document::New()->Open(Design("l"), &ec));
    EXPECT_EQ(Document::EC_UNKNOWN, ec);
    EXPECT_FALSE(Document::Remove(Design("l")));
    EXPECT_FALSE(Document::Rename(Design("l"), Design("m")));
    EXPECT_FALSE(Document::Copy(Design("l"), Dir() + "n.design"));
    std::vector<std::string> programs;
    tavix::base::CollectFiles(m_dir, "*.design", programs);
    EXPECT_EQ(c.design ? std::vector<std::string>() : std::vector<std::string>{"l"}, programs);
    EXPECT_EQ(before, Snapshot(m_other));
    EXPECT_EQ(std::vector<std::string>({"l.design", "l.output"}), Names(Snapshot(m_dir)));
    struct stat st;
    EXPECT_EQ(0, ::lstat(linked.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  }
}

// A program whose file becomes a link while it is open is not saved through the link.
TEST_F(DocumentFileOperationsTest, ASaveDoesNotReplaceALinkedFile) {
  for (bool design : {true, false}) {
    SCOPED_TRACE(design ? "design" : "output");
    const boost::shared_ptr<Document> doc = Document::New();
    ASSERT_TRUE(doc->Open(Design("open"), nullptr));
    TaskInfo info;
    info.m_ttype = TaskInfo::TT_NORMAL;
    doc->SetTaskInfo(info);
    ASSERT_TRUE(doc->Save());
    const std::string linked = design ? Design("open") : Output("open");
    const std::string target = Other(design ? "open.design" : "open.output");
    Touch(target, ReadFile(linked));
    ASSERT_EQ(0, ::unlink(linked.c_str()));
    ASSERT_EQ(0, ::symlink(target.c_str(), linked.c_str()));
    const std::string kept = ReadFile(target);
    doc->SetModifiedCount(1);
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(ELOOP, tavix::base::detail::GetLastExceptionCode());
    EXPECT_EQ(kept, ReadFile(target));
    struct stat st;
    EXPECT_EQ(0, ::lstat(linked.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(0, ::unlink(linked.c_str()));
    ASSERT_EQ(0, ::unlink(target.c_str()));
    ASSERT_EQ(0, ::unlink((design ? Output("open") : Design("open")).c_str()));
  }
}

// A program whose controller program is a FIFO is not renamed: nothing moves and nothing is left
// under either name.
TEST_F(DocumentFileOperationsTest, AProgramWhoseOutputIsAFifoIsNotRenamed) {
  SaveProgram(Design("f"));
  ASSERT_EQ(0, tavix::os::RemoveFile(Output("f")));
  ASSERT_EQ(0, ::mkfifo(Output("f").c_str(), 0600));
  const Files before = Snapshot(m_dir);
  EXPECT_FALSE(Document::Rename(Design("f"), Design("g")));
  EXPECT_EQ(std::vector<std::string>({"f.design", "f.output"}), Names(before));
  EXPECT_EQ(before, Snapshot(m_dir));
}

int FailEveryDesignWrite(tavix::os::SaveStep step, const std::string& path) {
  return step == tavix::os::SaveStep::Write && path.size() > 9 &&
                 path.compare(path.size() - 9, 9, "/c.design") == 0
             ? EIO
             : 0;
}

// The texts that the program-file operations and the save log for each failing step, typed from what
// they have always been.
TEST_F(DocumentFileOperationsTest, EveryFailingStepLogsItsText) {
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  struct Row {
    const char* op;
    std::function<void()> setup;
    std::function<bool()> run;
    bool walk;  // forced to fail at each of its steps in turn, else run once
    std::vector<std::string> texts;
  };
  const std::string pre = "TAVIX PRE-CONDITION VIOLATION : [ ",
                    general = "TAVIX GENERAL ERROR           : [ ";
  const std::vector<Row> rows = {
      {"Remove",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Design("a"))); },
       [&] { return Document::Remove(Design("a")); },
       false,
       {pre + "base::FileExists( path_name.c_str() ) ]"}},
      {"Remove",
       [] {},
       [&] { return Document::Remove(Design("a")); },
       true,
       {general + "TiiManager::Remove( path_name ) ]", general + "0 == ::remove( path_name.c_str() ) ]",
        general + "0 == ::remove( output_path_name.c_str() ) ]"}},
      {"Rename",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Design("a"))); },
       [&] { return Document::Rename(Design("a"), Design("c")); },
       false,
       {pre + "base::FileExists( old_design_path.c_str() ) ]"}},
      {"Rename",
       [] {},
       [&] { return Document::Rename(Design("a"), Design("b")); },
       false,
       {pre + "!base::FileExists( new_design_path.c_str() ) ]"}},
      {"Rename",
       [] {},
       [&] { return Document::Rename(Design("a"), Design("c")); },
       true,
       {general + "0 == ::rename( old_design_path.c_str(), new_design_path.c_str() ) ]",
        general + "0 == rename( old_output_path_name.c_str(), new_output_path_name.c_str() ) ]",
        general + "TiiManager::Rename( old_design_path, new_design_path ) ]"}},
      {"Rename",
       [] { tavix::os::SetSaveFaultHook(FailEveryDesignWrite); },
       [&] {
         const bool done = Document::Rename(Design("a"), Design("c"));
         tavix::os::SetSaveFaultHook(nullptr);
         return done;
       },
       false,
       {general + "doc->SaveAs( new_design_path ) ]"}},
      {"Copy",
       [&] { ASSERT_EQ(0, tavix::os::RemoveFile(Design("a"))); },
       [&] { return Document::Copy(Design("a"), Other("a.design")); },
       false,
       {pre + "base::FileExists( src_design_path.c_str() ) ]"}},
      {"Copy",
       [] {},
       [&] { return Document::Copy(Design("a"), Design("b")); },
       false,
       {pre + "!base::FileExists( dst_design_path.c_str() ) ]"}},
      {"Copy",
       [] {},
       [&] { return Document::Copy(Design("a"), Other("a.design")); },
       true,
       {general + "TiiManager::Copy( src_design_path, dst_design_path ) ]"}},
      {"GetTaskInfo",
       [&] { Touch(Design("a"), "<?xml version=\"1.0\"?><nothing/>"); },
       [&] {
         TaskInfo info;
         return Document::GetTaskInfo(Design("a"), info);
       },
       false,
       {general + "impl->Load( path_name, NULL ) ]"}},
      {"SaveTo",
       [] {},
       [&] {
         const boost::shared_ptr<Document> doc = Document::New();
         return doc->Open(Design("unset"), nullptr) && doc->Save();
       },
       false,
       {general + "TaskInfo::TT_UNKNOWN != m_task_info.m_ttype ]"}},
      {"SaveTo",
       [] {},
       [&] {
         // A connector from a part to no part: the controller program cannot be written.
         const boost::shared_ptr<Document> doc = Document::New();
         EXPECT_TRUE(doc->Open(Design("a"), nullptr));
         const boost::shared_ptr<tavix::apl::Part> part =
             tavix::apl::Part::New(tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, "p"),
                                   tavix::test::SampleDesign(), nullptr);
         doc->GetRepository()->Add(part);
         doc->GetRepository()->Add(tavix::apl::Connector::New(
             tavix::apl::Connector::TYPE_NORMAL,
             tavix::apl::ConnectorTerminal(tavix::apl::ConnectorTerminal::JOINT_CENTER_BOTTOM, part),
             tavix::apl::ConnectorTerminal(tavix::base::Point2<int>(500, 500)),
             boost::make_shared<tavix::apl::ConnectorDesign>(), nullptr));
         return doc->Save();
       },
       false,
       {general + "outgenerator.Write( boost::lexical_cast<std::string>( m_uuid ), m_task_info ) ]"}},
  };
  const std::string log = m_config + "/error.log";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.op + std::string(" ") + row.texts.front());
    std::vector<std::string> logged;
    for (int step = row.walk ? 1 : 0;; ++step) {
      ASSERT_LT(step, 30);
      tavix::test::TempDir scratch;
      m_dir = scratch / "prj";
      m_other = scratch / "other";
      ASSERT_EQ(0, ::mkdir(m_dir.c_str(), 0700));
      ASSERT_EQ(0, ::mkdir(m_other.c_str(), 0700));
      SaveProgramsWithImages();
      row.setup();
      const std::size_t before = Exists(log) ? tavix::test::CrLfLines(ReadFile(log)).size() : 0;
      tavix::apl::detail::SetFailingStep(step);
      const bool done = row.run();
      tavix::apl::detail::SetFailingStep(0);
      const std::vector<std::string> lines = Exists(log) ? tavix::test::CrLfLines(ReadFile(log)) : logged;
      logged.insert(logged.end(), lines.begin() + std::min(before, lines.size()), lines.end());
      if (!row.walk) {
        EXPECT_FALSE(done);
        break;
      }
      if (done)
        break;
    }
    for (const std::string& text : row.texts) {
      bool found = false;
      for (const std::string& line : logged)
        found = found || line.find(text) != std::string::npos;
      EXPECT_TRUE(found) << text;
    }
  }
}

}  // namespace

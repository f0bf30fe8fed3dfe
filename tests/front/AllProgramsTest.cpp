#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CatchException.h"
#include "fixtures/DirectorySnapshot.h"
#include "fixtures/HeldElsewhere.h"
#include "fixtures/ProgramIds.h"
#include "fixtures/XmlTree.h"
#include "front/ListenerFixture.h"
#include "gui/DocumentIterator.h"
#include "gui/MessageTransceiver.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/os/File.h"

namespace {

using gui::DocumentIterator;
using tavix::os::IsHeldDenyWrite;
using tavix::test::ListenerFixture;
using tavix::test::OutputTaskId;
using tavix::test::ReadText;
using tavix::test::Snapshot;
using tavix::test::WriteText;
typedef std::vector<std::string> Names;

void CollectCalls(const tavix::test::XmlNode& node, Names& names) {
  if (node.name == "m_name")
    names.push_back(node.text);
  for (const tavix::test::XmlNode& child : node.children)
    CollectCalls(child, names);
}

// Programs saved through the editor, each calling subroutine programs by name.
class AllProgramsTest : public ListenerFixture {
 protected:
  // A saved program with one call part per callee; its task window, or null when it is closed again.
  boost::shared_ptr<hst::TaskForm> Program(const std::string& name, const Names& callees, bool shown) {
    boost::shared_ptr<hst::TaskForm> form = NewProgram(name);
    EXPECT_TRUE(form);
    if (!form)
      return form;
    int x = 100;
    for (const std::string& callee : callees) {
      boost::shared_ptr<tavix::apl::other::SubroutineInfo> call =
          boost::dynamic_pointer_cast<tavix::apl::other::SubroutineInfo>(
              tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_OTHER_SUBROUTINE));
      EXPECT_TRUE(call);
      call->m_name = callee;
      AddPart(ViewOf(form), call, x, 300);
      x += 150;
    }
    Command("save");
    m_ids[name] = ViewOf(form)->GetDocument()->GetTaskID();
    if (shown)
      return form;
    EXPECT_TRUE(hst::Input::Close(*form));
    return boost::shared_ptr<hst::TaskForm>();
  }

  // The programs that the stored program calls, in part order ("" for a call to no program).
  Names StoredCalls(const std::string& name) {
    Names names;
    CollectCalls(tavix::test::ParseXml(ReadText(DesignPath(name))), names);
    return names;
  }

  // The same for a document in memory.
  static Names Calls(tavix::apl::Document& document) {
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    document.GetRepository()->GetAll(entities);
    Names names;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
        if (boost::shared_ptr<tavix::apl::other::SubroutineInfo> call =
                boost::dynamic_pointer_cast<tavix::apl::other::SubroutineInfo>(part->GetPartInfo()))
          names.push_back(call->m_name);
    return names;
  }

  static int PartCount(tavix::apl::Document& document) {
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    document.GetRepository()->GetAll(entities);
    int parts = 0;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      parts += boost::dynamic_pointer_cast<tavix::apl::Part>(entity) ? 1 : 0;
    return parts;
  }

  bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  bool BothHeld(const std::string& name) {
    return IsHeldDenyWrite(DesignPath(name)) && IsHeldDenyWrite(OutputPath(name));
  }

  // The task id each program had when it was saved.
  std::map<std::string, std::string> m_ids;
};

TEST_F(AllProgramsTest, TheWalkFollowsTheListingAndFreesAShownProgramWhileItsItemLives) {
  StartEditor();
  Program("b", {}, false);
  const boost::shared_ptr<hst::TaskForm> shown = Program("c", {}, true);
  Program("a", {}, false);
  WriteText(m_project / "v1.2.design", ReadText(DesignPath("a")));
  WriteText(DesignPath("old"), NewerVersion(ReadText(DesignPath("a"))));
  const tavix::test::Files before = Snapshot(m_project.path());
  ASSERT_TRUE(BothHeld("c"));
  {
    DocumentIterator it;
    Names walked;
    boost::shared_ptr<DocumentIterator::Item> shown_item;
    for (it.First(); !it.IsDone(); it.Next()) {
      const boost::shared_ptr<DocumentIterator::Item> item = it.GetItem();
      ASSERT_TRUE(item && item->m_file);
      walked.push_back(item->m_path);
      EXPECT_EQ(item->m_path, item->m_file->GetPathName());
      EXPECT_EQ(item->m_path == DesignPath("c") ? ViewOf(shown) : nullptr, item->m_view) << item->m_path;
      if (item->m_view)
        shown_item = item;
    }
    EXPECT_EQ((Names{DesignPath("a"), DesignPath("b"), DesignPath("c")}), walked);
    EXPECT_FALSE(it.GetItem());
    // The copy holds the shown program's files; once it lets them go, nobody does.
    ASSERT_TRUE(shown_item);
    EXPECT_TRUE(BothHeld("c"));
    shown_item->m_file->Unlock();
    EXPECT_FALSE(IsHeldDenyWrite(DesignPath("c")));
    EXPECT_FALSE(IsHeldDenyWrite(OutputPath("c")));
  }
  EXPECT_TRUE(BothHeld("c"));
  EXPECT_FALSE(IsHeldDenyWrite(DesignPath("a")));
  EXPECT_EQ(before, Snapshot(m_project.path()));

  std::vector<DocumentIterator::Info> infos;
  DocumentIterator::GetInfos(infos);
  ASSERT_EQ(3u, infos.size());
  const Names names = {"a", "b", "c"};
  for (std::size_t i = 0; i < infos.size(); ++i) {
    EXPECT_EQ(DesignPath(names[i]), infos[i].m_path);
    EXPECT_EQ(m_ids[names[i]], infos[i].m_task_id);
  }
  EXPECT_TRUE(BothHeld("c"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AllProgramsTest, AShownProgramThatCannotBeLockedAgainIsLoggedNeverThrown) {
  StartEditor();
  const boost::shared_ptr<hst::TaskForm> shown = Program("c", {}, true);
  std::unique_ptr<tavix::test::HeldElsewhere> held;
  {
    DocumentIterator it;
    it.First();
    ASSERT_TRUE(it.GetItem());
    it.GetItem()->m_file->Unlock();
    // Another process takes the controller program while the shown document has let it go.
    held.reset(new tavix::test::HeldElsewhere(OutputPath("c")));
    ASSERT_TRUE(held->ok());
  }
  EXPECT_TRUE(IsHeldDenyWrite(DesignPath("c")));
  EXPECT_FALSE(IsHeldDenyWrite(OutputPath("c")));
  EXPECT_NE(std::string::npos,
            ReadText(ConfigDir() + "/error.log")
                .find("The files of a shown program are not locked again: " + DesignPath("c")));
  EXPECT_FALSE(shown->IsDisposed());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AllProgramsTest, AnUnreadableProgramEndsTheWalkAndOneGoneSinceTheListingIsSkipped) {
  StartEditor();
  Program("a", {}, false);
  Program("b", {}, false);
  {
    DocumentIterator it;
    it.First();
    ASSERT_TRUE(it.GetItem());
    EXPECT_EQ(DesignPath("a"), it.GetItem()->m_path);
    ASSERT_TRUE(std::filesystem::remove(DesignPath("b")));
    ASSERT_TRUE(std::filesystem::remove(OutputPath("b")));
    it.Next();
    EXPECT_TRUE(it.IsDone());
  }
  EXPECT_FALSE(Exists(DesignPath("b")));
  EXPECT_FALSE(Exists(OutputPath("b")));

  WriteText(DesignPath("b"), "<nothing");
  DocumentIterator it;
  const tavix::base::Exception e = tavix::test::CatchException([&] {
    for (it.First(); !it.IsDone(); it.Next())
      it.GetItem();
  });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ apl::Document::EC_VERSION == code ]", e.message);
}

TEST_F(AllProgramsTest, RemovingASubroutineUpdatesEveryCallerShownInMemoryAndStoredOnDisk) {
  StartEditor();
  Program("sub", {}, false);
  Program("other", {}, false);
  Program("stored", {"sub", "other", "sub"}, false);
  const boost::shared_ptr<hst::TaskForm> shown = Program("shown", {"sub"}, true);
  tavix::apl::WinView* view = ViewOf(shown);
  AddPart(view);  // an edit that is not saved
  ASSERT_EQ(1, Modified(view));
  ASSERT_TRUE(Manager()->CanUndo());
  WriteText(m_project / "v1.2.design", ReadText(DesignPath("stored")));
  const std::string dotted = ReadText(m_project / "v1.2.design");

  EXPECT_TRUE(gui::RemoveDocument(DesignPath("sub")));
  EXPECT_FALSE(Exists(DesignPath("sub")));
  EXPECT_FALSE(Exists(OutputPath("sub")));
  EXPECT_EQ((Names{"", "other", ""}), StoredCalls("stored"));
  // The shown program: its stored files without the unsaved edit, the document with it.
  EXPECT_EQ((Names{""}), StoredCalls("shown"));
  EXPECT_EQ((Names{""}), Calls(*view->GetDocument()));
  EXPECT_EQ(1, Modified(view));
  EXPECT_EQ("shown[IDS_TS_NORMAL]*", shown->Text());
  const boost::shared_ptr<tavix::apl::Document> stored_shown = tavix::apl::Document::New();
  view->GetDocument()->Unlock();
  ASSERT_TRUE(stored_shown->Open(DesignPath("shown"), nullptr));
  EXPECT_EQ(PartCount(*view->GetDocument()) - 1, PartCount(*stored_shown));
  stored_shown->Unlock();
  EXPECT_TRUE(view->GetDocument()->Lock());
  // Saved unmodified, every copy kept its task id.
  for (const char* name : {"other", "stored", "shown"})
    EXPECT_EQ(m_ids[name], OutputTaskId(OutputPath(name))) << name;
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_EQ(dotted, ReadText(m_project / "v1.2.design"));
  EXPECT_TRUE(BothHeld("shown"));
  EXPECT_FALSE(shown->IsDisposed());
  EXPECT_TRUE(Boxes().empty());
}

// One call of RemoveDocument2.
struct RemoveCase {
  const char* name;
  Names removed;
  bool result;
  Names gone;
  Names calls_of_caller;
  Names calls_of_shown;
};

TEST_F(AllProgramsTest, RemoveDocument2RemovesWhatItCanAndUpdatesTheRest) {
  const std::vector<RemoveCase> cases = {
      {"one removable, one missing", {"a", "ghost"}, true, {"a"}, {"", "b", "ghost"}, {"", "b"}},
      {"the shown one cannot go, but is updated", {"shown", "b"}, true, {"b"}, {"a", "", "ghost"}, {"a", ""}},
      {"only paths that cannot be removed", {"ghost", "shown"}, false, {}, {"a", "b", "ghost"}, {"a", "b"}},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartEditor();
    Program("a", {}, false);
    Program("b", {}, false);
    Program("caller", {"a", "b", "ghost"}, false);
    const boost::shared_ptr<hst::TaskForm> shown = Program("shown", {"a", "b"}, true);
    const tavix::test::Files before = Snapshot(m_project.path());
    Names paths;
    for (const std::string& name : c.removed)
      paths.push_back(DesignPath(name));

    EXPECT_EQ(c.result, gui::RemoveDocument2(paths));
    for (const char* name : {"a", "b", "caller", "shown"}) {
      const bool gone = std::find(c.gone.begin(), c.gone.end(), name) != c.gone.end();
      EXPECT_NE(gone, Exists(DesignPath(name))) << name;
    }
    EXPECT_EQ(c.calls_of_caller, StoredCalls("caller"));
    EXPECT_EQ(c.calls_of_shown, StoredCalls("shown"));
    EXPECT_EQ(c.calls_of_shown, Calls(*ViewOf(shown)->GetDocument()));
    if (!c.result) {
      EXPECT_EQ(before, Snapshot(m_project.path()));
    }
    EXPECT_TRUE(BothHeld("shown"));
    EXPECT_TRUE(Boxes().empty());
    Command("close_all", true);
    Stop();
    std::filesystem::remove_all(m_project.path());
    std::filesystem::create_directory(m_project.path());
  }
}

TEST_F(AllProgramsTest, AnUnreadableProgramAmongTheOthersLeavesEveryFileUntouched) {
  StartEditor();
  Program("sub", {}, false);
  Program("caller", {"sub"}, false);
  const boost::shared_ptr<hst::TaskForm> shown = Program("shown", {"sub"}, true);
  WriteText(DesignPath("broken"), "<nothing");
  const tavix::test::Files before = Snapshot(m_project.path());

  EXPECT_FALSE(gui::RemoveDocument(DesignPath("sub")));
  EXPECT_FALSE(gui::RemoveDocument2({DesignPath("sub")}));
  EXPECT_FALSE(gui::RenameDocument(DesignPath("sub"), DesignPath("renamed"), true));
  EXPECT_FALSE(gui::RenameDocument(DesignPath("shown"), DesignPath("renamed"), true));
  EXPECT_EQ(before, Snapshot(m_project.path()));
  EXPECT_EQ((Names{"sub"}), Calls(*ViewOf(shown)->GetDocument()));
  EXPECT_EQ("shown[IDS_TS_NORMAL]", shown->Text());
  EXPECT_TRUE(BothHeld("shown"));
  EXPECT_TRUE(Manager()->CanUndo());
}

TEST_F(AllProgramsTest, RenamingAShownProgramMovesItsFilesAndKeepsItsWindowAndTaskIdInStep) {
  StartEditor();
  Program("caller", {"sub", "other"}, false);
  const boost::shared_ptr<hst::TaskForm> shown = Program("sub", {"sub"}, true);
  tavix::apl::WinView* view = ViewOf(shown);
  ASSERT_TRUE(Manager()->CanUndo());

  EXPECT_TRUE(gui::RenameDocument(DesignPath("sub"), DesignPath("renamed"), false));
  EXPECT_FALSE(Exists(DesignPath("sub")));
  EXPECT_FALSE(Exists(OutputPath("sub")));
  EXPECT_FALSE(shown->IsDisposed());
  EXPECT_EQ(view, ViewOf(shown));
  EXPECT_EQ("renamed[IDS_TS_NORMAL]", shown->Text());
  EXPECT_EQ(DesignPath("renamed"), view->GetDocument()->GetPathName());
  EXPECT_EQ((Names{"renamed", "other"}), StoredCalls("caller"));
  EXPECT_EQ((Names{"renamed"}), StoredCalls("renamed"));
  EXPECT_EQ((Names{"renamed"}), Calls(*view->GetDocument()));
  EXPECT_EQ(0, Modified(view));
  EXPECT_TRUE(BothHeld("renamed"));
  // The stored program has a new task id, and the document has the same.
  const std::string id = OutputTaskId(OutputPath("renamed"));
  EXPECT_NE(m_ids["sub"], id);
  EXPECT_EQ(id, tavix::test::DesignTaskId(DesignPath("renamed")));
  EXPECT_EQ(id, view->GetDocument()->GetTaskID());
  EXPECT_EQ(id, gui::GetUUID(DesignPath("renamed")));
  Command("save");
  EXPECT_EQ(id, OutputTaskId(OutputPath("renamed")));
  EXPECT_EQ(id, view->GetDocument()->GetTaskID());
  EXPECT_EQ(m_ids["caller"], OutputTaskId(OutputPath("caller")));
  // The history stays without the flag and goes with it.
  EXPECT_TRUE(Manager()->CanUndo());
  EXPECT_TRUE(gui::RenameDocument(DesignPath("caller"), DesignPath("first"), true));
  EXPECT_TRUE(Exists(DesignPath("first")));
  EXPECT_FALSE(Exists(DesignPath("caller")));
  EXPECT_EQ((Names{"renamed", "other"}), StoredCalls("first"));
  EXPECT_FALSE(Manager()->CanUndo());
  // A taken name is refused and changes nothing.
  const tavix::test::Files before = Snapshot(m_project.path());
  EXPECT_FALSE(gui::RenameDocument(DesignPath("first"), DesignPath("renamed"), true));
  EXPECT_EQ(before, Snapshot(m_project.path()));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AllProgramsTest, TheTaskNameCommandRenamesThroughTheCallBackTable) {
  StartEditor();
  Program("caller", {"task"}, false);
  const boost::shared_ptr<hst::TaskForm> shown = Program("task", {}, true);
  gui::ModifyTaskName(ViewOf(shown)->GetDocument(), "named");
  Manager()->CommitCommand();
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_TRUE(Exists(DesignPath("named")));
  EXPECT_FALSE(Exists(DesignPath("task")));
  EXPECT_EQ((Names{"named"}), StoredCalls("caller"));
  EXPECT_EQ("named[IDS_TS_NORMAL]*", shown->Text());
  // The history was kept: the rename itself is undone.
  ASSERT_TRUE(Manager()->CanUndo());
  Manager()->Undo();
  EXPECT_TRUE(Exists(DesignPath("task")));
  EXPECT_FALSE(Exists(DesignPath("named")));
  EXPECT_EQ((Names{"task"}), StoredCalls("caller"));
}

}  // namespace

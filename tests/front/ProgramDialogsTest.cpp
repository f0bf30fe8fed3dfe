#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/DirectorySnapshot.h"
#include "fixtures/ProgramIds.h"
#include "front/ListenerFixture.h"
#include "gui/ProgramDialogs.h"
#include "hst/Clipboard.h"
#include "hst/Responder.h"
#include "tavix/os/File.h"
#include "tavix/os/Text.h"

namespace {

using tavix::test::ListenerFixture;
using tavix::test::OutputTaskId;
using tavix::test::ReadText;
using tavix::test::Snapshot;
using tavix::test::WriteText;
typedef std::vector<std::string> Names;

const std::string kCopy = "-コピー";

// Empties a text box as a user does, with Backspace over every character.
void Clear(hst::TextBox& box) {
  const std::size_t characters = tavix::os::Utf8ToUtf32(box.Text()).size();
  for (std::size_t i = 0; i < characters; ++i)
    hst::Input::TypeChar(box, 8);
}

// Replaces a text box's text by typing (the key filter applies).
void Retype(hst::TextBox& box, const std::string& text) {
  Clear(box);
  hst::Input::Type(box, text);
}

// Replaces a text box's text by pasting it with Ctrl+V (no key filter).
void PasteInto(hst::TextBox& box, const std::string& text) {
  Clear(box);
  hst::Clipboard::SetText(text);
  hst::Input::TypeChar(box, 22);
}

Names MenuItems(const hst::ListBox& list) {
  Names names;
  for (const boost::shared_ptr<hst::ToolStripItem>& item : list.GetContextMenuStrip()->Items().Items())
    names.push_back(item->Text());
  return names;
}

// A click on the item of the list's context menu, opened by a right click as a user does; then (the
// answers of what the click shows being queued by then_queue) runs what the item does.
template <class Responder>
void ClickMenuItem(Responder& responder, hst::ListBox& list, const std::string& text,
                   const boost::function<void()>& then_queue = boost::function<void()>()) {
  responder.QueueMenu([text](hst::ContextMenuStrip& menu) {
    for (const boost::shared_ptr<hst::ToolStripItem>& item : menu.Items().Items())
      if (item->Text() == text) {
        EXPECT_TRUE(hst::Input::Click(*item)) << text;
        return;
      }
    ADD_FAILURE() << "no menu item " << text;
  });
  if (then_queue)
    then_queue();
  EXPECT_TRUE(hst::Input::OpenContextMenu(list, hst::Point(5, 5)));
}

class ProgramDialogsTest : public ListenerFixture {
 protected:
  // A saved program of the task type; its window is closed again unless shown.
  boost::shared_ptr<hst::TaskForm> Program(const std::string& name,
                                           int type = hst::TaskConfigForm::COMBOTT_NORMAL,
                                           bool shown = false) {
    boost::shared_ptr<hst::TaskForm> form = NewProgram(name, type);
    EXPECT_TRUE(form) << name;
    if (!form || shown)
      return form;
    EXPECT_TRUE(hst::Input::Close(*form));
    return boost::shared_ptr<hst::TaskForm>();
  }

  // Shows the open dialog and runs act on it, answered by Cancel unless act closes it.
  void WithOpenDialog(const boost::function<void(hst::OpenTaskForm&)>& act) {
    m_responder->QueueDialog([act](hst::Form& form) { act(dynamic_cast<hst::OpenTaskForm&>(form)); },
                             hst::DialogResult::Cancel);
    Command("open");
  }

  bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  tavix::apl::TaskInfo::TaskType TypeOf(const std::string& name) {
    tavix::apl::TaskInfo info;
    EXPECT_TRUE(tavix::apl::Document::GetTaskInfo(DesignPath(name), info)) << name;
    return info.m_ttype;
  }

  // The fatal box of a guard code.
  static std::string Fatal(const std::string& digits) { return "IDS_MSG_FATAL_ERROR\nError 0x1" + digits; }

  // A name whose design path in the project has exactly the number of characters.
  std::string NameForPathLength(std::size_t characters) {
    const std::size_t fixed = DesignPath("").size();
    return std::string(characters - fixed, 'n');
  }
};

TEST_F(ProgramDialogsTest, TheOpenDialogListsWhatCanBeOpenedAndItsMenusFollowTheSelection) {
  StartEditor();
  Program("n2");
  Program("n1");
  Program("s1", hst::TaskConfigForm::COMBOTT_SUBROUTINE);
  Program("e1", hst::TaskConfigForm::COMBOTT_EMARGENCY_STOP);
  Program("shown", hst::TaskConfigForm::COMBOTT_NORMAL, true);
  WriteText(DesignPath("broken"), "<nothing");
  WriteText(m_project / "v1.2.design", ReadText(DesignPath("n1")));

  const Names full = {"IDS_DELETE", "IDS_RENAME", "IDS_COPY", "IDS_PASTE"};
  const Names paste = {"IDS_PASTE"};
  bool shown = false;
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    shown = true;
    EXPECT_EQ((Names{"n1", "n2"}), form.listBox1->Items());
    EXPECT_EQ((Names{"s1"}), form.listBox2->Items());
    EXPECT_EQ((Names{"e1"}), form.listBox3->Items());
    EXPECT_FALSE(form.button1->Enabled());
    for (hst::ListBox* list : {form.listBox1.get(), form.listBox2.get(), form.listBox3.get()})
      EXPECT_EQ(paste, MenuItems(*list));

    // One selection step each: the list chosen in, its indices, the menus of the three lists, OK.
    struct Step {
      int list;
      std::vector<int> indices;
      Names menu1, menu2;
      bool ok;
    };
    const std::vector<Step> steps = {
        {0, {0}, full, paste, true},
        {0, {0, 1}, {"IDS_DELETE", "IDS_PASTE"}, paste, true},
        {1, {0}, {"IDS_DELETE", "IDS_PASTE"}, full, true},
        {0, {}, paste, full, true},
        {1, {}, paste, paste, false},
    };
    hst::ListBox* lists[] = {form.listBox1.get(), form.listBox2.get()};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(hst::Input::ChooseMany(*lists[steps[i].list], steps[i].indices));
      EXPECT_EQ(steps[i].menu1, MenuItems(*form.listBox1));
      EXPECT_EQ(steps[i].menu2, MenuItems(*form.listBox2));
      EXPECT_EQ(steps[i].ok, form.button1->Enabled());
    }
    // While the host changes the selection itself, nothing follows it.
    form.ProgramSelectChangeF = true;
    EXPECT_TRUE(hst::Input::Choose(*form.listBox1, 0));
    EXPECT_EQ(paste, MenuItems(*form.listBox1));
    EXPECT_FALSE(form.button1->Enabled());
    form.ProgramSelectChangeF = false;
  });
  ASSERT_TRUE(shown);

  // In debug mode the menus stay empty.
  Manager()->SetDebugging(true);
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    EXPECT_TRUE(MenuItems(*form.listBox1).empty());
    EXPECT_TRUE(hst::Input::Choose(*form.listBox1, 0));
    EXPECT_TRUE(MenuItems(*form.listBox1).empty());
    EXPECT_TRUE(form.button1->Enabled());
  });
  Manager()->SetDebugging(false);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProgramDialogsTest, DeleteAsksFirstAndRemovesTheSelectionOfEveryList) {
  StartEditor();
  Program("n1");
  Program("n2");
  Program("n3");
  Program("s1", hst::TaskConfigForm::COMBOTT_SUBROUTINE);
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    EXPECT_TRUE(hst::Input::ChooseMany(*form.listBox1, {0, 2}));
    EXPECT_TRUE(hst::Input::Choose(*form.listBox2, 0));
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_DELETE",
                  [&] { m_responder->Queue(hst::DialogResult::Cancel); });
    EXPECT_TRUE(Exists(DesignPath("n1")));
    EXPECT_EQ((Names{"n1", "n2", "n3"}), form.listBox1->Items());
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_DELETE",
                  [&] { m_responder->Queue(hst::DialogResult::OK); });
    EXPECT_EQ((Names{"n2"}), form.listBox1->Items());
    EXPECT_TRUE(form.listBox2->Items().empty());
  });
  for (const char* name : {"n1", "n3", "s1"}) {
    EXPECT_FALSE(Exists(DesignPath(name))) << name;
    EXPECT_FALSE(Exists(OutputPath(name))) << name;
  }
  EXPECT_TRUE(Exists(DesignPath("n2")));
  ASSERT_EQ(2u, Boxes().size());
  for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls())
    if (call.kind == "box") {
      EXPECT_EQ(gui::OpenTaskFormListener::DeleteConfirm, call.box.Text);
      EXPECT_EQ(gui::OpenTaskFormListener::Confirm, call.box.Caption);
      EXPECT_EQ(hst::MessageBoxButtons::OKCancel, call.box.Buttons);
      EXPECT_EQ(hst::MessageBoxIcon::Question, call.box.Icon);
      EXPECT_EQ(hst::MessageBoxDefaultButton::Button2, call.box.DefaultButton);
    }
}

TEST_F(ProgramDialogsTest, ADeleteThatFailsShowsTheGeneralErrorsBoxAndKeepsTheProgram) {
  StartEditor();
  Program("n1");
  // Held by another handle once the lists are made, the program cannot be removed.
  tavix::os::File hold;
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    EXPECT_TRUE(hst::Input::Choose(*form.listBox1, 0));
    ASSERT_EQ(0, tavix::os::OpenFile(DesignPath("n1"), tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite,
                                     hold));
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_DELETE",
                  [&] { m_responder->Queue(hst::DialogResult::OK); });
    EXPECT_TRUE(form.listBox1->Items().empty());  // rebuilt: a held program is not listed
  });
  ASSERT_TRUE(Program("mine", hst::TaskConfigForm::COMBOTT_NORMAL, true));
  m_responder->QueueDialog(
      [&](hst::Form& f) {
        hst::SaveTaskForm& save = dynamic_cast<hst::SaveTaskForm&>(f);
        hold.Close();
        EXPECT_TRUE(hst::Input::Choose(*save.listBox1, 1));
        ASSERT_EQ(0, tavix::os::OpenFile(DesignPath("n1"), tavix::os::OpenMode::Read,
                                         tavix::os::Share::DenyWrite, hold));
        ClickMenuItem(*m_responder, *save.listBox1, "IDS_DELETE");
        EXPECT_EQ((Names{"mine", "n1"}), save.listBox1->Items());
      },
      hst::DialogResult::Cancel);
  Command("save_as", true);
  hold.Close();
  EXPECT_TRUE(Exists(DesignPath("n1")));
  EXPECT_EQ((Names{gui::OpenTaskFormListener::DeleteConfirm, Fatal("201"), Fatal("401")}), Boxes());
}

TEST_F(ProgramDialogsTest, RenameGoesThroughTheRenameDialogAndItsRules) {
  StartEditor();
  Program("n1");
  Program("n2");
  Program("caller");
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    EXPECT_TRUE(hst::Input::Choose(*form.listBox1, 1));
    const auto answer = [&](hst::Form& f) {
      hst::RenameTaskForm& rename = dynamic_cast<hst::RenameTaskForm&>(f);
      EXPECT_EQ("n1", rename.textBox_old_name->Text());
      EXPECT_EQ("n1_", rename.textBox_new_name->Text());
      EXPECT_TRUE(rename.textBox_new_name->Focused());
      // The new name, typed or pasted, and whether OK takes it.
      const std::vector<std::pair<std::string, bool> > rules = {
          {"n1_", true},
          {"", false},
          {"n1", false},
          {"n2", false},
          {std::string(248, 'x'), false},
          {std::string(247, 'x'), false},  // its design path is longer than 259 characters
          {NameForPathLength(259), true},
          {NameForPathLength(260), false},
          {"n1.2", false},
          {"n1z", true},
      };
      for (const auto& rule : rules) {
        PasteInto(*rename.textBox_new_name, rule.first);
        EXPECT_EQ(rule.second, rename.button1->Enabled()) << rule.first;
      }
      // Characters that file names forbid never get in by typing; pasted they disable OK.
      Retype(*rename.textBox_new_name, "n1:\\/*?\"<>|z");
      EXPECT_EQ("n1z", rename.textBox_new_name->Text());
      PasteInto(*rename.textBox_new_name, "n1:z");
      EXPECT_FALSE(rename.button1->Enabled());
      EXPECT_FALSE(hst::Input::Click(*rename.button1));
      Retype(*rename.textBox_new_name, "n1z");
      EXPECT_TRUE(hst::Input::Click(*rename.button1));
    };
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_RENAME",
                  [&] { m_responder->QueueDialog(answer, hst::DialogResult::None); });
    EXPECT_EQ((Names{"caller", "n2", "n1z"}), form.listBox1->Items());
  });
  EXPECT_FALSE(Exists(DesignPath("n1")));
  EXPECT_TRUE(Exists(DesignPath("n1z")));
  EXPECT_TRUE(Exists(OutputPath("n1z")));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProgramDialogsTest, PasteNamesTheCopyWithTheSuffixAndTheTargetListsTaskType) {
  StartEditor();
  Program("abc");
  const std::string source_id = OutputTaskId(OutputPath("abc"));
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    EXPECT_TRUE(hst::Input::Choose(*form.listBox1, 0));
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_COPY");
    EXPECT_EQ("abc", hst::Clipboard::GetText());
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_PASTE");
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_PASTE");
    // The lists come back in listing order: "-" sorts before ".".
    EXPECT_EQ((Names{"abc" + kCopy, "abc" + kCopy + "2", "abc"}), form.listBox1->Items());
    hst::Clipboard::SetText("abc" + kCopy + "2");
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_PASTE");
    EXPECT_EQ((Names{"abc" + kCopy, "abc" + kCopy + "2", "abc" + kCopy + "3", "abc"}),
              form.listBox1->Items());
    // Into the subroutine list: a subroutine.
    hst::Clipboard::SetText("abc");
    ClickMenuItem(*m_responder, *form.listBox2, "IDS_PASTE");
    EXPECT_EQ((Names{"abc" + kCopy + "4"}), form.listBox2->Items());
    // A text that names no listed program pastes nothing.
    for (const std::string& text : {std::string(), std::string("nothing"), std::string("abc\n")}) {
      hst::Clipboard::SetText(text);
      ClickMenuItem(*m_responder, *form.listBox3, "IDS_PASTE");
    }
    EXPECT_TRUE(form.listBox3->Items().empty());
  });
  EXPECT_EQ(tavix::apl::TaskInfo::TT_NORMAL, TypeOf("abc" + kCopy));
  EXPECT_EQ(tavix::apl::TaskInfo::TT_SUBROUTINE, TypeOf("abc" + kCopy + "4"));
  const std::string copy_id = OutputTaskId(OutputPath("abc" + kCopy));
  EXPECT_FALSE(copy_id.empty());
  EXPECT_NE(source_id, copy_id);
  EXPECT_EQ(source_id, OutputTaskId(OutputPath("abc")));
  EXPECT_TRUE(Boxes().empty());
}

// A name with a NUL byte has no design path: its copy's name is found at once, never by a search
// that would find every candidate taken (the path cut at the NUL is the project folder).
TEST_F(ProgramDialogsTest, TheCopyNameOfANameWithANulByteEndsAtTheFirstCandidate) {
  StartEditor();
  const std::string text = std::string(8, '\0') + "c";
  EXPECT_EQ(text + kCopy, gui::OpenTaskFormListener::CopyName(text, {text}));
  EXPECT_FALSE(gui::SaveTaskFormListener::IsValid(text + kCopy, std::string()));
}

TEST_F(ProgramDialogsTest, APasteWhoseNameWouldBeTooLongIsRefusedWithItsGuardsBox) {
  StartEditor();
  const std::string name = NameForPathLength(259);
  Program(name);
  const tavix::test::Files before = Snapshot(m_project.path());
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    hst::Clipboard::SetText(name);
    ClickMenuItem(*m_responder, *form.listBox1, "IDS_PASTE");
    EXPECT_EQ((Names{name}), form.listBox1->Items());
  });
  EXPECT_EQ(before, Snapshot(m_project.path()));
  EXPECT_EQ((Names{Fatal("209")}), Boxes());
}

TEST_F(ProgramDialogsTest, ImportCopiesTheChosenProgramsOfAnotherProject) {
  StartEditor();
  Program("same");
  Program("imp");
  Program("held");
  Program("bad");
  // The other project: its programs in "FlowChart"; "imp" keeps its task id in the copy.
  tavix::test::TempDir other;
  const std::string folder = other / "FlowChart";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  for (const char* name : {"same", "imp", "held"}) {
    WriteText(folder + "/" + name + ".design", ReadText(DesignPath(name)));
    WriteText(folder + "/" + name + ".output", ReadText(OutputPath(name)));
  }
  WriteText(folder + "/bad|name.design", ReadText(DesignPath("bad")));
  const std::string imp_id = OutputTaskId(OutputPath("imp"));
  for (const char* name : {"imp", "held", "bad"}) {
    ASSERT_TRUE(std::filesystem::remove(DesignPath(name)));
    ASSERT_TRUE(std::filesystem::remove(OutputPath(name)));
  }
  const tavix::test::Files fixture = Snapshot(folder);

  std::string imported;
  tavix::os::File hold;
  WithOpenDialog([&](hst::OpenTaskForm& form) {
    std::string title, ext, start;
    m_responder->QueueFile(
        [&](hst::FileDialog& dialog) {
          title = dialog.Title;
          ext = dialog.DefaultExt;
          start = dialog.InitialDirectory;
          dialog.FileName = other.path();
        },
        hst::DialogResult::OK);
    m_responder->QueueDialog(
        [&](hst::Form& f) {
          hst::FormTaskList& list = dynamic_cast<hst::FormTaskList&>(f);
          EXPECT_EQ((Names{"bad|name", "held", "imp", "same"}), list.listBox1->Items());
          EXPECT_EQ((Names{"same"}), list.ExistTaskName);
          // The host's private copy; "held" is held there from now on, so its copy fails.
          for (const auto& entry :
               std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            if (std::filesystem::exists(entry.path() / "FlowChart" / "held.design") &&
                entry.path().filename().string().rfind("tavix-import-", 0) == 0)
              imported = entry.path().string();
          EXPECT_FALSE(imported.empty());
          EXPECT_EQ(0, tavix::os::OpenFile(imported + "/FlowChart/held.design", tavix::os::OpenMode::Read,
                                           tavix::os::Share::DenyWrite, hold));
          EXPECT_TRUE(hst::Input::ChooseMany(*list.listBox1, {0, 1, 2, 3}));
          EXPECT_TRUE(hst::Input::Click(*list.button1));
        },
        hst::DialogResult::None);
    EXPECT_TRUE(hst::Input::Click(*form.button3));
    EXPECT_EQ("IDS_PLEASE_SELECT_PROJECT_FILE", title);
    EXPECT_EQ("qpwz", ext);
    EXPECT_EQ(std::filesystem::path(m_project.path()).parent_path().parent_path().string(), start);
    EXPECT_EQ((Names{"imp", "same"}), form.listBox1->Items());
  });
  hold.Close();
  EXPECT_EQ(imp_id, OutputTaskId(OutputPath("imp")));
  EXPECT_EQ(ReadText(folder + "/imp.design"), ReadText(DesignPath("imp")));
  EXPECT_FALSE(Exists(DesignPath("held")));
  EXPECT_FALSE(Exists(m_project / "bad|name.design"));
  EXPECT_EQ((Names{"IDS_ERR_IMPORT_TASK\r\nIDS_ERR_IMPORT_TASK_CANT_FILE_ACCESS\r\nbad|name",
                   "IDS_ERR_IMPORT_TASK\r\nIDS_ERR_IMPORT_TASK_CANT_FILE_ACCESS\r\nheld",
                   "IDS_ERR_IMPORT_TASK\r\nIDS_ERR_IMPORT_TASK_SAME_NAME\r\nsame"}),
            Boxes());
  for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls()) {
    if (call.kind == "box") {
      EXPECT_EQ(hst::MessageBoxIcon::Error, call.box.Icon);
    }
  }
  EXPECT_EQ(fixture, Snapshot(folder));
  EXPECT_FALSE(imported.empty() || Exists(imported));
}

TEST_F(ProgramDialogsTest, ImportEndsWithABoxWhenTheProjectHasNoPrograms) {
  StartEditor();
  tavix::test::TempDir empty;
  ASSERT_TRUE(std::filesystem::create_directory(empty / "FlowChart"));
  tavix::test::TempDir none;
  // A cancelled file dialog, a file that is no project, a project without programs.
  const std::vector<std::pair<std::string, bool> > files = {
      {"", false}, {none.path(), true}, {empty.path(), true}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.first);
    const std::size_t boxes = Boxes().size();
    WithOpenDialog([&](hst::OpenTaskForm& form) {
      m_responder->QueueFile([&](hst::FileDialog& dialog) { dialog.FileName = file.first; },
                             file.second ? hst::DialogResult::OK : hst::DialogResult::Cancel);
      EXPECT_TRUE(hst::Input::Click(*form.button3));
    });
    ASSERT_EQ(boxes + (file.second ? 1 : 0), Boxes().size());
    if (file.second) {
      EXPECT_EQ("IDS_ERR_IMPORT_TASK\r\nIDS_NOT_FOUND_USER_PRG", Boxes().back());
      EXPECT_EQ(hst::MessageBoxIcon::Information, m_responder->Calls().back().box.Icon);
    }
  }
}

TEST_F(ProgramDialogsTest, SaveAsTakesValidNamesAndAsksBeforeOverwriting) {
  StartEditor();
  Program("closed");
  Program("open", hst::TaskConfigForm::COMBOTT_NORMAL, true);
  const boost::shared_ptr<hst::TaskForm> task = Program("mine", hst::TaskConfigForm::COMBOTT_NORMAL, true);
  AddPart(ViewOf(task));
  m_responder->QueueDialog(
      [&](hst::Form& f) {
        hst::SaveTaskForm& save = dynamic_cast<hst::SaveTaskForm&>(f);
        EXPECT_EQ((Names{"closed", "mine", "open"}), save.listBox1->Items());
        EXPECT_TRUE(save.textBox1->Focused());
        const std::vector<std::pair<std::string, bool> > rules = {
            {"", false},
            {"new", true},
            {std::string(248, 'x'), false},
            {NameForPathLength(259), true},
            {NameForPathLength(260), false},
            {"closed", true},
            {"open", false},  // held by its task window
            {"mine", true},   // the program's own
            {"v1.2", false},
        };
        for (const auto& rule : rules) {
          PasteInto(*save.textBox1, rule.first);
          EXPECT_EQ(rule.second, save.button1->Enabled()) << rule.first;
        }
        Retype(*save.textBox1, "a:b");
        EXPECT_EQ("ab", save.textBox1->Text());
        PasteInto(*save.textBox1, "a:b");
        EXPECT_FALSE(save.button1->Enabled());
        // The menus: a closed program can be deleted and renamed, a held one not.
        EXPECT_TRUE(hst::Input::Choose(*save.listBox1, 2));
        EXPECT_EQ("open", save.textBox1->Text());
        EXPECT_TRUE(MenuItems(*save.listBox1).empty());
        EXPECT_TRUE(hst::Input::Choose(*save.listBox1, 0));
        EXPECT_EQ("closed", save.textBox1->Text());
        EXPECT_EQ((Names{"IDS_DELETE", "IDS_RENAME"}), MenuItems(*save.listBox1));
        // An existing name asks; No keeps the dialog open, Yes takes it.
        m_responder->Queue(hst::DialogResult::No);
        EXPECT_TRUE(hst::Input::Click(*save.button1));
        EXPECT_EQ(hst::DialogResult::None, save.GetDialogResult());
        m_responder->Queue(hst::DialogResult::Yes);
        EXPECT_TRUE(hst::Input::Click(*save.button1));
        EXPECT_EQ(hst::DialogResult::OK, save.GetDialogResult());
      },
      hst::DialogResult::None);
  Command("save_as", true);
  EXPECT_EQ("closed[IDS_TS_NORMAL]", task->Text());
  EXPECT_EQ(DesignPath("closed"), ViewOf(task)->GetDocument()->GetPathName());
  EXPECT_EQ(0, Modified(ViewOf(task)));
  ASSERT_EQ(2u, Boxes().size());
  const tavix::test::QueuedResponder::Call* box = nullptr;
  for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls())
    if (call.kind == "box")
      box = &call;
  ASSERT_TRUE(box);
  EXPECT_EQ("IDS_MSG_DOCUMENT_EXISTS_ON_SAVING", box->box.Text);
  EXPECT_EQ("IDS_EDITOR_HOST", box->box.Caption);
  EXPECT_EQ(hst::MessageBoxButtons::YesNo, box->box.Buttons);
  EXPECT_EQ(hst::MessageBoxIcon::Warning, box->box.Icon);
  EXPECT_EQ(hst::MessageBoxDefaultButton::Button2, box->box.DefaultButton);
}

TEST_F(ProgramDialogsTest, TheSaveAsListDeletesWithoutAQuestionAndRenames) {
  StartEditor();
  Program("gone");
  Program("old");
  const boost::shared_ptr<hst::TaskForm> task = Program("mine", hst::TaskConfigForm::COMBOTT_NORMAL, true);
  m_responder->QueueDialog(
      [&](hst::Form& f) {
        hst::SaveTaskForm& save = dynamic_cast<hst::SaveTaskForm&>(f);
        EXPECT_TRUE(hst::Input::Choose(*save.listBox1, 0));
        ClickMenuItem(*m_responder, *save.listBox1, "IDS_DELETE");
        EXPECT_EQ((Names{"mine", "old"}), save.listBox1->Items());
        EXPECT_TRUE(hst::Input::Choose(*save.listBox1, 1));
        ClickMenuItem(*m_responder, *save.listBox1, "IDS_RENAME", [&] {
          m_responder->QueueDialog(
              [](hst::Form& r) {
                hst::RenameTaskForm& rename = dynamic_cast<hst::RenameTaskForm&>(r);
                EXPECT_TRUE(hst::Input::Click(*rename.button1));
              },
              hst::DialogResult::None);
        });
        EXPECT_EQ((Names{"mine", "old_"}), save.listBox1->Items());
      },
      hst::DialogResult::Cancel);
  Command("save_as", true);
  EXPECT_FALSE(Exists(DesignPath("gone")));
  EXPECT_FALSE(Exists(DesignPath("old")));
  EXPECT_TRUE(Exists(DesignPath("old_")));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ("mine[IDS_TS_NORMAL]", task->Text());
}

TEST_F(ProgramDialogsTest, TheNewProgramFormProposesAFreeNameAndChecksItsChoices) {
  StartEditor();
  const std::string proposed = "IDS_NEW_TASK_NAME";
  Program(proposed);
  Program(proposed + "_");
  m_responder->QueueDialog(
      [&](hst::Form& f) {
        hst::TaskConfigForm& config = dynamic_cast<hst::TaskConfigForm&>(f);
        EXPECT_EQ(proposed + "__", config.textBox1->Text());
        EXPECT_FALSE(config.button1->Enabled());
        EXPECT_TRUE(hst::Input::Choose(*config.comboBoxTaskType, hst::TaskConfigForm::COMBOTT_NORMAL));
        EXPECT_TRUE(config.comboBoxStartup->Enabled());
        EXPECT_FALSE(config.button1->Enabled());
        EXPECT_TRUE(hst::Input::Choose(*config.comboBoxStartup, hst::TaskConfigForm::COMBOSU_START));
        EXPECT_FALSE(config.button1->Enabled());
        EXPECT_TRUE(hst::Input::Choose(*config.comboBoxEmergency, hst::TaskConfigForm::COMBOEY_CONTINUE));
        EXPECT_TRUE(config.button1->Enabled());
        const std::vector<std::pair<std::string, bool> > rules = {
            {"", false},
            {proposed, false},
            {"fresh", true},
            {std::string(248, 'x'), false},
            {"v1.2", false},
            {NameForPathLength(259), true},
            {NameForPathLength(260), false},
        };
        for (const auto& rule : rules) {
          PasteInto(*config.textBox1, rule.first);
          EXPECT_EQ(rule.second, config.button1->Enabled()) << rule.first;
        }
        Retype(*config.textBox1, "sub");
        // Another task type clears and disables the start-up and emergency choices.
        EXPECT_TRUE(hst::Input::Choose(*config.comboBoxTaskType, hst::TaskConfigForm::COMBOTT_SUBROUTINE));
        EXPECT_EQ(-1, config.comboBoxStartup->SelectedIndex());
        EXPECT_EQ(-1, config.comboBoxEmergency->SelectedIndex());
        EXPECT_FALSE(config.comboBoxStartup->Enabled());
        EXPECT_FALSE(config.comboBoxEmergency->Enabled());
        EXPECT_TRUE(config.button1->Enabled());
        EXPECT_TRUE(hst::Input::Click(*config.button1));
      },
      hst::DialogResult::None);
  Command("new");
  EXPECT_TRUE(Exists(DesignPath("sub")));
  EXPECT_EQ(tavix::apl::TaskInfo::TT_SUBROUTINE, TypeOf("sub"));

  // "_" is appended at most 20 times.
  for (int i = 2; i <= 20; ++i)
    WriteText(DesignPath(proposed + std::string(i, '_')), ReadText(DesignPath(proposed)));
  m_responder->QueueDialog(
      [&](hst::Form& f) {
        hst::TaskConfigForm& config = dynamic_cast<hst::TaskConfigForm&>(f);
        EXPECT_EQ(proposed + std::string(20, '_'), config.textBox1->Text());
      },
      hst::DialogResult::Cancel);
  Command("new");
}

}  // namespace

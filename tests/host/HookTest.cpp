#include "HostFixture.h"
#include "hst/MainForm.h"
#include "hst/TaskForm.h"

namespace tavix {
namespace test {
namespace {

class HookTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hst::Resources::SetKeysMode(true);
    main = hst::MainForm::New();
    main->Show();
    task = hst::TaskForm::New();
    task->SetName("task");
    task->SetMdiParent(main);
    task->Show();
    main->listView_io->AddItem("Bit Output", 0);
    UseHook();
  }

 public:
  boost::shared_ptr<hst::MainForm> main;
  boost::shared_ptr<hst::TaskForm> task;
};

TEST_F(HookTest, EveryFormEventReachesTheHookWithItsSender) {
  const hst::Point p(5, 6);
  struct Case {
    const char* name;
    std::function<void(HookTest&)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // clang-format off
      {"pointer", [p](HookTest& t) { hst::Input::MouseMove(*t.task->panel1, p); }, {"TaskMouseEnter(panel1)", "TaskMouseMove(panel1)"}},
      {"buttons", [p](HookTest& t) { hst::Input::Click(*t.task->panel1, hst::MouseButtons::Right, p); }, {"TaskMouseDown(panel1)", "TaskMouseUp(panel1)"}},
      {"double click", [p](HookTest& t) { hst::Input::DoubleClick(*t.task->panel1, hst::MouseButtons::Left, p); }, {"TaskMouseDown(panel1)", "TaskMouseUp(panel1)", "TaskMouseDown(panel1)", "TaskMouseDoubleClick(panel1)", "TaskMouseUp(panel1)"}},
      {"wheel", [p](HookTest& t) { hst::Input::MouseWheel(*t.task->panel1, p, 120); }, {"TaskMouseWheel(task)"}},
      {"key", [](HookTest& t) { hst::Input::KeyDown(*t.task->panel1, hst::Keys_Delete); }, {"TaskKeyDown(task)"}},
      {"scroll", [](HookTest& t) { hst::Input::Scroll(*t.task->vScrollBar1, 5); }, {"TaskScroll(vScrollBar1)"}},
      {"scroll h", [](HookTest& t) { hst::Input::Scroll(*t.task->hScrollBar1, 5); }, {"TaskScroll(hScrollBar1)"}},
      {"resize", [](HookTest& t) { hst::Input::Resize(*t.task, hst::Size(300, 200)); }, {"TaskResize(panel1)", "TaskPaint(panel1)"}},
      {"refresh", [](HookTest& t) { t.task->Refresh(); }, {"TaskPaint(panel1)"}},
      {"drag and drop",
       [p](HookTest& t) {
         hst::Input::BeginDrag(*t.main->listView_io, 0);
         hst::Input::DragTo(*t.task->panel1, p);
         hst::Input::Drop();
       },
       {"TaskDragEnter(panel1)", "TaskDragOver(panel1)", "TaskDragDrop(panel1)"}},
      {"drag and leave",
       [p](HookTest& t) {
         hst::Input::BeginDrag(*t.main->listView_io, 0);
         hst::Input::DragTo(*t.task->panel1, p);
         hst::Input::CancelDrag();
       },
       {"TaskDragEnter(panel1)", "TaskDragOver(panel1)", "TaskDragLeave(panel1)"}},
      {"activation",
       [](HookTest& t) {
         boost::shared_ptr<hst::TaskForm> other = hst::TaskForm::New();
         other->SetName("other");
         other->SetMdiParent(t.main);
         other->Show();
         t.task->Activate();
       },
       {"TaskPaint(panel1)", "TaskActivated(other)", "TaskActivated(task)"}},
      {"tool button", [](HookTest& t) { hst::Input::Click(*t.main->toolStripButton_save); }, {"MainToolChanged(toolStripButton_save)"}},
      {"menu item", [](HookTest& t) { hst::Input::Click(*t.main->FindItem("toolStripMenuItem_cascade")); }, {"MainToolChanged(toolStripMenuItem_cascade)"}},
      {"hidden test menu", [](HookTest& t) { hst::Input::Click(*t.main->FindItem("toolStripMenuItem_add_all_parts")); }, {}},
      {"disabled item",
       [](HookTest& t) {
         t.main->toolStripButton_undo->SetEnabled(false);
         hst::Input::Click(*t.main->toolStripButton_undo);
       },
       {}},
      {"zoom box choice and Enter",
       [](HookTest& t) {
         hst::Input::Choose(*t.main->toolStripComboBox_zoom, 4);
         hst::Input::Choose(*t.main->toolStripComboBox_zoom, 4);
         hst::Input::Type(*t.main->toolStripComboBox_zoom, "0");
         hst::Input::PressEnter(*t.main->toolStripComboBox_zoom);
         EXPECT_EQ("150%0", t.main->toolStripComboBox_zoom->Text());
       },
       {"MainToolChanged(toolStripComboBox_zoom)", "MainToolChanged(toolStripComboBox_zoom)"}},
      {"tick", [](HookTest& t) { hst::Input::Tick(*t.main->timer1); }, {"MainTick(MainForm)"}},
      {"main resize", [](HookTest& t) { hst::Input::Resize(*t.main, hst::Size(800, 600)); }, {"MainResize(MainForm)", "TaskPaint(panel1)"}},
      {"window message",
       [](HookTest& t) {
         hst::Message m;
         m.Msg = tavix::os::WM_COPYDATA;
         t.main->WndProc(m);
       },
       {"MainWndProc(MainForm)"}},
      {"closing", [](HookTest& t) { hst::Input::Close(*t.main); }, {"TaskClosing(task)", "MainClosing(MainForm)"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SetUp();
    c.act(*this);
    EXPECT_EQ(c.expected, hook->events) << c.name;
    TearDown();
  }
}

TEST_F(HookTest, ShowingATaskWindowPaintsAndActivatesIt) {
  boost::shared_ptr<hst::TaskForm> t = hst::TaskForm::New();
  t->SetName("t");
  t->SetMdiParent(main);
  t->Show();
  EXPECT_EQ((std::vector<std::string>{"TaskPaint(panel1)", "TaskActivated(t)"}), hook->events);
}

TEST_F(HookTest, ItemsTakeTheirTextsFromTheResources) {
  EXPECT_EQ("toolStripButton_save.Text", main->toolStripButton_save->Text());
  EXPECT_EQ("toolStripMenuItem_save_as.Text", main->FindItem("toolStripMenuItem_save_as")->Text());
  EXPECT_FALSE(main->toolStripMenuItem_test->Visible());
  ASSERT_EQ(2, main->toolStripMenuItem_test->DropDownItems().Count());
  EXPECT_EQ("toolStripMenuItem_add_all_parts", main->toolStripMenuItem_test->DropDownItems()[0]->Name());
  EXPECT_EQ("toolStripMenuItem_run_auto_test", main->toolStripMenuItem_test->DropDownItems()[1]->Name());
  EXPECT_TRUE(main->RunningAsExe());
  // Every command word of the dispatch table has its menu item (the zoom box is no word).
  // clang-format off
  const std::vector<std::string> menu_words = {
      "new", "open", "save", "save_as", "save_all", "exit", "cut", "copy", "paste", "delete", "undo", "redo",
      "reset_zoom", "zoom_in", "zoom_out", "fit_content", "snap_lines", "grid", "delete_all_breakpoints",
      "option", "cascade", "tile_vertically", "close_all", "about", "add_all_parts", "run_auto_test",
      "selection_mode", "connector_mode", "hand_mode", "search", "replace"};
  // clang-format on
  for (const std::string& w : menu_words)
    EXPECT_NE(nullptr, main->FindItem("toolStripMenuItem_" + w)) << w;
  // The tool strip carries 21 of them, in the table's order: all but "save_as", "exit",
  // "delete_all_breakpoints", "option", the three window commands, "about" and the two test commands.
  // clang-format off
  const std::vector<std::string> button_words = {
      "new", "open", "save", "save_all", "cut", "copy", "paste", "delete", "undo", "redo", "reset_zoom",
      "zoom_in", "zoom_out", "fit_content", "snap_lines", "grid", "selection_mode", "connector_mode",
      "hand_mode", "search", "replace"};
  // clang-format on
  ASSERT_EQ(21u, button_words.size());
  EXPECT_EQ(button_words, hst::MainForm::ButtonWords());
  std::vector<std::string> strip;
  for (int i = 0; i < main->toolStrip1->Items().Count(); ++i) {
    const std::string name = main->toolStrip1->Items()[i]->Name();
    if (name.compare(0, 16, "toolStripButton_") == 0)
      strip.push_back(name.substr(16));
  }
  EXPECT_EQ(button_words, strip);
  // clang-format off
  const std::vector<boost::shared_ptr<hst::ListView>> lists = {
      main->listView_io, main->listView_other, main->listView_axis, main->listView_ad, main->listView_da,
      main->listView_counter, main->listView_operation, main->listView_sci, main->listView_string};
  // clang-format on
  for (const auto& l : lists)
    EXPECT_EQ(hst::Size(64, 32), l->LargeImageList()->ImageSize()) << l->Name();
}

}  // namespace
}  // namespace test
}  // namespace tavix

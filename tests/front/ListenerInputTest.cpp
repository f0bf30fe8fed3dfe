#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "front/ListenerFixture.h"
#if __has_include("gui/vpc/Operation3.h")
#include "gui/vpc/Operation1.h"
#include "gui/vpc/Operation2.h"
#include "gui/vpc/Operation3.h"
#define TEST_HAS_MODE_HANDLERS 1
#else
#define TEST_HAS_MODE_HANDLERS 0
#endif
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "tavix/core/View.h"
#include "tavix/os/Message.h"

namespace {

using tavix::test::ListenerFixture;

// Records every message that reaches it and handles it.
class RecordingHandler : public tavix::apl::WinView::Handler {
 public:
  struct Seen {
    unsigned int message;
    int x, y, delta, key;
    bool operator==(const Seen& o) const {
      return message == o.message && x == o.x && y == o.y && delta == o.delta && key == o.key;
    }
  };
  bool OnMessage(tavix::apl::WinView*, unsigned int message,
                 const tavix::apl::WinView::MouseEventArg& arg) override {
    seen.push_back({message, arg.m_point.x, arg.m_point.y, arg.m_delta, arg.m_key});
    return true;
  }
  std::vector<Seen> seen;
};

void PrintTo(const RecordingHandler::Seen& s, std::ostream* os) {
  *os << "{0x" << std::hex << s.message << std::dec << " (" << s.x << "," << s.y << ") " << s.delta << " "
      << s.key << "}";
}

class ListenerInputTest : public ListenerFixture {
 protected:
  void SetUp() override {
    StartEditor();
    m_task = NewProgram("input");
    ASSERT_TRUE(m_task);
    m_view = ViewOf(m_task);
    tavix::apl::WinView::PushHandler(&m_recorder);
  }
  void TearDown() override {
    if (tavix::apl::WinView::TopHandler() == &m_recorder)
      tavix::apl::WinView::PopHandler();
    hst::Input::SetModifiers(hst::Keys_None);
  }

  RecordingHandler m_recorder;
  boost::shared_ptr<hst::TaskForm> m_task;
  tavix::apl::WinView* m_view = nullptr;
};

TEST_F(ListenerInputTest, EachHostEventReachesTheViewWithItsCodePointDeltaAndKey) {
  hst::Panel& panel = *m_task->panel1;
  using Seen = RecordingHandler::Seen;
  hst::Input::MouseDown(panel, hst::MouseButtons::Left, hst::Point(10, 20));
  hst::Input::MouseMove(panel, hst::Point(11, 21));
  hst::Input::MouseUp(panel, hst::MouseButtons::Left, hst::Point(12, 22));
  hst::Input::MouseDown(panel, hst::MouseButtons::Right, hst::Point(30, 40));
  hst::Input::MouseUp(panel, hst::MouseButtons::Right, hst::Point(31, 41));
  // The middle button reaches no handler.
  hst::Input::MouseDown(panel, hst::MouseButtons::Middle, hst::Point(5, 5));
  hst::Input::MouseUp(panel, hst::MouseButtons::Middle, hst::Point(5, 5));
  hst::Input::KeyDown(*m_task, hst::Keys_A);
  const std::vector<Seen> expected = {
      {0x0201, 10, 20, 0, 0}, {0x0200, 11, 21, 0, 0}, {0x0202, 12, 22, 0, 0},
      {0x0204, 30, 40, 0, 0}, {0x0205, 31, 41, 0, 0}, {0x0100, 0, 0, 0, 0x41},
  };
  EXPECT_EQ(expected, m_recorder.seen);
  m_recorder.seen.clear();
  hst::Input::DoubleClick(panel, hst::MouseButtons::Left, hst::Point(7, 8));
  const std::vector<Seen> double_click = {
      {0x0201, 7, 8, 0, 0}, {0x0202, 7, 8, 0, 0}, {0x0201, 7, 8, 0, 0},
      {0x0203, 7, 8, 0, 0}, {0x0202, 7, 8, 0, 0},
  };
  EXPECT_EQ(double_click, m_recorder.seen);
}

// A wheel turn: where, with which modifiers, and whether the view gets WM_MOUSEWHEEL.
struct WheelCase {
  const char* name;
  std::uint32_t modifiers;
  int x, y;
  bool reaches_view;
};

TEST_F(ListenerInputTest, TheWheelZoomsOnlyWithCtrlInsideThePanel) {
  const int w = m_task->panel1->Width();
  const int h = m_task->panel1->Height();
  const std::vector<WheelCase> cases = {
      {"Ctrl inside", hst::Keys_Control, 50, 60, true},
      {"Ctrl on the far corner", hst::Keys_Control, w, h, true},
      {"no modifier scrolls", hst::Keys_None, 50, 60, false},
      {"Shift scrolls", hst::Keys_Shift, 50, 60, false},
      {"Ctrl+Shift scrolls", hst::Keys_Control | hst::Keys_Shift, 50, 60, false},
      {"Ctrl on the horizontal scroll bar", hst::Keys_Control, 50, h + 5, false},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_recorder.seen.clear();
    hst::Input::SetModifiers(c.modifiers);
    hst::Input::MouseWheel(*m_task, hst::Point(c.x, c.y), -120);
    if (c.reaches_view) {
      ASSERT_EQ(1u, m_recorder.seen.size());
      EXPECT_EQ((RecordingHandler::Seen{0x020A, c.x, c.y, -120, 0}), m_recorder.seen[0]);
    } else {
      EXPECT_TRUE(m_recorder.seen.empty());
    }
  }
}

TEST_F(ListenerInputTest, AnArrowWithoutASelectionStillReachesTheView) {
  hst::Input::KeyDown(*m_task, hst::Keys_Left);
  ASSERT_EQ(1u, m_recorder.seen.size());
  EXPECT_EQ(0x25, m_recorder.seen[0].key);
  // The shortcuts do not.
  m_recorder.seen.clear();
  hst::Input::KeyDown(*m_task, hst::Keys_Control | hst::Keys_C);
  hst::Input::KeyDown(*m_task, hst::Keys_Delete);
  EXPECT_TRUE(m_recorder.seen.empty());
}

class ListenerCommandTest : public ListenerFixture {};

#if TEST_HAS_MODE_HANDLERS
TEST_F(ListenerCommandTest, ModeSwitchesKeepOneModeHandlerAboveTheDefault) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("modes");
  tavix::apl::WinView::Handler* below = nullptr;
  struct ModeCase {
    const char* word;
    bool menu;
    tavix::apl::WinView::Handler* handler;
    hst::Cursor cursor;
    boost::shared_ptr<hst::ToolStripItem> button;
  };
  const std::vector<ModeCase> cases = {
      {"connector_mode", false, &gui::vpc::Operation1::Instance(), hst::Resources::GetConnectorCursor(),
       m_main->toolStripButton_connector_mode},
      {"hand_mode", true, &gui::vpc::Operation2::Instance(), hst::Resources::GetHandCursor(),
       m_main->toolStripButton_hand_mode},
      {"selection_mode", true, &gui::vpc::Operation3::Instance(), hst::Cursor(),
       m_main->toolStripButton_selection_mode},
  };
  ASSERT_EQ(&gui::vpc::Operation3::Instance(), tavix::apl::WinView::TopHandler());
  tavix::apl::WinView::PopHandler();
  below = tavix::apl::WinView::TopHandler();
  tavix::apl::WinView::PushHandler(&gui::vpc::Operation3::Instance());
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.word);
    Command(c.word, c.menu);
    EXPECT_EQ(c.handler, tavix::apl::WinView::TopHandler());
    tavix::apl::WinView::PopHandler();
    EXPECT_EQ(below, tavix::apl::WinView::TopHandler());
    tavix::apl::WinView::PushHandler(c.handler);
    for (const auto& button : {m_main->toolStripButton_selection_mode, m_main->toolStripButton_connector_mode,
                               m_main->toolStripButton_hand_mode})
      EXPECT_EQ(button == c.button, button->Checked());
    EXPECT_EQ(c.cursor, task->panel1->GetCursor());
  }
}
#endif

TEST_F(ListenerCommandTest, GridAndSnapLinesToggleWithTheirItems) {
  StartEditor();
  const bool grid = tavix::apl::WinView::IsGridEnabled();
  const bool snap = tavix::apl::WinView::IsSnapLinesEnabled();
  Command("grid");
  EXPECT_EQ(!grid, tavix::apl::WinView::IsGridEnabled());
  EXPECT_EQ(!grid, m_main->toolStripButton_grid->Checked());
  EXPECT_EQ(!grid, m_main->toolStripMenuItem_grid->Checked());
  Command("grid", true);
  EXPECT_EQ(grid, tavix::apl::WinView::IsGridEnabled());
  Command("snap_lines", true);
  EXPECT_EQ(!snap, tavix::apl::WinView::IsSnapLinesEnabled());
  EXPECT_EQ(!snap, m_main->toolStripButton_snap_lines->Checked());
  EXPECT_EQ(!snap, m_main->toolStripMenuItem_snap_lines->Checked());
  Command("snap_lines");
  EXPECT_EQ(snap, tavix::apl::WinView::IsSnapLinesEnabled());
}

TEST_F(ListenerCommandTest, TheZoomBoxTakesOnlyAPositivePercentage) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("zoom");
  tavix::apl::WinView* view = ViewOf(task);
  tavix::core::View::Setting setting;
  view->GetCore()->GetSetting(setting);
  const double standard = setting.std_viewing_size;
  hst::ToolStripComboBox& box = *m_main->toolStripComboBox_zoom;
  EXPECT_EQ("100%", box.Text());
  struct ZoomCase {
    const char* typed;
    double scale;  // times the standard scale
    const char* shown;
  };
  const std::vector<ZoomCase> cases = {
      {"150%", 2.0 / 3.0, "150%"}, {"abc", 2.0 / 3.0, "150%"},  {"0%", 2.0 / 3.0, "150%"},
      {"-50", 2.0 / 3.0, "150%"},  {"inf%", 2.0 / 3.0, "150%"}, {"nan", 2.0 / 3.0, "150%"},
      {"200", 0.5, "200%"},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.typed);
    box.SetText(c.typed);
    hst::Input::PressEnter(box);
    EXPECT_NEAR(standard * c.scale, view->GetCore()->GetScale(), 1e-9);
    EXPECT_EQ(c.shown, box.Text());
  }
  Command("reset_zoom", true);
  EXPECT_EQ("100%", box.Text());
  Command("zoom_in");
  EXPECT_NE("100%", box.Text());
}

TEST_F(ListenerCommandTest, ExitClosesTheMainForm) {
  StartEditor();
  Command("exit", true);
  EXPECT_TRUE(m_main->IsDisposed());
}

}  // namespace

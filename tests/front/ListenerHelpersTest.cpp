// The helpers that stand on the running editor: the active task window's view and the status text of a
// long operation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "front/ListenerFixture.h"
#include "gui/FrontEndHelpers.h"
#include "gui/StatusMessageScope.h"
#include "ldr/EventManager.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/Window.h"

namespace {

using tavix::test::ListenerFixture;

class ListenerHelpersTest : public ListenerFixture {};

TEST_F(ListenerHelpersTest, TheActiveViewIsThatOfTheActiveTaskWindowOnly) {
  EXPECT_EQ(nullptr, gui::GetActiveView()) << "before the start";
  StartEditor();
  boost::shared_ptr<hst::TaskForm> a = NewProgram("a");
  boost::shared_ptr<hst::TaskForm> b = NewProgram("b");
  ASSERT_TRUE(a && b);
  // A task window of the main form that the editor did not open, and an MDI child of another kind.
  boost::shared_ptr<hst::TaskForm> foreign = hst::TaskForm::New();
  foreign->SetMdiParent(m_main);
  boost::shared_ptr<hst::Form> plain = hst::Form::New();
  plain->SetMdiParent(m_main);
  struct Row {
    const char* name;
    std::function<void()> act;
    tavix::apl::WinView* expected;
  };
  const std::vector<Row> rows = {
      {"the window opened last", [] {}, ViewOf(b)},
      {"the first window activated", [&] { a->Activate(); }, ViewOf(a)},
      {"a task window the editor does not know", [&] { foreign->Show(); }, nullptr},
      {"another kind of window", [&] { plain->Show(); }, nullptr},
      {"back to a task window", [&] { b->Activate(); }, ViewOf(b)},
      {"its window closed",
       [&] {
         foreign->Dispose();
         plain->Dispose();
         hst::Input::Close(*b);
       },
       ViewOf(a)},
      {"no window left", [&] { hst::Input::Close(*a); }, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.act();
    EXPECT_EQ(row.expected, gui::GetActiveView());
  }
  NewProgram("c");
  ASSERT_TRUE(gui::GetActiveView());
  Stop();
  EXPECT_EQ(nullptr, gui::GetActiveView()) << "after the shutdown";
}

// What the status label showed, and the main form's paints, while something ran.
class StatusRecorder {
 public:
  explicit StatusRecorder(hst::MainForm& main) : m_main(main) {
    m_text_token = main.toolStripStatusLabel1->TextChanged.Add(
        [this](hst::Component&, hst::EventArgs&) { texts.push_back(m_main.toolStripStatusLabel1->Text()); });
    m_paint_token = main.Paint.Add([this](hst::Component&, hst::PaintEventArgs&) { ++paints; });
  }
  ~StatusRecorder() {
    m_main.toolStripStatusLabel1->TextChanged.Remove(m_text_token);
    m_main.Paint.Remove(m_paint_token);
  }
  std::vector<std::string> texts;
  int paints = 0;

 private:
  hst::MainForm& m_main;
  int m_text_token = 0;
  int m_paint_token = 0;
};

TEST_F(ListenerHelpersTest, TheStatusTextShowsAtOnceWhileTheScopeLivesAndGoesWithIt) {
  // Without the editor there is no main form to show it on.
  {
    StatusRecorder before(*m_main);
    gui::StatusMessageScope scope("IDS_LOADING");
    EXPECT_TRUE(before.texts.empty());
  }
  hst::Resources::LoadTableText("IDS_DEFAULT_FONTNAME=DejaVu Sans\nIDS_LOADING=Loading...\n");
  StartEditor();
  const struct {
    const char* key;
    const char* shown;
  } keys[] = {{"IDS_LOADING", "Loading..."}, {"IDS_NOT_IN_THE_TABLE", "IDS_NOT_IN_THE_TABLE"}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    StatusRecorder status(*m_main);
    int shown_paints = 0;
    {
      gui::StatusMessageScope scope(k.key);
      EXPECT_EQ(k.shown, m_main->toolStripStatusLabel1->Text());
      EXPECT_EQ(std::vector<std::string>{k.shown}, status.texts);
      shown_paints = status.paints;
      EXPECT_GT(shown_paints, 0) << "the form is refreshed at once";
    }
    EXPECT_EQ("", m_main->toolStripStatusLabel1->Text());
    EXPECT_EQ((std::vector<std::string>{k.shown, ""}), status.texts);
    EXPECT_GT(status.paints, shown_paints) << "and again when the scope ends";
  }
  // A new program is generated, an existing one loaded.
  const struct {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> texts;
  } roads[] = {
      {"new", [this] { NewProgram("p"); }, {"IDS_GENERATING", ""}},
      {"open all",
       [this] {
         NewProgram("q");
         Command("close_all", true);
         ldr::EventManager::Instance().OpenAllPrg();
       },
       {"IDS_GENERATING", "", "Loading...", "", "Loading...", ""}},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    StatusRecorder status(*m_main);
    road.act();
    EXPECT_EQ(road.texts, status.texts);
  }
  EXPECT_EQ(2u, m_main->MdiChildren().size());
}

// The status text of every opening repaints the main form; the task windows already open did not change
// and keep their pictures, and each opened one is drawn as it ends up.
TEST_F(ListenerHelpersTest, OpeningProgramsDrawsNoOtherTaskWindow) {
  StartEditor();
  ASSERT_TRUE(NewProgram("b") && NewProgram("c"));
  Command("close_all", true);
  const boost::shared_ptr<hst::TaskForm> shown = NewProgram("a");
  ASSERT_TRUE(shown);
  tavix::apl::WinView* view = ViewOf(shown);
  const tavix::base::Point2<int> middle =
      view->GetSketchPlane()->ToPlane(tavix::base::Point2<int>(shown->panel1->Width() / 2, 40));
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(view, middle.x, middle.y);
  view->Render();
  tavix::os::Image before;
  ASSERT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), before));
  // A change that only a new drawing of the window shows.
  part->SetOrigin(tavix::base::Point2<int>(middle.x, middle.y + 200));
  ldr::EventManager::Instance().OpenAllPrg();
  ASSERT_EQ(3u, m_main->MdiChildren().size());
  tavix::os::Image after;
  ASSERT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), after));
  EXPECT_TRUE(before.pixels == after.pixels) << "the window shown before was drawn again";
  for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren()) {
    const boost::shared_ptr<hst::TaskForm> form = boost::dynamic_pointer_cast<hst::TaskForm>(child);
    if (form == shown)
      continue;
    SCOPED_TRACE(form->Text());
    tavix::os::Image opened, redrawn;
    ASSERT_TRUE(tavix::os::GetFrontImage(ViewOf(form)->GetHWnd(), opened));
    EXPECT_EQ(form->panel1->Width(), opened.width);
    EXPECT_EQ(form->panel1->Height(), opened.height);
    ViewOf(form)->Render();
    ASSERT_TRUE(tavix::os::GetFrontImage(ViewOf(form)->GetHWnd(), redrawn));
    EXPECT_TRUE(opened.pixels == redrawn.pixels) << "not drawn as it ended up";
  }
  // The probe: drawing the window again does show the change.
  view->Render();
  ASSERT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), after));
  EXPECT_FALSE(before.pixels == after.pixels);
}

}  // namespace

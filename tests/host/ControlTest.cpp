#include <dlfcn.h>

#include "HostFixture.h"
#include "fixtures/GlCheck.h"
#include "hst/Button.h"
#include "hst/ComboBox.h"
#include "hst/Exception.h"
#include "hst/ListView.h"
#include "hst/MainForm.h"
#include "hst/ScrollBar.h"
#include "hst/TaskForm.h"
#include "hst/TextBox.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace test {
namespace {

using ControlTest = HostTest;

std::vector<boost::shared_ptr<hst::Control>> EveryKind() {
  return {hst::Control::New(),
          hst::Button::New(),
          hst::Label::New(),
          hst::Panel::New(),
          hst::CheckBox::New(),
          hst::TextBox::New(),
          hst::ComboBox::New(),
          hst::ListBox::New(),
          hst::ScrollBar::New(hst::ScrollOrientation::VerticalScroll),
          hst::ListView::New(),
          hst::ToolStrip::New(),
          hst::ContextMenuStrip::New(),
          hst::Form::New(),
          hst::TaskForm::New(),
          hst::MainForm::New()};
}

TEST_F(ControlTest, FromHandleFindsEveryControlUntilItIsDisposed) {
  std::vector<int> handles;
  std::vector<boost::shared_ptr<hst::Control>> controls = EveryKind();
  for (const auto& c : controls) {
    ASSERT_NE(0, c->Handle());
    EXPECT_TRUE(tavix::os::IsWindow(c->Handle()));
    EXPECT_EQ(c, hst::Control::FromHandle(c->Handle()));
    handles.push_back(c->Handle());
  }
  // The forms' own parts too.
  boost::shared_ptr<hst::TaskForm> task = boost::dynamic_pointer_cast<hst::TaskForm>(controls[13]);
  boost::shared_ptr<hst::MainForm> main = boost::dynamic_pointer_cast<hst::MainForm>(controls[14]);
  for (const boost::shared_ptr<hst::Control>& part :
       {boost::shared_ptr<hst::Control>(task->panel1), boost::shared_ptr<hst::Control>(task->hScrollBar1),
        boost::shared_ptr<hst::Control>(task->vScrollBar1), main->GetMdiClient(),
        boost::shared_ptr<hst::Control>(main->listView_string)})
    EXPECT_EQ(part, hst::Control::FromHandle(part->Handle()));
  const int panel_handle = task->panel1->Handle();
  EXPECT_EQ(nullptr, hst::Control::FromHandle(0));
  EXPECT_EQ(nullptr, hst::Control::FromHandle(handles.back() + 1000));

  for (const auto& c : controls)
    c->Dispose();
  for (int h : handles) {
    EXPECT_EQ(nullptr, hst::Control::FromHandle(h)) << h;
    EXPECT_FALSE(tavix::os::IsWindow(h));
  }
  EXPECT_EQ(nullptr, hst::Control::FromHandle(panel_handle));
  // Handles are never reused.
  boost::shared_ptr<hst::Control> fresh = hst::Control::New();
  for (int h : handles)
    EXPECT_NE(h, fresh->Handle());
}

TEST_F(ControlTest, ALibraryLoadedAtRunTimeFindsTheSameControls) {
  void* module = dlopen(HST_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(nullptr, module) << dlerror();
  using Probe = int (*)(int, char*, int);
  Probe probe = reinterpret_cast<Probe>(dlsym(module, "hst_probe_name"));
  ASSERT_NE(nullptr, probe);
  boost::shared_ptr<hst::TaskForm> task = hst::TaskForm::New();
  char name[64] = {0};
  ASSERT_EQ(1, probe(task->panel1->Handle(), name, sizeof name));
  EXPECT_STREQ("panel1", name);
  const int handle = task->panel1->Handle();
  task->Dispose();
  EXPECT_EQ(0, probe(handle, name, sizeof name));
  dlclose(module);
}

TEST_F(ControlTest, Panel1WindowFollowsItsSizeAndAContextRendersIntoIt) {
  boost::shared_ptr<hst::TaskForm> task = hst::TaskForm::New();
  task->SetSize(hst::Size(217, 117));
  // panel1 at the client origin, 17-pixel scroll bars along the bottom and right edges.
  EXPECT_EQ(hst::Rectangle(0, 0, 200, 100), task->panel1->Bounds());
  EXPECT_EQ(hst::Rectangle(0, 100, 200, 17), task->hScrollBar1->Bounds());
  EXPECT_EQ(hst::Rectangle(200, 0, 17, 100), task->vScrollBar1->Bounds());
  int w = 0, h = 0;
  ASSERT_TRUE(tavix::os::GetClientSize(task->panel1->Handle(), w, h));
  EXPECT_EQ(200, w);
  EXPECT_EQ(100, h);

  tavix::os::HDC dc = tavix::os::GetDC(task->panel1->Handle());
  tavix::os::HGLRC rc = tavix::os::CreateGLContext(dc);
  ASSERT_NE(nullptr, rc);
  ASSERT_TRUE(tavix::os::MakeCurrent(dc, rc));
  task->SetSize(hst::Size(157, 57));
  ASSERT_TRUE(tavix::os::GetClientSize(task->panel1->Handle(), w, h));
  EXPECT_EQ(140, w);
  EXPECT_EQ(40, h);
  ASSERT_TRUE(tavix::os::MakeCurrent(dc, rc));
  glViewport(0, 0, 140, 40);
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ((std::array<int, 4>{0, 255, 0, 255}), ReadPixel(139, 39));
  ASSERT_TRUE(tavix::os::SwapBuffers(dc));
  tavix::os::Image image;
  ASSERT_TRUE(tavix::os::GetFrontImage(task->panel1->Handle(), image));
  EXPECT_EQ(140, image.width);
  EXPECT_EQ(40, image.height);
  tavix::os::MakeCurrent(nullptr, nullptr);
  tavix::os::DeleteGLContext(rc);
}

TEST_F(ControlTest, ChildrenVisibilityEnabledAndPointConversion) {
  boost::shared_ptr<hst::Form> form = hst::Form::New();
  boost::shared_ptr<hst::Panel> panel = hst::Panel::New();
  boost::shared_ptr<hst::Button> button = hst::Button::New();
  form->AddControl(panel);
  panel->AddControl(button);
  form->SetLocation(hst::Point(100, 50));
  panel->SetLocation(hst::Point(10, 20));
  button->SetLocation(hst::Point(3, 4));
  EXPECT_EQ(hst::Point(113 + 5, 74 + 6), button->PointToScreen(hst::Point(5, 6)));
  EXPECT_EQ(hst::Point(5, 6), button->PointToClient(hst::Point(118, 80)));
  // A new form is hidden, and so is everything on it.
  EXPECT_FALSE(button->Visible());
  form->Show();
  EXPECT_TRUE(button->Visible());
  panel->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(button->Focus());
  panel->SetEnabled(true);
  EXPECT_TRUE(button->Focus());
  EXPECT_TRUE(button->Focused());
  ASSERT_EQ(1u, form->Controls().size());
  EXPECT_EQ(form, panel->Parent());
  EXPECT_EQ(form, button->FindForm());
  // A control cannot contain its own ancestor.
  button->AddControl(form);
  EXPECT_EQ(nullptr, form->Parent());
  form->Dispose();
  EXPECT_TRUE(button->IsDisposed());
  EXPECT_FALSE(button->Focused());
}

TEST_F(ControlTest, ValueEventsFireOnlyOnARealChange) {
  struct Counter {
    int n = 0;
    void operator()(hst::Component&, hst::EventArgs&) { ++n; }
  };
  boost::shared_ptr<hst::TextBox> text = hst::TextBox::New();
  boost::shared_ptr<hst::CheckBox> check = hst::CheckBox::New();
  boost::shared_ptr<hst::ComboBox> combo = hst::ComboBox::New();
  boost::shared_ptr<hst::ListBox> list = hst::ListBox::New();
  boost::shared_ptr<hst::ScrollBar> bar = hst::ScrollBar::New(hst::ScrollOrientation::HorizontalScroll);
  int text_n = 0, check_n = 0, combo_n = 0, list_n = 0, bar_n = 0;
  text->TextChanged.Add([&](hst::Component&, hst::EventArgs&) { ++text_n; });
  check->CheckedChanged.Add([&](hst::Component&, hst::EventArgs&) { ++check_n; });
  combo->SelectedIndexChanged.Add([&](hst::Component&, hst::EventArgs&) { ++combo_n; });
  list->SelectedIndexChanged.Add([&](hst::Component&, hst::EventArgs&) { ++list_n; });
  bar->ValueChanged.Add([&](hst::Component&, hst::EventArgs&) { ++bar_n; });
  combo->SetItems({"a", "b"});
  list->AddItem("a");
  list->AddItem("b");
  for (int round = 0; round < 2; ++round) {
    text->SetText("x");
    check->SetChecked(true);
    combo->SetSelectedIndex(1);
    list->SetSelectedIndex(0);
    bar->SetValue(40);
  }
  EXPECT_EQ(1, text_n);
  EXPECT_EQ(1, check_n);
  EXPECT_EQ(1, combo_n);
  EXPECT_EQ(1, list_n);
  EXPECT_EQ(1, bar_n);
  EXPECT_EQ("b", combo->Text());
  // Out of range values throw the runtime's exception, which is no standard exception.
  EXPECT_THROW(bar->SetValue(101), hst::Exception);
  EXPECT_THROW(bar->SetValue(-1), hst::Exception);
  EXPECT_THROW(combo->SetSelectedIndex(2), hst::Exception);
  EXPECT_FALSE((std::is_base_of<std::exception, hst::Exception>::value));
  EXPECT_EQ(40, bar->Value());
  EXPECT_EQ(0, bar->Minimum());
  EXPECT_EQ(100, bar->Maximum());
  EXPECT_EQ(10, bar->LargeChange());
  EXPECT_EQ(1, bar->SmallChange());
}

TEST_F(ControlTest, NothingIsRaisedOnADisposedControl) {
  boost::shared_ptr<hst::Form> form = hst::Form::New();
  boost::shared_ptr<hst::TextBox> text = hst::TextBox::New();
  form->AddControl(text);
  form->Show();
  int raised = 0;
  text->TextChanged.Add([&](hst::Component&, hst::EventArgs&) { ++raised; });
  text->Click.Add([&](hst::Component&, hst::EventArgs&) { ++raised; });
  text->Dispose();
  text->SetText("changed");
  EXPECT_FALSE(hst::Input::Click(*text));
  EXPECT_FALSE(hst::Input::Type(*text, "a"));
  EXPECT_EQ(0, raised);
}

}  // namespace
}  // namespace test
}  // namespace tavix

#include <algorithm>

#include "HostFixture.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "hst/TaskForm.h"

namespace tavix {
namespace test {
namespace {

class FormTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hst::MainForm::New();
    main->Show();
  }
  boost::shared_ptr<hst::TaskForm> Task(const std::string& name) {
    boost::shared_ptr<hst::TaskForm> t = hst::TaskForm::New();
    t->SetName(name);
    t->SetMdiParent(main);
    t->Show();
    return t;
  }
  std::vector<std::string> Children() const {
    std::vector<std::string> names;
    for (const auto& c : main->MdiChildren())
      names.push_back(c->Name());
    return names;
  }
  boost::shared_ptr<hst::MainForm> main;
};

TEST_F(FormTest, ClosingTheMainFormStopsAtTheFirstCancel) {
  std::vector<std::string> order;
  boost::weak_ptr<hst::TaskForm> one = Task("one");
  boost::shared_ptr<hst::TaskForm> two = Task("two");
  boost::shared_ptr<hst::TaskForm> three = Task("three");
  for (const auto& t : main->MdiChildren()) {
    hst::Form* f = t.get();
    t->FormClosing.Add([&order, f](hst::Component&, hst::FormClosingEventArgs& e) {
      order.push_back(f->Name() + (e.CloseReason == hst::CloseReason::MdiFormClosing ? " mdi" : " other"));
      e.Cancel = f->Name() == "two";
      // Closing again inside the closing does nothing.
      f->Close();
    });
  }
  main->FormClosing.Add([&order](hst::Component&, hst::FormClosingEventArgs&) { order.push_back("main"); });
  main->Close();
  EXPECT_EQ((std::vector<std::string>{"one mdi", "two mdi"}), order);
  EXPECT_TRUE(one.expired() || one.lock()->IsDisposed());
  EXPECT_EQ((std::vector<std::string>{"two", "three"}), Children());
  EXPECT_FALSE(main->IsDisposed());
  EXPECT_FALSE(two->IsDisposed());
  EXPECT_EQ(hst::CloseReason::MdiFormClosing, two->GetCloseReason());
  two->ResetCloseReason();
  EXPECT_EQ(hst::CloseReason::None, two->GetCloseReason());
  // Without a cancel everything closes, the children one by one, then the main form.
  order.clear();
  two->FormClosing.Clear();
  main->Close();
  EXPECT_EQ((std::vector<std::string>{"three mdi", "main"}), order);
  EXPECT_TRUE(main->IsDisposed());
  EXPECT_TRUE(two->IsDisposed());
  EXPECT_TRUE(three->IsDisposed());
}

TEST_F(FormTest, AShownFormLivesUntilItIsClosed) {
  boost::weak_ptr<hst::TaskForm> weak;
  int handle = 0;
  {
    boost::shared_ptr<hst::TaskForm> t = Task("t");
    weak = t;
    handle = t->panel1->Handle();
  }
  ASSERT_FALSE(weak.expired());
  EXPECT_NE(nullptr, hst::Control::FromHandle(handle));
  EXPECT_TRUE(hst::Input::Close(*weak.lock()));
  EXPECT_EQ(nullptr, hst::Control::FromHandle(handle));
  EXPECT_TRUE(Children().empty());
}

TEST_F(FormTest, ActiveChildCascadeTileAndMinimumSize) {
  std::vector<std::string> activated;
  boost::shared_ptr<hst::TaskForm> a = Task("a");
  boost::shared_ptr<hst::TaskForm> b = Task("b");
  boost::shared_ptr<hst::TaskForm> c = Task("c");
  for (const auto& t : {a, b, c})
    t->Activated.Add([&activated](hst::Component& s, hst::EventArgs&) { activated.push_back(s.Name()); });
  EXPECT_EQ(c, main->ActiveMdiChild());
  a->Activate();
  a->Activate();
  EXPECT_EQ(a, main->ActiveMdiChild());
  // The default places follow the cascade step.
  EXPECT_EQ(hst::Point(20, 20), b->Location());
  EXPECT_EQ(hst::Point(40, 40), c->Location());

  const hst::Size area = main->GetMdiClient()->ClientSize();
  EXPECT_EQ(hst::Size(1024 - 160, 768 - 24 - 25 - 22), area);
  main->LayoutMdi(hst::MdiLayout::TileVertical);
  const int w = area.Width;
  EXPECT_EQ(hst::Rectangle(0, 0, w / 3, area.Height), a->Bounds());
  EXPECT_EQ(hst::Rectangle(w / 3, 0, 2 * w / 3 - w / 3, area.Height), b->Bounds());
  EXPECT_EQ(hst::Rectangle(2 * w / 3, 0, w - 2 * w / 3, area.Height), c->Bounds());
  EXPECT_EQ(hst::Rectangle(0, 0, w / 3 - 17, area.Height - 17), a->panel1->Bounds());
  main->LayoutMdi(hst::MdiLayout::Cascade);
  EXPECT_EQ(hst::Rectangle(0, 0, w * 3 / 4, area.Height * 3 / 4), a->Bounds());
  EXPECT_EQ(hst::Rectangle(20, 20, w * 3 / 4, area.Height * 3 / 4), b->Bounds());
  EXPECT_EQ(hst::Rectangle(40, 40, w * 3 / 4, area.Height * 3 / 4), c->Bounds());
  EXPECT_EQ(a, main->ActiveMdiChild());

  // Forms keep a minimum size, however narrow a caller makes them.
  b->SetSize(hst::Size(-50, 3));
  EXPECT_EQ(hst::Form::DefaultMinimumSize(), b->GetSize());
  EXPECT_EQ(hst::Size(136 - 17, 39 - 17), b->panel1->GetSize());
  // Maximized fills the MDI client; Normal restores.
  c->SetWindowState(hst::FormWindowState::Maximized);
  EXPECT_EQ(hst::Rectangle(0, 0, area.Width, area.Height), c->Bounds());
  c->SetWindowState(hst::FormWindowState::Normal);
  EXPECT_EQ(hst::Rectangle(40, 40, w * 3 / 4, area.Height * 3 / 4), c->Bounds());

  // Closing the active child activates the one before it.
  activated.clear();
  b->Activate();
  b->Close();
  EXPECT_EQ(a, main->ActiveMdiChild());
  EXPECT_EQ((std::vector<std::string>{"b", "a"}), activated);
  EXPECT_EQ((std::vector<std::string>{"a", "c"}), Children());
}

TEST_F(FormTest, UpdateMenuPolicy) {
  struct Case {
    bool task, debugging, copy, del, clip;
    bool cut_on, copy_on, delete_on, paste_on, save_on;
  };
  const Case cases[] = {
      {false, false, false, false, false, false, false, false, false, false},
      {true, false, false, false, false, false, false, false, false, true},
      {true, false, true, false, false, true, true, false, false, true},
      {true, false, false, true, false, false, false, true, false, true},
      {true, false, false, false, true, false, false, false, true, true},
      {true, false, true, true, true, true, true, true, true, true},
      {true, true, true, true, true, false, false, false, false, true},
      {false, true, true, true, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    boost::shared_ptr<hst::TaskForm> t;
    if (c.task)
      t = Task("t");
    main->toolStripButton_undo->SetEnabled(false);
    main->toolStripMenuItem_redo->SetEnabled(true);
    main->UpdateMenu(c.debugging, c.copy, c.del, c.clip);
    for (const char* prefix : {"toolStripButton_", "toolStripMenuItem_"}) {
      const std::string p = prefix;
      EXPECT_EQ(c.cut_on, main->FindItem(p + "cut")->Enabled()) << p;
      EXPECT_EQ(c.copy_on, main->FindItem(p + "copy")->Enabled()) << p;
      EXPECT_EQ(c.delete_on, main->FindItem(p + "delete")->Enabled()) << p;
      EXPECT_EQ(c.paste_on, main->FindItem(p + "paste")->Enabled()) << p;
      EXPECT_EQ(c.save_on, main->FindItem(p + "save")->Enabled()) << p;
      EXPECT_EQ(c.save_on, main->FindItem(p + "save_all")->Enabled()) << p;
    }
    EXPECT_EQ(c.save_on, main->FindItem("toolStripMenuItem_save_as")->Enabled());
    // Undo and redo belong to the front end.
    EXPECT_FALSE(main->toolStripButton_undo->Enabled());
    EXPECT_TRUE(main->toolStripMenuItem_redo->Enabled());
    TearDown();
  }
}

TEST_F(FormTest, ModalDialogsGoToTheResponder) {
  boost::shared_ptr<hst::Form> dialog = hst::Form::New();
  dialog->SetName("dialog");
  std::vector<std::string> events;
  dialog->Load.Add([&](hst::Component&, hst::EventArgs&) { events.push_back("Load"); });
  dialog->FormClosing.Add(
      [&](hst::Component&, hst::FormClosingEventArgs&) { events.push_back("FormClosing"); });
  dialog->FormClosed.Add([&](hst::Component&, hst::FormClosedEventArgs&) { events.push_back("FormClosed"); });
  // Without a responder: Cancel, and the form is hidden again (not disposed: it can be shown again).
  EXPECT_EQ(hst::DialogResult::Cancel, dialog->ShowDialog());
  EXPECT_FALSE(dialog->GetVisibleCore());
  EXPECT_FALSE(dialog->IsDisposed());
  EXPECT_EQ((std::vector<std::string>{"Load", "FormClosing", "FormClosed"}), events);
  UseResponder();
  bool visible_inside = false;
  responder->QueueDialog([&](hst::Form& f) { visible_inside = f.Visible() && f.Modal(); },
                         hst::DialogResult::OK);
  EXPECT_EQ(hst::DialogResult::OK, dialog->ShowDialog(main));
  EXPECT_TRUE(visible_inside);
  EXPECT_EQ(hst::DialogResult::OK, dialog->GetDialogResult());
  // A result the form got meanwhile wins.
  responder->QueueDialog([](hst::Form& f) { f.SetDialogResult(hst::DialogResult::Yes); },
                         hst::DialogResult::OK);
  EXPECT_EQ(hst::DialogResult::Yes, dialog->ShowDialog());
  ASSERT_EQ(2u, responder->Calls().size());
  EXPECT_EQ("dialog", responder->Calls()[0].form_name);
  // Load comes once, at the first showing.
  EXPECT_EQ(1, static_cast<int>(std::count(events.begin(), events.end(), "Load")));
  dialog->Show();
  EXPECT_THROW(dialog->ShowDialog(), hst::Exception);
}

}  // namespace
}  // namespace test
}  // namespace tavix

// The focus: each form's active control, Select while a form loads, the focus moved by clicks and Tab,
// and Enter, Leave, GotFocus and LostFocus in the runtime's order.
#include <functional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "hst/Button.h"
#include "hst/ComboBox.h"
#include "hst/Exception.h"
#include "hst/ScrollBar.h"
#include "hst/TextBox.h"

namespace tavix {
namespace test {
namespace {

// A form "form" holding a panel "panel" with the text boxes "a" and "b", a label "label", a vertical
// scroll bar "bar" and a button "c", in that order; every focus event is logged as "Event:name".
class FocusTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = Make(hst::Form::New(), "form");
    panel = Make(hst::Panel::New(), "panel");
    a = Make(hst::TextBox::New(), "a");
    b = Make(hst::TextBox::New(), "b");
    label = Make(hst::Label::New(), "label");
    bar = Make(hst::ScrollBar::New(hst::ScrollOrientation::VerticalScroll), "bar");
    c = Make(hst::Button::New(), "c");
    form->AddControl(panel);
    panel->AddControl(a);
    panel->AddControl(b);
    form->AddControl(label);
    form->AddControl(bar);
    form->AddControl(c);
  }

  template <class T>
  boost::shared_ptr<T> Make(const boost::shared_ptr<T>& control, const std::string& name) {
    control->SetName(name);
    Log(*control);
    return control;
  }
  void Log(hst::Control& control) {
    const std::string name = control.Name();
    control.Enter.Add([this, name](hst::Component&, hst::EventArgs&) { log.push_back("Enter:" + name); });
    control.Leave.Add([this, name](hst::Component&, hst::EventArgs&) { log.push_back("Leave:" + name); });
    control.GotFocus.Add(
        [this, name](hst::Component&, hst::EventArgs&) { log.push_back("GotFocus:" + name); });
    control.LostFocus.Add(
        [this, name](hst::Component&, hst::EventArgs&) { log.push_back("LostFocus:" + name); });
  }
  // The events logged since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::vector<std::string> log;
  boost::shared_ptr<hst::Form> form;
  boost::shared_ptr<hst::Panel> panel;
  boost::shared_ptr<hst::TextBox> a, b;
  boost::shared_ptr<hst::Label> label;
  boost::shared_ptr<hst::ScrollBar> bar;
  boost::shared_ptr<hst::Button> c;
};

typedef std::vector<std::string> Events;

// While its form loads a control cannot take the focus, but it can be selected: it is the form's active
// control at once and takes the focus when the form is shown.
TEST_F(FocusTest, AControlSelectedWhileItsFormLoadsTakesTheFocusWhenShown) {
  bool focused = true, selected = false;
  form->Load.Add([&](hst::Component&, hst::EventArgs&) {
    focused = b->Focus();
    selected = b->Select();
  });
  EXPECT_FALSE(label->Select());
  EXPECT_FALSE(panel->Select());
  EXPECT_EQ(nullptr, form->ActiveControl());
  form->Show();
  EXPECT_FALSE(focused);
  EXPECT_TRUE(selected);
  EXPECT_EQ((Events{"Enter:panel", "Enter:b", "GotFocus:b"}), Take());
  EXPECT_EQ(b, form->ActiveControl());
  EXPECT_TRUE(b->Focused());

  // Without a selection the first tab stop takes the focus.
  boost::shared_ptr<hst::Form> other = Make(hst::Form::New(), "other");
  boost::shared_ptr<hst::Button> d = Make(hst::Button::New(), "d");
  other->AddControl(Make(hst::Label::New(), "caption"));
  other->AddControl(d);
  other->Show();
  EXPECT_EQ((Events{"Enter:d", "LostFocus:b", "GotFocus:d"}), Take());
  EXPECT_EQ(d, other->ActiveControl());
  EXPECT_EQ(b, form->ActiveControl());
  // Back on the first form its active control takes the focus again, without entering it anew.
  form->Activate();
  EXPECT_EQ((Events{"LostFocus:d", "GotFocus:b"}), Take());
}

// A click gives the focus as the mouse does, Tab and Shift+Tab as the keyboard does, over the tab stops
// in the order they were added; labels, panels and scroll bars are no tab stops, and a Tab reaches no
// KeyDown handler.
TEST_F(FocusTest, ClicksAndTabMoveTheFocusWithLeaveAndEnterInOrder) {
  form->Show();
  EXPECT_EQ((Events{"Enter:panel", "Enter:a", "GotFocus:a"}), Take());
  int key_downs = 0;
  for (const auto& control : {a, b})
    control->KeyDown.Add([&](hst::Component&, hst::KeyEventArgs&) { ++key_downs; });
  c->KeyDown.Add([&](hst::Component&, hst::KeyEventArgs&) { ++key_downs; });

  struct Step {
    const char* what;
    std::function<bool()> input;
    Events events;
  };
  const Step steps[] = {
      {"click c",
       [&] { return hst::Input::Click(*c); },
       {"LostFocus:a", "Leave:a", "Leave:panel", "Enter:c", "GotFocus:c"}},
      {"tab from c wraps round to a",
       [&] { return hst::Input::KeyDown(*c, hst::Keys_Tab); },
       {"Leave:c", "Enter:panel", "Enter:a", "LostFocus:c", "GotFocus:a"}},
      {"tab to b",
       [&] { return hst::Input::KeyDown(*a, hst::Keys_Tab); },
       {"Leave:a", "Enter:b", "LostFocus:a", "GotFocus:b"}},
      {"tab passes the label and the bar",
       [&] { return hst::Input::KeyDown(*b, hst::Keys_Tab); },
       {"Leave:b", "Leave:panel", "Enter:c", "LostFocus:b", "GotFocus:c"}},
      {"shift+tab back",
       [&] { return hst::Input::KeyDown(*c, hst::Keys_Tab | hst::Keys_Shift); },
       {"Leave:c", "Enter:panel", "Enter:b", "LostFocus:c", "GotFocus:b"}},
      {"a click on the label", [&] { return hst::Input::Click(*label); }, {}},
      {"a click on the panel", [&] { return hst::Input::Click(*panel); }, {}},
      {"a right click on a",
       [&] { return hst::Input::Click(*a, hst::MouseButtons::Right, hst::Point(1, 1)); },
       {"LostFocus:b", "Leave:b", "Enter:a", "GotFocus:a"}},
      {"a click on the focused control", [&] { return hst::Input::Click(*a); }, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_TRUE(step.input());
    EXPECT_EQ(step.events, Take());
  }
  EXPECT_EQ(0, key_downs);
  EXPECT_TRUE(a->Focused());
  EXPECT_EQ(a, form->ActiveControl());

  // A disabled control is passed over; Ctrl+Tab is an ordinary key.
  b->SetEnabled(false);
  EXPECT_TRUE(hst::Input::KeyDown(*a, hst::Keys_Tab));
  EXPECT_EQ((Events{"Leave:a", "Leave:panel", "Enter:c", "LostFocus:a", "GotFocus:c"}), Take());
  EXPECT_TRUE(hst::Input::KeyDown(*c, hst::Keys_Tab | hst::Keys_Control));
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(1, key_downs);
}

TEST_F(FocusTest, TheActiveControlIsSetOnlyToASelectableControlOfTheForm) {
  form->Show();
  Take();
  form->SetActiveControl(b);
  EXPECT_EQ((Events{"Leave:a", "Enter:b", "LostFocus:a", "GotFocus:b"}), Take());
  boost::shared_ptr<hst::Form> other = hst::Form::New();
  boost::shared_ptr<hst::Button> elsewhere = hst::Button::New();
  other->AddControl(elsewhere);
  for (const boost::shared_ptr<hst::Control>& refused :
       {boost::shared_ptr<hst::Control>(elsewhere), boost::shared_ptr<hst::Control>(label),
        boost::shared_ptr<hst::Control>(panel), boost::shared_ptr<hst::Control>(form)}) {
    EXPECT_THROW(form->SetActiveControl(refused), hst::Exception) << refused->Name();
  }
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(b, form->ActiveControl());
  // Hiding the active control takes its focus; a control that is gone is no active control.
  b->Hide();
  EXPECT_EQ((Events{"LostFocus:b"}), Take());
  b->Dispose();
  EXPECT_EQ(nullptr, form->ActiveControl());
  form->SetActiveControl(boost::shared_ptr<hst::Control>());
  EXPECT_EQ(nullptr, form->ActiveControl());
}

// A modal dialog holds the focus while it is shown and gives it back to the form that had it.
TEST_F(FocusTest, AModalDialogGivesTheFocusBack) {
  UseResponder();
  form->Show();
  EXPECT_TRUE(c->Focus());
  Take();
  boost::shared_ptr<hst::Form> dialog = Make(hst::Form::New(), "dialog");
  boost::shared_ptr<hst::ComboBox> choice = Make(hst::ComboBox::New(), "choice");
  choice->AddItem("x");
  dialog->AddControl(choice);
  Events inside;
  responder->QueueDialog([&](hst::Form&) { inside = Take(); }, hst::DialogResult::OK);
  EXPECT_EQ(hst::DialogResult::OK, dialog->ShowDialog(form));
  EXPECT_EQ((Events{"Enter:choice", "LostFocus:c", "GotFocus:choice"}), inside);
  EXPECT_EQ((Events{"LostFocus:choice", "GotFocus:c"}), Take());
  EXPECT_TRUE(c->Focused());
  dialog->Dispose();
}

}  // namespace
}  // namespace test
}  // namespace tavix

#include <functional>

#include "HostFixture.h"
#include "hst/Button.h"
#include "hst/Clipboard.h"
#include "hst/ComboBox.h"
#include "hst/Exception.h"
#include "hst/Form.h"
#include "hst/ListView.h"
#include "hst/ScrollBar.h"
#include "hst/TextBox.h"
#include "hst/ToolStrip.h"
#include "tavix/os/Key.h"

namespace tavix {
namespace test {
namespace {

// Logs the events of one form's controls as "name.Event" (with details where they matter).
class Log {
 public:
  std::vector<std::string> lines;
  void Watch(hst::Control& c) {
    const std::string n = c.Name();
    auto plain = [this, n](const char* ev) {
      return [this, n, ev](hst::Component&, hst::EventArgs&) { lines.push_back(n + "." + ev); };
    };
    auto mouse = [this, n](const char* ev) {
      return [this, n, ev](hst::Component&, hst::MouseEventArgs& e) {
        lines.push_back(n + "." + ev + "(" + std::to_string(e.Clicks) + "," + std::to_string(e.X) + "," +
                        std::to_string(e.Y) + "," + std::to_string(e.Delta) + ")");
      };
    };
    c.Click.Add(plain("Click"));
    c.DoubleClick.Add(plain("DoubleClick"));
    c.MouseClick.Add(mouse("MouseClick"));
    c.MouseDoubleClick.Add(mouse("MouseDoubleClick"));
    c.MouseDown.Add(mouse("MouseDown"));
    c.MouseUp.Add(mouse("MouseUp"));
    c.MouseMove.Add(mouse("MouseMove"));
    c.MouseWheel.Add([this, n](hst::Component&, hst::HandledMouseEventArgs& e) {
      lines.push_back(n + ".MouseWheel(" + std::to_string(e.Delta) + ")");
    });
    c.MouseEnter.Add(plain("MouseEnter"));
    c.MouseLeave.Add(plain("MouseLeave"));
    c.KeyDown.Add([this, n](hst::Component&, hst::KeyEventArgs& e) {
      char buf[32];
      std::snprintf(buf, sizeof buf, ".KeyDown(0x%X)", static_cast<unsigned>(e.KeyData));
      lines.push_back(n + buf);
    });
    c.KeyUp.Add(plain("KeyUp"));
    c.KeyPress.Add([this, n](hst::Component&, hst::KeyPressEventArgs& e) {
      lines.push_back(n + ".KeyPress(" + std::to_string(static_cast<unsigned>(e.KeyChar)) + ")");
    });
    c.TextChanged.Add(
        [this, n, &c](hst::Component&, hst::EventArgs&) { lines.push_back(n + ".TextChanged=" + c.Text()); });
    c.DragEnter.Add([this, n](hst::Component&, hst::DragEventArgs& e) {
      lines.push_back(n + ".DragEnter(" + e.Data.GetText() + "," + std::to_string(e.X) + "," +
                      std::to_string(e.Y) + ")");
      e.Effect = hst::DragDropEffects_Copy;
    });
    c.DragOver.Add([this, n](hst::Component&, hst::DragEventArgs& e) {
      lines.push_back(n + ".DragOver(" + std::to_string(e.X) + "," + std::to_string(e.Y) + ")");
    });
    c.DragDrop.Add([this, n](hst::Component&, hst::DragEventArgs& e) {
      lines.push_back(n + ".DragDrop(" + e.Data.GetText() + ")");
    });
    c.DragLeave.Add(plain("DragLeave"));
  }
};

class InputTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    log.lines.clear();
    form = hst::Form::New();
    form->SetName("form");
    form->SetLocation(hst::Point(100, 200));
    form->SetSize(hst::Size(400, 300));
    form->SetKeyPreview(true);
    a = hst::Panel::New();
    a->SetName("a");
    a->SetBounds(hst::Rectangle(10, 20, 100, 100));
    a->SetAllowDrop(true);
    b = hst::Panel::New();
    b->SetName("b");
    b->SetBounds(hst::Rectangle(200, 20, 100, 100));
    b->SetAllowDrop(true);
    text = hst::TextBox::New();
    text->SetName("text");
    list = hst::ListView::New();
    list->SetName("list");
    list->AddItem("Bit Output", 0);
    for (const auto& c : std::vector<boost::shared_ptr<hst::Control>>{a, b, text, list})
      form->AddControl(c);
    form->Show();
    for (hst::Control* c : {static_cast<hst::Control*>(form.get()), static_cast<hst::Control*>(a.get()),
                            static_cast<hst::Control*>(b.get()), static_cast<hst::Control*>(text.get())})
      log.Watch(*c);
  }

 public:
  boost::shared_ptr<hst::Form> form;
  boost::shared_ptr<hst::Panel> a, b;
  boost::shared_ptr<hst::TextBox> text;
  boost::shared_ptr<hst::ListView> list;
  Log log;
};

TEST_F(InputTest, EventOrders) {
  const hst::MouseButtons L = hst::MouseButtons::Left;
  struct Case {
    const char* name;
    std::function<void(InputTest&)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"pointer enters, moves, leaves",
       [](InputTest& t) {
         hst::Input::MouseMove(*t.a, hst::Point(1, 2));
         hst::Input::MouseMove(*t.a, hst::Point(3, 4));
         hst::Input::MouseMove(*t.b, hst::Point(5, 6));
       },
       {"a.MouseEnter", "a.MouseMove(0,1,2,0)", "a.MouseMove(0,3,4,0)", "a.MouseLeave", "b.MouseEnter",
        "b.MouseMove(0,5,6,0)"}},
      {"click",
       [L](InputTest& t) { hst::Input::Click(*t.a, L, hst::Point(7, 8)); },
       {"a.MouseDown(1,7,8,0)", "a.Click", "a.MouseClick(1,7,8,0)", "a.MouseUp(1,7,8,0)"}},
      {"button up on another control: no click",
       [L](InputTest& t) {
         hst::Input::MouseDown(*t.a, L, hst::Point(1, 1));
         hst::Input::MouseUp(*t.b, L, hst::Point(2, 2));
       },
       {"a.MouseDown(1,1,1,0)", "b.MouseUp(1,2,2,0)"}},
      {"double click",
       [L](InputTest& t) { hst::Input::DoubleClick(*t.a, L, hst::Point(4, 5)); },
       {"a.MouseDown(1,4,5,0)", "a.Click", "a.MouseClick(1,4,5,0)", "a.MouseUp(1,4,5,0)",
        "a.MouseDown(2,4,5,0)", "a.DoubleClick", "a.MouseDoubleClick(2,4,5,0)", "a.MouseUp(1,4,5,0)"}},
      {"wheel reaches the control, then its form",
       [](InputTest& t) { hst::Input::MouseWheel(*t.a, hst::Point(1, 1), -120); },
       {"a.MouseWheel(-120)", "form.MouseWheel(-120)"}},
      {"key: the form previews it",
       [](InputTest& t) { hst::Input::KeyDown(*t.a, hst::Keys_S | hst::Keys_Control); },
       {"form.KeyDown(0x20053)", "a.KeyDown(0x20053)", "form.KeyUp", "a.KeyUp"}},
      {"typing, Backspace, Ctrl+C and Ctrl+V",
       [](InputTest& t) {
         hst::Clipboard::SetText("Z");
         hst::Input::Type(*t.text, "ab");
         hst::Input::TypeChar(*t.text, 8);
         hst::Input::TypeChar(*t.text, 3);
         hst::Input::TypeChar(*t.text, 22);
       },
       {"form.KeyPress(97)", "text.KeyPress(97)", "text.TextChanged=a", "form.KeyPress(98)",
        "text.KeyPress(98)", "text.TextChanged=ab", "form.KeyPress(8)", "text.KeyPress(8)",
        "text.TextChanged=a", "form.KeyPress(3)", "text.KeyPress(3)", "form.KeyPress(22)",
        "text.KeyPress(22)", "text.TextChanged=aa"}},
      {"a handled key press changes nothing",
       [](InputTest& t) {
         t.text->KeyPress.Add(
             [](hst::Component&, hst::KeyPressEventArgs& e) { e.Handled = e.KeyChar == ':'; });
         hst::Input::Type(*t.text, "a:");
       },
       {"form.KeyPress(97)", "text.KeyPress(97)", "text.TextChanged=a", "form.KeyPress(58)",
        "text.KeyPress(58)"}},
      {"text set to itself raises nothing", [](InputTest& t) { t.text->SetText(t.text->Text()); }, {}},
      {"disabled control refuses input",
       [L](InputTest& t) {
         t.a->SetEnabled(false);
         EXPECT_FALSE(hst::Input::Click(*t.a, L, hst::Point(1, 1)));
         EXPECT_FALSE(hst::Input::MouseMove(*t.a, hst::Point(1, 1)));
         EXPECT_FALSE(hst::Input::KeyDown(*t.a, hst::Keys_Delete));
       },
       {}},
      {"hidden control refuses input",
       [](InputTest& t) {
         t.text->Hide();
         EXPECT_FALSE(hst::Input::Type(*t.text, "x"));
       },
       {}},
      {"drag a part-list item over two panels and drop",
       [](InputTest& t) {
         ASSERT_TRUE(hst::Input::BeginDrag(*t.list, 0));
         hst::Input::DragTo(*t.a, hst::Point(1, 2));
         hst::Input::DragTo(*t.a, hst::Point(3, 4));
         hst::Input::DragTo(*t.b, hst::Point(5, 6));
         hst::Input::Drop();
       },
       {"a.DragEnter(Bit Output,111,222)", "a.DragOver(111,222)", "a.DragOver(113,224)", "a.DragLeave",
        "b.DragEnter(Bit Output,305,226)", "b.DragOver(305,226)", "b.DragDrop(Bit Output)"}},
      {"drag, then leave",
       [](InputTest& t) {
         hst::Input::BeginDrag(*t.list, 0);
         hst::Input::DragTo(*t.a, hst::Point(0, 0));
         hst::Input::CancelDrag();
         EXPECT_FALSE(hst::Input::Drop());
       },
       {"a.DragEnter(Bit Output,110,220)", "a.DragOver(110,220)", "a.DragLeave"}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.act(*this);
    EXPECT_EQ(c.expected, log.lines) << c.name;
    TearDown();
  }
}

TEST_F(InputTest, ModifiersAndButtonsAreInTheKeyStateTable) {
  bool ctrl_in_key = false;
  bool button_down = false;
  a->KeyDown.Add([&](hst::Component&, hst::KeyEventArgs&) {
    ctrl_in_key = (hst::Control::ModifierKeys() & hst::Keys_Control) != 0;
  });
  a->MouseDown.Add([&](hst::Component&, hst::MouseEventArgs&) {
    button_down = tavix::os::GetKeyState(tavix::os::VK_LBUTTON) < 0;
  });
  hst::Input::KeyDown(*a, hst::Keys_C | hst::Keys_Control);
  EXPECT_TRUE(ctrl_in_key);
  EXPECT_EQ(0u, hst::Control::ModifierKeys());
  hst::Input::SetModifiers(hst::Keys_Shift);
  EXPECT_EQ(static_cast<std::uint32_t>(hst::Keys_Shift), hst::Control::ModifierKeys());
  hst::Input::Click(*a, hst::MouseButtons::Left, hst::Point(1, 1));
  EXPECT_TRUE(button_down);
  EXPECT_FALSE(tavix::os::GetKeyState(tavix::os::VK_LBUTTON) < 0);
  // The pointer position follows the input, in screen coordinates.
  EXPECT_EQ(hst::Point(111, 221), hst::Control::MousePosition());
}

TEST_F(InputTest, ChoosingItemsAndScrolling) {
  boost::shared_ptr<hst::ComboBox> combo = hst::ComboBox::New();
  boost::shared_ptr<hst::ListBox> box = hst::ListBox::New();
  boost::shared_ptr<hst::ScrollBar> bar = hst::ScrollBar::New(hst::ScrollOrientation::VerticalScroll);
  form->AddControl(combo);
  form->AddControl(box);
  form->AddControl(bar);
  combo->SetItems({"x", "y"});
  box->SetSelectionMode(hst::SelectionMode::MultiExtended);
  for (const char* s : {"p", "q", "r"})
    box->AddItem(s);
  std::vector<std::string> events;
  combo->SelectedIndexChanged.Add(
      [&](hst::Component&, hst::EventArgs&) { events.push_back("combo " + combo->Text()); });
  box->SelectedIndexChanged.Add([&](hst::Component&, hst::EventArgs&) {
    events.push_back("box " + std::to_string(box->SelectedIndices().size()));
  });
  bar->ValueChanged.Add(
      [&](hst::Component&, hst::EventArgs&) { events.push_back("value " + std::to_string(bar->Value())); });
  bar->Scroll.Add([&](hst::Component&, hst::ScrollEventArgs& e) {
    events.push_back("scroll " + std::to_string(e.OldValue) + "->" + std::to_string(e.NewValue) + " at " +
                     std::to_string(bar->Value()));
  });
  EXPECT_TRUE(hst::Input::Choose(*combo, 1));
  EXPECT_TRUE(hst::Input::Choose(*combo, 1));  // the same item: nothing
  EXPECT_FALSE(hst::Input::Choose(*combo, 2));
  EXPECT_TRUE(hst::Input::ChooseMany(*box, {0, 2}));
  EXPECT_TRUE(hst::Input::ChooseMany(*box, {0, 2}));
  EXPECT_TRUE(hst::Input::Scroll(*bar, 30));
  // A user scroll reaches Maximum - LargeChange + 1 at most; one that changes nothing raises nothing.
  EXPECT_TRUE(hst::Input::Scroll(*bar, 500));
  EXPECT_TRUE(hst::Input::Scroll(*bar, 91));
  const std::vector<std::string> expected = {
      "combo y", "box 1", "box 2", "value 30", "scroll 0->30 at 30", "value 91", "scroll 30->91 at 91"};
  EXPECT_EQ(expected, events);
  EXPECT_EQ((std::vector<std::string>{"p", "r"}), box->SelectedItems());
}

TEST_F(InputTest, MenuAndToolItemsRefuseClicksWhileThemselvesOrTheirMenuAreOff) {
  boost::shared_ptr<hst::ToolStrip> strip = hst::ToolStrip::New();
  boost::shared_ptr<hst::ToolStripItem> menu = strip->Items().Add("Menu");
  boost::shared_ptr<hst::ToolStripItem> item = menu->DropDownItems().Add("Item");
  int clicks = 0;
  item->Click.Add([&](hst::Component&, hst::EventArgs&) { ++clicks; });
  EXPECT_TRUE(hst::Input::Click(*item));
  item->SetEnabled(false);
  EXPECT_FALSE(hst::Input::Click(*item));
  item->PerformClick();
  item->SetEnabled(true);
  menu->SetVisible(false);
  EXPECT_FALSE(hst::Input::Click(*item));
  menu->SetVisible(true);
  strip->SetEnabled(false);
  EXPECT_FALSE(hst::Input::Click(*item));
  EXPECT_EQ(1, clicks);
  // "-" makes a separator, which cannot be clicked.
  boost::shared_ptr<hst::ToolStripItem> sep = strip->Items().Add("-");
  EXPECT_TRUE(sep->IsSeparator());
  strip->SetEnabled(true);
  EXPECT_FALSE(hst::Input::Click(*sep));
}

TEST_F(InputTest, AnExceptionLeavingAHandlerReachesTheResponderAndTheCallReturns) {
  UseResponder();
  a->Click.Add([](hst::Component&, hst::EventArgs&) { throw hst::Exception("runtime failure"); });
  b->Click.Add([](hst::Component&, hst::EventArgs&) { throw std::runtime_error("standard failure"); });
  text->KeyPress.Add([](hst::Component&, hst::KeyPressEventArgs&) { throw 7; });
  EXPECT_TRUE(hst::Input::Click(*a));
  EXPECT_TRUE(hst::Input::Click(*b));
  EXPECT_TRUE(hst::Input::Type(*text, "x"));
  ASSERT_EQ(3u, responder->Calls().size());
  EXPECT_EQ("error", responder->Calls()[0].kind);
  EXPECT_EQ("runtime failure", responder->Calls()[0].error);
  EXPECT_EQ("standard failure", responder->Calls()[1].error);
  EXPECT_EQ("error", responder->Calls()[2].kind);
  EXPECT_EQ("", text->Text());
  // The button went up again although the handler threw.
  EXPECT_FALSE(tavix::os::GetKeyState(tavix::os::VK_LBUTTON) < 0);
}

}  // namespace
}  // namespace test
}  // namespace tavix

#include "HostFixture.h"
#include "hst/Button.h"
#include "hst/MainForm.h"
#include "hst/Responder.h"

namespace tavix {
namespace test {
namespace {

using ResponderTest = HostTest;

TEST_F(ResponderTest, TheResponderGetsEveryParameterOfABox) {
  UseResponder();
  responder->Queue(hst::DialogResult::No);
  boost::shared_ptr<hst::Form> owner = hst::Form::New();
  EXPECT_EQ(hst::DialogResult::No,
            hst::MessageBox::Show(*owner, "Save changes?", "Editor", hst::MessageBoxButtons::YesNoCancel,
                                  hst::MessageBoxIcon::Warning, hst::MessageBoxDefaultButton::Button3));
  ASSERT_EQ(1u, responder->Calls().size());
  const hst::MessageBoxRequest& r = responder->Calls()[0].box;
  EXPECT_EQ("box", responder->Calls()[0].kind);
  EXPECT_EQ("Save changes?", r.Text);
  EXPECT_EQ("Editor", r.Caption);
  EXPECT_EQ(hst::MessageBoxButtons::YesNoCancel, r.Buttons);
  EXPECT_EQ(hst::MessageBoxIcon::Warning, r.Icon);
  EXPECT_EQ(hst::MessageBoxDefaultButton::Button3, r.DefaultButton);
  EXPECT_EQ(owner->Handle(), r.Owner);
}

TEST_F(ResponderTest, WithoutOneEveryCallHasItsDefault) {
  struct Case {
    hst::MessageBoxButtons buttons;
    hst::MessageBoxDefaultButton def;
    hst::DialogResult expected;
  };
  using B = hst::MessageBoxButtons;
  using D = hst::MessageBoxDefaultButton;
  using R = hst::DialogResult;
  const Case cases[] = {
      // clang-format off
      {B::OK, D::Button1, R::OK},           {B::OK, D::Button2, R::OK},
      {B::OKCancel, D::Button2, R::Cancel}, {B::YesNo, D::Button1, R::Yes},
      {B::YesNo, D::Button2, R::No},        {B::YesNo, D::Button3, R::Yes},
      {B::YesNoCancel, D::Button1, R::Yes}, {B::YesNoCancel, D::Button3, R::Cancel},
      {B::AbortRetryIgnore, D::Button2, R::Retry}, {B::RetryCancel, D::Button1, R::Retry},
      // clang-format on
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, hst::MessageBox::Show("t", "c", c.buttons, hst::MessageBoxIcon::Error, c.def));
  boost::shared_ptr<hst::Form> dialog = hst::Form::New();
  EXPECT_EQ(R::Cancel, dialog->ShowDialog());
  EXPECT_EQ(R::Cancel, hst::ColorDialog::New()->ShowDialog());
  EXPECT_EQ(R::Cancel, hst::FileDialog::New(false)->ShowDialog());
  // A context menu without a responder chooses nothing.
  boost::shared_ptr<hst::MainForm> main = hst::MainForm::New();
  int clicks = 0;
  main->context_menu->Items().Add("Paste")->Click.Add([&](hst::Component&, hst::EventArgs&) { ++clicks; });
  main->context_menu->Show(main, hst::Point(3, 4));
  EXPECT_EQ(0, clicks);
}

TEST_F(ResponderTest, ContextMenusAndDialogsAreAnsweredThroughTheirOwnControls) {
  UseResponder();
  boost::shared_ptr<hst::MainForm> main = hst::MainForm::New();
  main->Show();
  std::vector<std::string> clicked;
  main->context_menu->Items().Add("Cut");
  main->context_menu->Items().Add("-");
  boost::shared_ptr<hst::ToolStripItem> jump = main->context_menu->Items().Add("Jump");
  jump->DropDownItems().Add("caller")->Click.Add([&](hst::Component& s, hst::EventArgs&) {
    clicked.push_back(static_cast<hst::ToolStripItem&>(s).Text());
  });
  responder->QueueMenu([](hst::ContextMenuStrip& menu) {
    ASSERT_EQ(3, menu.Items().Count());
    EXPECT_TRUE(menu.Items()[1]->IsSeparator());
    hst::Input::Click(*menu.Items()[2]->DropDownItems()[0]);
  });
  main->context_menu->Show(main->GetMdiClient(), hst::Point(7, 9));
  EXPECT_EQ((std::vector<std::string>{"caller"}), clicked);
  ASSERT_EQ(1u, responder->Calls().size());
  EXPECT_EQ("context_menu", responder->Calls()[0].menu_name);
  EXPECT_EQ(main->GetMdiClient()->Handle(), responder->Calls()[0].control_handle);
  EXPECT_EQ(hst::Point(7, 9), responder->Calls()[0].point);

  // A dialog's OK button gives its result; a Click handler may take it back, keeping the dialog open.
  boost::shared_ptr<hst::Form> dialog = hst::Form::New();
  dialog->SetName("dialog");
  boost::shared_ptr<hst::Button> ok = hst::Button::New();
  ok->SetDialogResult(hst::DialogResult::OK);
  dialog->AddControl(ok);
  bool refuse = true;
  ok->Click.Add([&](hst::Component&, hst::EventArgs&) {
    if (refuse)
      dialog->SetDialogResult(hst::DialogResult::None);
  });
  responder->QueueDialog(
      [&](hst::Form& f) {
        hst::Input::Click(*ok);
        EXPECT_EQ(hst::DialogResult::None, f.GetDialogResult());
        refuse = false;
        hst::Input::Click(*ok);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, dialog->ShowDialog(main));
  EXPECT_EQ(0u, responder->Pending());
}

}  // namespace
}  // namespace test
}  // namespace tavix

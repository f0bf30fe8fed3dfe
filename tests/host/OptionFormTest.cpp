#include "HostFixture.h"
#include "hst/Exception.h"
#include "hst/OptionForm.h"

namespace tavix {
namespace test {
namespace {

using OptionFormTest = HostTest;

TEST_F(OptionFormTest, ThePropertyFormGivesOkOnlyThroughAnEnabledButton) {
  UseResponder();
  boost::shared_ptr<hst::Form> owner = hst::Form::New();
  owner->Show();
  boost::shared_ptr<hst::PropertyForm> form = hst::PropertyForm::New();
  EXPECT_EQ(2, form->dataGridView1->ColumnCount());
  // A disabled OK button gives nothing; the responder stops, which is Cancel.
  form->button1->SetEnabled(false);
  responder->QueueDialog([&](hst::Form&) { EXPECT_FALSE(hst::Input::Click(*form->button1)); },
                         hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::Cancel, form->ShowDialog(owner));
  // Enabled, its click is the result; the form was the owner's.
  form->button1->SetEnabled(true);
  responder->QueueDialog(
      [&](hst::Form& f) {
        EXPECT_EQ(form.get(), &f);
        EXPECT_TRUE(f.Modal());
        EXPECT_TRUE(hst::Input::Click(*form->button1));
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, form->ShowDialog(owner));
  EXPECT_EQ(owner, form->Owner());
  EXPECT_FALSE(form->IsDisposed());
  EXPECT_FALSE(form->Visible());
  form->Dispose();
}

TEST_F(OptionFormTest, TheVersionFormShowsItsLabelModally) {
  UseResponder();
  boost::shared_ptr<hst::VersionForm> form = hst::VersionForm::New();
  form->label1->SetText(form->label1->Text() + " 1.2.3");
  std::string shown;
  responder->QueueDialog(
      [&](hst::Form&) {
        shown = form->label1->Text();
        hst::Input::Click(*form->button1);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, form->ShowDialog(hst::Form::New()));
  EXPECT_EQ("Version 1.2.3", shown);
}

struct Groups {
  std::vector<std::string> names = {"default", "io", "axis"};
  std::vector<std::string> parts = {"", "out", "in", "jog"};
  std::vector<std::vector<int>> groups = {{3}, {1, 2}, {}};
  std::vector<hst::Color> part = {hst::Color::FromArgb(255, 1, 1, 1), hst::Color::FromArgb(255, 2, 2, 2),
                                  hst::Color::FromArgb(255, 3, 3, 3)};
  std::vector<hst::Color> back = {hst::Color::White(), hst::Color::Gray(), hst::Color::Black()};
  std::vector<hst::Color> text = {hst::Color::Black(), hst::Color::Black(), hst::Color::White()};
};

TEST_F(OptionFormTest, TheColourControlReadsBackWhatItWasGivenAndWhatTheUserMoved) {
  boost::shared_ptr<hst::OptionForm> form = hst::OptionForm::New();
  ASSERT_EQ(5u, form->panel1->Controls().size());
  boost::shared_ptr<hst::OptionEnvPartsColorControl> c = form->parts_color_control;
  Groups g;
  c->SetData(3, g.names, g.parts, g.groups, g.part, g.back, g.text);
  EXPECT_EQ(g.names, c->m_group_name);
  EXPECT_EQ(g.parts, c->m_part_name);
  EXPECT_EQ(g.groups, c->m_part_group);
  EXPECT_EQ(g.part, c->m_part_color);
  EXPECT_EQ(g.back, c->m_back_color);
  EXPECT_EQ(g.text, c->m_text_color);
  form->Show();
  // Part type 2 moves from "io" to "axis", type 3 to "io"; the groups stay three.
  EXPECT_TRUE(c->UserMovePart(2, 2));
  EXPECT_TRUE(c->UserMovePart(3, 1));
  EXPECT_EQ(std::vector<std::vector<int>>({{}, {1, 3}, {2}}), c->m_part_group);
  EXPECT_FALSE(c->UserMovePart(9, 1));
  EXPECT_FALSE(c->UserMovePart(1, 3));
  EXPECT_TRUE(c->UserRecolor(2, hst::OptionEnvPartsColorControl::ColorKind::Back,
                             hst::Color::FromArgb(255, 9, 8, 7)));
  EXPECT_EQ(hst::Color::FromArgb(255, 9, 8, 7), c->m_back_color[2]);
  EXPECT_EQ(hst::Color::White(), c->m_text_color[2]);
  EXPECT_FALSE(c->UserRecolor(3, hst::OptionEnvPartsColorControl::ColorKind::Part, hst::Color::White()));
  EXPECT_EQ(3, c->GroupCount());
  // A count that does not match changes nothing.
  Groups bad;
  bad.back.pop_back();
  EXPECT_THROW(c->SetData(3, bad.names, bad.parts, bad.groups, bad.part, bad.back, bad.text), hst::Exception);
  EXPECT_EQ(hst::Color::FromArgb(255, 9, 8, 7), c->m_back_color[2]);
  form->Dispose();
}

TEST_F(OptionFormTest, TheOtherOptionControlsKeepTheirTextsThroughAModalRoundTrip) {
  UseResponder();
  boost::shared_ptr<hst::OptionForm> form = hst::OptionForm::New();
  form->general_control->textBox_config_directory->SetText("/cfg");
  form->general_control->textBox_project_directory->SetText("/prj");
  form->general_control->textBox_debugger_name->SetText("dbg");
  form->view_control->textBoxEx_grid_pitch->SetText("10");
  form->parts_property_control->textBoxEx_width->SetText("64");
  form->navigation_control->checkBox1->SetChecked(true);
  responder->QueueDialog(
      [&](hst::Form&) {
        // The general texts are for reading only.
        hst::Input::Type(*form->general_control->textBox_debugger_name, "x");
        hst::Input::Type(*form->view_control->textBoxEx_grid_pitch, "5");
        hst::Input::Type(*form->parts_property_control->textBoxEx_height, "32");
        hst::Input::Type(*form->parts_property_control->textBoxEx_font_size, "9");
        hst::Input::Click(*form->navigation_control->checkBox2);
        hst::Input::Click(*form->button1);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, form->ShowDialog(hst::Form::New()));
  EXPECT_EQ("dbg", form->general_control->textBox_debugger_name->Text());
  EXPECT_EQ("105", form->view_control->textBoxEx_grid_pitch->Text());
  EXPECT_EQ("64", form->parts_property_control->textBoxEx_width->Text());
  EXPECT_EQ("32", form->parts_property_control->textBoxEx_height->Text());
  EXPECT_EQ("9", form->parts_property_control->textBoxEx_font_size->Text());
  EXPECT_TRUE(form->navigation_control->checkBox1->Checked());
  EXPECT_TRUE(form->navigation_control->checkBox2->Checked());
  responder->QueueDialog([&](hst::Form&) { hst::Input::Click(*form->button2); }, hst::DialogResult::OK);
  EXPECT_EQ(hst::DialogResult::Cancel, form->ShowDialog(hst::Form::New()));
  form->Dispose();
}

}  // namespace
}  // namespace test
}  // namespace tavix

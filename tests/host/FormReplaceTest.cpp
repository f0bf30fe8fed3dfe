#include "HostFixture.h"
#include "hst/FormReplace.h"

namespace tavix {
namespace test {
namespace {

using FormReplaceTest = HostTest;

TEST_F(FormReplaceTest, RowsAndTickedProgramsComeBackAsTheUserEnteredThem) {
  boost::shared_ptr<hst::Form> main = hst::Form::New();
  main->Show();
  boost::shared_ptr<hst::FormReplace> form = hst::FormReplace::New();
  form->m_UMName = {"[1]a"};
  form->m_USMName = {"[1]s"};
  form->SetData({"n1", "n2"}, {"sub"}, {"emg"});
  EXPECT_EQ(form, form->button_replace->Parent());
  int clicks = 0;
  form->button_replace->Click.Add([&](hst::Component& sender, hst::EventArgs&) {
    ++clicks;
    EXPECT_EQ(form, static_cast<hst::Control&>(sender).Parent());
  });
  form->Show(main);
  EXPECT_EQ(main, form->Owner());
  EXPECT_FALSE(form->Check(1));  // nothing ticked
  ASSERT_TRUE(hst::Input::Click(*form->button_add_row));
  ASSERT_TRUE(hst::Input::Click(*form->button_add_row));
  const std::vector<std::vector<std::string>> rows = {{"UM", "um12", "um12", "\"x\""},
                                                      {"TP", "k1", "k2", "v"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      ASSERT_TRUE(hst::Input::EditCell(*form->dataGridView1, r, c, rows[r][c]));
  // Names and kinds are not the user's to edit.
  EXPECT_FALSE(hst::Input::EditCell(*form->dataGridView2, 0, 1, "other"));
  ASSERT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, 3, 0));
  ASSERT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, 1, 0));
  ASSERT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, 2, 0));
  ASSERT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, 2, 0));
  EXPECT_TRUE(form->Check(1));
  EXPECT_TRUE(form->Check(0));

  std::vector<std::string> section = {"stale"}, key, new_key, new_value, targets = {"stale"};
  form->GetDiffData(section, key, new_key, new_value);
  EXPECT_EQ(std::vector<std::string>({"UM", "TP"}), section);
  EXPECT_EQ(std::vector<std::string>({"um12", "k1"}), key);
  EXPECT_EQ(std::vector<std::string>({"um12", "k2"}), new_key);
  EXPECT_EQ(std::vector<std::string>({"\"x\"", "v"}), new_value);
  form->GetTargetProgram(targets);
  EXPECT_EQ(std::vector<std::string>({"n2", "emg"}), targets);
  ASSERT_TRUE(hst::Input::Click(*form->button_replace));
  EXPECT_EQ(1, clicks);

  // A row with a missing text fails the check.
  ASSERT_TRUE(hst::Input::Click(*form->button_add_row));
  for (int c = 0; c < 3; ++c)
    hst::Input::EditCell(*form->dataGridView1, 2, c, "t");
  EXPECT_FALSE(form->Check(1));
  // Reused while open; the user's closing disposes it.
  form->Activate();
  EXPECT_EQ(form, hst::Form::ActiveForm());
  hst::Input::Close(*form);
  EXPECT_TRUE(form->IsDisposed());
}

}  // namespace
}  // namespace test
}  // namespace tavix

// Replacing input names across the programs chosen in the host's replace form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MergeInputDetail.h"
#include "front/InputProgramsFixture.h"
#include "gui/MergeInput.h"
#include "hst/FormReplace.h"
#include "tavix/base/Exception.h"

namespace {

using tavix::test::Files;
using tavix::test::InputProgramsFixture;
using tavix::test::ReadText;
using tavix::test::WriteText;
typedef tavix::apl::IniValue Entry;

const char kConfirm[] =
    "\xE7\xBD\xAE\xE6\x8F\x9B\xE3\x82\x92\xE5\xAE\x9F\xE8\xA1\x8C\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x80"
    "\x82"
    "\n\n \xE6\xB3\xA8\xE6\x84\x8F\xEF\xBC\x9A\n"
    "  "
    "\xE7\xBD\xAE\xE6\x8F\x9B\xE3\x82\x92\xE5\xAE\x9F\xE8\xA1\x8C\xE3\x81\x99\xE3\x82\x8B\xE3\x81\xA8\xE5\x85"
    "\x83"
    "\xE3\x81\xAB\xE6\x88\xBB\xE3\x81\x99\xE3\x81\x93\xE3\x81\xA8\xE3\x81\x8C\xE3\x81\xA7\xE3\x81\x8D\xE3\x81"
    "\xBE"
    "\xE3\x81\x9B\xE3\x82\x93\xE3\x80\x82\n"
    "  "
    "\xE7\xBD\xAE\xE6\x8F\x9B\xE5\xBE\x8C\xE3\x80\x81\xE7\xB7\xA8\xE9\x9B\x86\xE4\xB8\xAD\xE3\x81\xAE\xE3\x83"
    "\x97"
    "\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0\xE3\x81\xAF\xE5\x85\xA8\xE3\x81\xA6\xE4\xBF\x9D\xE5\xAD"
    "\x98"
    "\xE3\x81\x95\xE3\x82\x8C\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82";
const char kConfirmCaption[] = "\xE7\xBD\xAE\xE6\x8F\x9B\xE7\xA2\xBA\xE8\xAA\x8D";
const char kDone[] =
    "\xE7\xBD\xAE\xE6\x8F\x9B\xE5\xAE\x8C\xE4\xBA\x86\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F\xE3\x80"
    "\x82";
const char kDoneCaption[] = "\xE7\xBD\xAE\xE6\x8F\x9B\xE5\xAE\x8C\xE4\xBA\x86";

TEST(ReplaceUnitCount, TheFirstUnitNumEntryReadAsAWholeNumberElseOne) {
  struct Case {
    std::vector<Entry> units;
    int count;
  };
  const Entry name{"UNIT", "unit1Name", "Main"};
  const Case cases[] = {
      {{}, 1},
      {{name}, 1},
      {{name, {"UNIT", "unitNum", "3"}}, 3},
      {{{"UNIT", "unitNum", "4"}, {"UNIT", "unitNum", "5"}}, 4},
      {{{"UNIT", "unitNum", "-2"}}, -2},
      {{{"UNIT", "unitNum", "2147483647"}}, 2147483647},
      {{{"UNIT", "unitNum", "2147483648"}}, 1},
      {{{"UNIT", "unitNum", "x"}}, 1},
      {{{"UNIT", "unitNum", " 3"}}, 1},
      {{{"UNIT", "unitNum", "3.0"}}, 1},
      {{{"UNIT", "unitNum", ""}}, 1},
      {{{"UNIT", "unitNum", "x"}, {"UNIT", "unitNum", "6"}}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.count, gui::replace__::UnitCount(c.units)) << c.units.size();
}

TEST(ReplaceRecords, EachRowGivesOneRecordAndListsOfDifferentLengthsNone) {
  const gui::mergeinput__::EditInputArgs args =
      gui::replace__::BuildRecords({"UM", "IO_1_1"}, {"um00001Name", "out_bit00Name"},
                                   {"um00001Name", "out_bit02Name"}, {"Counter", "Lamp"});
  ASSERT_EQ(2u, args.size());
  EXPECT_EQ("UM", args[0].m_section);
  EXPECT_EQ("um00001Name", args[0].m_key);
  EXPECT_EQ("um00001Name", args[0].m_new_key);
  EXPECT_EQ("Counter", args[0].m_old_value);
  EXPECT_EQ("Counter", args[0].m_new_value);
  EXPECT_EQ("out_bit02Name", args[1].m_new_key);
  EXPECT_EQ("Lamp", args[1].m_old_value);
  for (int shorter = 0; shorter < 4; ++shorter) {
    std::vector<std::vector<std::string> > lists(4, std::vector<std::string>{"a", "b"});
    lists[shorter].pop_back();
    EXPECT_THROW(gui::replace__::BuildRecords(lists[0], lists[1], lists[2], lists[3]), tavix::base::Exception)
        << shorter;
  }
}

class ReplaceTest : public InputProgramsFixture {
 protected:
  ~ReplaceTest() override {
    for (const boost::shared_ptr<hst::Form>& open : hst::Form::OpenForms())
      if (boost::dynamic_pointer_cast<hst::FormReplace>(open))
        open->Dispose();
  }

  // Programs main (open, with an unsaved edit), sub and other, each with a bit output of out_bit00Name.
  void Project() {
    StartEditor();
    m_open = Program("main", hst::TaskConfigForm::COMBOTT_NORMAL, {BitOutput("out_bit00Name", "Lamp")}, true);
    Program("sub", hst::TaskConfigForm::COMBOTT_SUBROUTINE, {BitOutput("out_bit00Name", "Lamp")}, false);
    Program("other", hst::TaskConfigForm::COMBOTT_NORMAL, {BitOutput("out_bit00Name", "Lamp")}, false);
    AddPart(ViewOf(m_open), BitOutput("out_bit01Name", "Buzzer"), 100, 500);
  }

  // The replace form of the main form, with one row typed and the named programs ticked.
  boost::shared_ptr<hst::FormReplace> Form(const std::vector<std::string>& ticked) {
    EXPECT_TRUE(Command("replace"));
    boost::shared_ptr<hst::FormReplace> form;
    for (const boost::shared_ptr<hst::Form>& open : hst::Form::OpenForms())
      if (boost::shared_ptr<hst::FormReplace> replace = boost::dynamic_pointer_cast<hst::FormReplace>(open))
        form = replace;
    if (!form) {
      ADD_FAILURE() << "no replace form";
      return form;
    }
    hst::Input::Click(*form->button_add_row);
    const char* row[] = {"IO_1_1", "out_bit00Name", "out_bit02Name", "Lamp 2"};
    for (int column = 0; column < 4; ++column)
      EXPECT_TRUE(hst::Input::EditCell(*form->dataGridView1, 0, column, row[column]));
    for (int r = 0; r < form->dataGridView2->RowCount(); ++r)
      for (const std::string& name : ticked)
        if (form->dataGridView2->Cell(r, 1)->FormattedValue() == name) {
          EXPECT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, r, 0));
        }
    return form;
  }

  static std::string Renamed(const std::string& design) {
    return Replaced(Replaced(design, "<m_key>out_bit00Name</m_key>", "<m_key>out_bit02Name</m_key>"),
                    "<m_value>Lamp</m_value>", "<m_value>Lamp 2</m_value>");
  }

  boost::shared_ptr<hst::TaskForm> m_open;
};

TEST_F(ReplaceTest, OkChangesTheListedProgramsSavesTheOpenOnesAndClearsTheHistory) {
  Project();
  const Files before = StoredFiles();
  const boost::shared_ptr<hst::FormReplace> form = Form({"main", "sub"});
  ASSERT_TRUE(form);
  const std::size_t calls = m_responder->Calls().size();
  m_responder->Queue(hst::DialogResult::OK);
  hst::Input::Click(*form->button_replace);

  const std::vector<tavix::test::QueuedResponder::Call>& all = m_responder->Calls();
  ASSERT_EQ(calls + 2, all.size());
  const hst::MessageBoxRequest& confirm = all[calls].box;
  EXPECT_EQ(kConfirm, confirm.Text);
  EXPECT_EQ(kConfirmCaption, confirm.Caption);
  EXPECT_EQ(hst::MessageBoxButtons::OKCancel, confirm.Buttons);
  EXPECT_EQ(hst::MessageBoxIcon::Warning, confirm.Icon);
  EXPECT_EQ(hst::MessageBoxDefaultButton::Button2, confirm.DefaultButton);
  const hst::MessageBoxRequest& done = all[calls + 1].box;
  EXPECT_EQ(kDone, done.Text);
  EXPECT_EQ(kDoneCaption, done.Caption);
  EXPECT_EQ(hst::MessageBoxButtons::OK, done.Buttons);
  EXPECT_EQ(hst::MessageBoxIcon::None, done.Icon);

  // The open program shows the change in both of its bit outputs and was saved with them.
  tavix::apl::Document& document = *ViewOf(m_open)->GetDocument();
  const std::vector<boost::shared_ptr<BitInfo> > bits = InfosOf<BitInfo>(document);
  ASSERT_EQ(2u, bits.size());
  EXPECT_EQ("out_bit02Name", bits[0]->m_bit.m_key);
  EXPECT_EQ("Lamp 2", bits[0]->m_bit.m_value);
  EXPECT_EQ("out_bit01Name", bits[1]->m_bit.m_key);
  EXPECT_EQ(0, Modified(ViewOf(m_open)));
  EXPECT_NE(std::string::npos, ReadFont(ReadText(DesignPath("main"))).find("<m_value>Lamp 2</m_value>"));
  EXPECT_TRUE(BothHeld("main"));
  EXPECT_EQ(Renamed(before.at("sub.design")), ReadFont(ReadText(DesignPath("sub"))));
  EXPECT_EQ(before.at("other.design"), ReadFont(ReadText(DesignPath("other"))));
  EXPECT_EQ(before.at("input.txt"), ReadText(m_project / "input.txt"));
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(ReplaceTest, CancelAndAFormWithoutTickedProgramsChangeNothing) {
  Project();
  const Files before = StoredFiles();
  const boost::shared_ptr<hst::FormReplace> form = Form({"main"});
  ASSERT_TRUE(form);
  m_responder->Queue(hst::DialogResult::Cancel);
  hst::Input::Click(*form->button_replace);
  EXPECT_EQ(std::vector<std::string>{kConfirm}, Boxes());
  // With main no longer ticked the form's check refuses: no question is asked.
  for (int r = 0; r < form->dataGridView2->RowCount(); ++r)
    if (form->dataGridView2->Cell(r, 1)->FormattedValue() == "main") {
      EXPECT_TRUE(hst::Input::ToggleCell(*form->dataGridView2, r, 0));
    }
  std::vector<std::string> ticked;
  form->GetTargetProgram(ticked);
  ASSERT_TRUE(ticked.empty());
  hst::Input::Click(*form->button_replace);
  EXPECT_EQ(std::vector<std::string>{kConfirm}, Boxes());

  EXPECT_EQ(before, StoredFiles());
  EXPECT_EQ("out_bit00Name", InfosOf<BitInfo>(*ViewOf(m_open)->GetDocument())[0]->m_bit.m_key);
  EXPECT_EQ(1, Modified(ViewOf(m_open)));
  EXPECT_TRUE(Manager()->CanUndo());
}

TEST_F(ReplaceTest, AnEmptyProgramListOnlyWalksAndReleases) {
  Project();
  const Files before = StoredFiles();
  gui::MenteProgram(
      gui::replace__::BuildRecords({"IO_1_1"}, {"out_bit00Name"}, {"out_bit02Name"}, {"Lamp 2"}),
      std::list<std::string>());
  EXPECT_EQ(before, StoredFiles());
  EXPECT_EQ("out_bit00Name", InfosOf<BitInfo>(*ViewOf(m_open)->GetDocument())[0]->m_bit.m_key);
  EXPECT_TRUE(BothHeld("main"));
}

TEST_F(ReplaceTest, AFailureIsReportedAndTheHistoryIsClearedAnyway) {
  Project();
  const Files before = StoredFiles();
  const boost::shared_ptr<hst::FormReplace> form = Form({"main", "sub"});
  ASSERT_TRUE(form);
  m_responder->Queue(hst::DialogResult::OK);
  {
    const FailingSave failing(DesignPath("sub"));
    hst::Input::Click(*form->button_replace);
  }

  EXPECT_EQ((std::vector<std::string>{kConfirm, "IDS_MSG_FATAL_ERROR"}), Boxes());
  EXPECT_FALSE(Manager()->CanUndo());
  // main comes first and is saved with the change; sub stays as it was, and so does its open copy's file
  // lock.
  EXPECT_EQ(Renamed(before.at("main.design")), ReadFont(ReadText(DesignPath("main"))));
  EXPECT_EQ(before.at("sub.design"), ReadFont(ReadText(DesignPath("sub"))));
  EXPECT_TRUE(BothHeld("main"));
}

}  // namespace

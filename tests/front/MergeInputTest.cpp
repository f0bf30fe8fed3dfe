// The merge of "input_diff.txt" into "input.txt" and every program of a project on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fixtures/ProgramIds.h"
#include "front/InputProgramsFixture.h"
#include "gui/MergeInput.h"
#include "tavix/apl/InputString.h"

namespace {

using tavix::test::Files;
using tavix::test::InputProgramsFixture;
using tavix::test::ReadText;
using tavix::test::WriteText;

const std::string kArrow = "\xE2\x86\x92";
// A user-memory value change and a key rename.
const std::string kDiff = "A UM um00001Name=\"Count\" " + kArrow +
                          " \"Counter\"\r\n000 IO_1_1 out_bit00Name " + kArrow +
                          " out_bit02Name=\"Lamp\"\r\n";

class MergeInputTest : public InputProgramsFixture {
 protected:
  std::string DiffPath() { return m_project / "input_diff.txt"; }
  std::string FailedPath() { return m_project / "input_diff.txt.failed"; }
  bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  std::vector<std::string> MergeBoxes() {
    std::vector<std::string> boxes;
    for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls())
      if (call.kind == "box") {
        EXPECT_EQ("IDS_EDITOR_HOST", call.box.Caption);
        EXPECT_EQ(hst::MessageBoxIcon::Error, call.box.Icon);
        boxes.push_back(call.box.Text);
      }
    return boxes;
  }

  // Three saved programs a, b and c, each with a bit output and an addition naming renamed inputs.
  void ThreePrograms() {
    StartEditor();
    for (const char* name : {"a", "b", "c"})
      Program(name, hst::TaskConfigForm::COMBOTT_NORMAL,
              {BitOutput("out_bit00Name", "Lamp"), Addition("um00001Name", "[0000001]Count")}, false);
  }
};

// How the merge is started: by the front end's refresh, or by a name lookup that finds the list pending.
enum class Start { Refresh, Lookup };

const char* StartName(Start start) {
  return start == Start::Refresh ? "Refresh" : "Lookup";
}

void PrintTo(Start start, std::ostream* os) {
  *os << StartName(start);
}

class MergeInputStartTest : public MergeInputTest, public ::testing::WithParamInterface<Start> {};

TEST_P(MergeInputStartTest, StoredAndOpenProgramsAndInputTxtCarryExactlyTheChanges) {
  StartEditor();
  const boost::shared_ptr<hst::TaskForm> open =
      Program("main", hst::TaskConfigForm::COMBOTT_NORMAL, {BitOutput("out_bit00Name", "Lamp")}, true);
  Program("sub", hst::TaskConfigForm::COMBOTT_SUBROUTINE, {Addition("um00001Name", "[0000001]Count")}, false);
  Program("calc", hst::TaskConfigForm::COMBOTT_NORMAL,
          {Expression("Count*2", "um00002Name", "[0000002]Total")}, false);
  // An unsaved edit of the open program, with its undo entry.
  AddPart(ViewOf(open), BitOutput("out_bit00Name", "Lamp"), 100, 500);
  ASSERT_EQ(1, Modified(ViewOf(open)));
  ASSERT_TRUE(Manager()->CanUndo());
  std::map<std::string, std::string> designs, ids;
  for (const char* name : {"main", "sub", "calc"}) {
    designs[name] = ReadFont(ReadText(DesignPath(name)));
    ids[name] = tavix::test::OutputTaskId(OutputPath(name));
  }
  const std::string open_id = ViewOf(open)->GetDocument()->GetTaskID();
  WriteText(DiffPath(), kDiff);

  if (GetParam() == Start::Refresh) {
    tavix::apl::UpdateInputCache();
  } else {
    std::vector<tavix::apl::IniValue> names;
    ASSERT_TRUE(tavix::apl::GetInputString(tavix::apl::InputType::USER_MEMORY, names));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ("[0000001]Counter", names[0].m_value);
  }

  EXPECT_TRUE(MergeBoxes().empty());
  EXPECT_EQ(Replaced(designs["main"], "<m_key>out_bit00Name</m_key>", "<m_key>out_bit02Name</m_key>"),
            ReadFont(ReadText(DesignPath("main"))));
  EXPECT_EQ(
      Replaced(designs["sub"], "<m_value>[0000001]Count</m_value>", "<m_value>[0000001]Counter</m_value>"),
      ReadFont(ReadText(DesignPath("sub"))));
  EXPECT_EQ(Replaced(designs["calc"], "<m_numFormula>Count*2</m_numFormula>",
                     "<m_numFormula>Counter*2</m_numFormula>"),
            ReadFont(ReadText(DesignPath("calc"))));
  for (const char* name : {"main", "sub", "calc"})
    EXPECT_EQ(ids[name], tavix::test::OutputTaskId(OutputPath(name))) << name;

  // The open program changed in memory, its unsaved edit with it, and kept its count and task id.
  tavix::apl::Document& document = *ViewOf(open)->GetDocument();
  const std::vector<boost::shared_ptr<BitInfo> > bits = InfosOf<BitInfo>(document);
  ASSERT_EQ(2u, bits.size());
  for (const boost::shared_ptr<BitInfo>& bit : bits) {
    EXPECT_EQ("IO_1_1", bit->m_bit.m_section);
    EXPECT_EQ("out_bit02Name", bit->m_bit.m_key);
    EXPECT_EQ("Lamp", bit->m_bit.m_value);
  }
  EXPECT_EQ(1, Modified(ViewOf(open)));
  EXPECT_EQ(open_id, document.GetTaskID());
  EXPECT_TRUE(BothHeld("main"));

  EXPECT_EQ(
      "[IO_1_1]\r\nportName=Port "
      "A\r\nout_bit02Name=Lamp\r\n[UM]\r\num00001Name=Counter\r\num00002Name=Total\r\n",
      ReadText(m_project / "input.txt"));
  EXPECT_FALSE(Exists(DiffPath()));
  EXPECT_FALSE(Exists(FailedPath()));
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_FALSE(Manager()->CanRedo());
}

INSTANTIATE_TEST_SUITE_P(ByRefreshAndByLookup, MergeInputStartTest,
                         ::testing::Values(Start::Refresh, Start::Lookup),
                         [](const ::testing::TestParamInfo<Start>& info) {
                           return std::string(StartName(info.param));
                         });

TEST_F(MergeInputTest, AnEmptyListStillRewritesEveryProgramAndInputTxt) {
  ThreePrograms();
  const Files before = StoredFiles();
  for (const std::string& list : {std::string(), std::string("\r\n") + kDiff}) {
    WriteText(DiffPath(), list);
    tavix::apl::UpdateInputCache();
    EXPECT_FALSE(Exists(DiffPath()));
    Files after = StoredFiles();
    // Only the ini writer's form of "input.txt" differs.
    EXPECT_EQ(kInput, after["input.txt"]);
    EXPECT_EQ(before, after);
  }
  EXPECT_TRUE(MergeBoxes().empty());
}

TEST_F(MergeInputTest, AMalformedListChangesNoFileAndIsKeptAside) {
  ThreePrograms();
  const std::vector<std::string> lines = {
      "000",                                                // no blank
      "000 UM",                                             // no section's end
      "000 UM um00001Name",                                 // no "="
      "000 UM um00001Name=\"Count\"\"Counter\"",            // no blank after the section
      "000 UM um00001Name=\"Count " + kArrow + " Counter",  // a missing quote
      "000 UM um00001Name -> um00002Name=\"x\"",            // a rename without the separator
      "000 UM um00001Name " + kArrow + "=\"x\"",            // a rename too short
  };
  for (const std::string& line : lines) {
    const Files before = StoredFiles();
    const std::string list = kDiff + line + "\r\n";
    WriteText(DiffPath(), list);
    const std::size_t calls = m_responder->Calls().size();
    tavix::apl::UpdateInputCache();
    ASSERT_EQ(calls + 1, m_responder->Calls().size()) << line;
    EXPECT_EQ("IDS_MSG_ERROR_IN_MERGE_INPUT", m_responder->Calls().back().box.Text) << line;
    Files expected = before;
    expected.erase("input_diff.txt");
    expected["input_diff.txt.failed"] = list;
    EXPECT_EQ(expected, StoredFiles()) << line;
  }
}

TEST_F(MergeInputTest, AProgramThatCannotBeLoadedOrAnUnreadableInputTxtChangesNothing) {
  ThreePrograms();
  const std::string input = m_project / "input.txt";
  // A file to spoil and what to put in it.
  const std::vector<std::pair<std::string, std::string> > spoiled = {{DesignPath("b"), "<broken"},
                                                                     {input, "[UM]\r\nk=1\r\nk=2\r\n"}};
  for (const auto& spoil : spoiled) {
    const std::string kept = ReadText(spoil.first);
    WriteText(spoil.first, spoil.second);
    const Files before = StoredFiles();
    WriteText(DiffPath(), kDiff);
    const std::size_t boxes = MergeBoxes().size();
    // Called directly: the cache's reading of the broken "input.txt" would throw after it.
    gui::MergeInput();
    EXPECT_EQ(boxes + 1, MergeBoxes().size()) << spoil.first;
    Files expected = before;
    expected["input_diff.txt.failed"] = kDiff;
    EXPECT_EQ(expected, StoredFiles()) << spoil.first;
    WriteText(spoil.first, kept);
  }
}

TEST_F(MergeInputTest, ASaveFailingAtTheSecondProgramKeepsTheListAndLeavesTheRestAsItWas) {
  ThreePrograms();
  const boost::shared_ptr<hst::TaskForm> shown = OpenProgram("b");
  const Files before = StoredFiles();
  WriteText(m_project / "input_diff.txt.failed", "an older list");
  WriteText(DiffPath(), kDiff);
  {
    const FailingSave failing(DesignPath("b"));
    tavix::apl::UpdateInputCache();
  }

  EXPECT_EQ(std::vector<std::string>{"IDS_MSG_ERROR_IN_MERGE_INPUT"}, MergeBoxes());
  const Files after = StoredFiles();
  // The first program is saved with the changes; the second and third, and "input.txt", are as they were.
  EXPECT_EQ(Replaced(Replaced(before.at("a.design"), "<m_key>out_bit00Name</m_key>",
                              "<m_key>out_bit02Name</m_key>"),
                     "<m_value>[0000001]Count</m_value>", "<m_value>[0000001]Counter</m_value>"),
            after.at("a.design"));
  for (const char* name : {"b.design", "b.output", "c.design", "c.output", "input.txt"})
    EXPECT_EQ(before.at(name), after.at(name)) << name;
  EXPECT_EQ(kDiff, after.at("input_diff.txt.failed"));
  EXPECT_EQ(0u, after.count("input_diff.txt"));
  // The open copy of the program whose save failed is as stored, and holds its files again.
  const std::vector<boost::shared_ptr<BitInfo> > bits = InfosOf<BitInfo>(*ViewOf(shown)->GetDocument());
  ASSERT_EQ(1u, bits.size());
  EXPECT_EQ("out_bit00Name", bits[0]->m_bit.m_key);
  EXPECT_TRUE(BothHeld("b"));
  EXPECT_FALSE(Manager()->CanUndo());

  // The list kept aside is not merged again at the next refresh.
  tavix::apl::UpdateInputCache();
  EXPECT_EQ(after, StoredFiles());
  EXPECT_EQ(1u, MergeBoxes().size());
}

}  // namespace

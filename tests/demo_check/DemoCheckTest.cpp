// The demo's checker on a small project folder typed here: a chart start -> lamp -> check, whose yes
// leads to the end and whose no leads back to the lamp, and each fault it must find.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "Check.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/TiiManager.h"

namespace {

using demo_check::ExpectedProgram;
using tavix::test::ReadFile;
using tavix::test::WriteFile;

const char kTaskId[] = "0123abcd-4567-89ef-0123-456789abcdef";

const char kExpected[] =
    "# the fixture chart\n"
    "program p\n"
    "taskKind=0\n"
    "part start 0 -> lamp\n"
    "part lamp 1 -> check\n"
    "  bitName=Lamp\n"
    "  outPut=1\n"
    "part check 6 -> done / lamp\n"
    "part done 999\n"
    "gone old\n";

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// The controller program of the chart, one line of the table per block: the start part is entity 2,
// the others 3, 4 and 5.
// clang-format off
const std::vector<std::string> kOutput = {
    std::string("taskID=") + kTaskId, "taskKind=0", "startState=0", "emgState=0",
    "partsNo=0", "comment=Start", "next_t=3", "next_f=-1",
    "partsNo=1", "stepID=3", "bitName=Lamp", "kind=0", "outPut=1", "comment=Bit Output", "next_t=4", "next_f=-1",
    "partsNo=6", "stepID=4", "bitName=Sensor", "kind=0", "inPut=1", "comment=Input Bit", "next_t=5", "next_f=3",
    "partsNo=999", "stepID=5", "comment=End"};
// clang-format on

std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t index,
                                  const std::string& line) {
  lines[index] = line;
  return lines;
}

std::vector<ExpectedProgram> Expected(const std::string& text = kExpected) {
  std::vector<ExpectedProgram> programs;
  std::string error;
  EXPECT_TRUE(demo_check::ParseExpected(text, programs, error)) << error;
  return programs;
}

// The chart's files in a folder of their own.
struct ChartFolder {
  ChartFolder() {
    WriteFile(m_dir / "p.output", Crlf(kOutput));
    WriteFile(m_dir / "p.design",
              std::string("<DocumentImpl>\n\t<m_uuid>") + kTaskId + "</m_uuid>\n</DocumentImpl>\n");
    WriteFile(m_dir / "p_0_0.jpg", "\xFF\xD8\xFF\xE0 tile");
    tavix::apl::TaskImageInfo info;
    info.m_design_filename = "p.design";
    info.m_image_datas.resize(1);
    info.m_image_datas[0].m_image_name = "p_0_0.jpg";
    for (int step : {2, 3, 4, 5}) {
      tavix::apl::TaskImageInfo::PartData part;
      part.m_step_id = step;
      info.m_image_datas[0].m_part_datas.push_back(part);
    }
    WriteFile(m_dir / tavix::apl::TiiManager::kFileName, tavix::apl::TiiManager::Serialize({info}));
  }

  std::vector<std::string> Check() { return demo_check::CheckProject(m_dir.path(), Expected()); }

  tavix::test::TempDir m_dir;
};

std::string Joined(const std::vector<std::string>& failures) {
  std::string text;
  for (const std::string& f : failures)
    text += f + "\n";
  return text;
}

TEST(DemoCheckTest, TheChartAsExpectedPasses) {
  EXPECT_EQ("", Joined(ChartFolder().Check()));
}

struct FaultCase {
  const char* name;
  std::function<void(const std::string& dir)> change;
  const char* message;  // a part of the one failure
};

TEST(DemoCheckTest, EveryFaultIsFound) {
  const std::vector<FaultCase> cases = {
      {"a connection left out",
       [](const std::string& dir) { WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 14, "next_t=-1"))); },
       "p.output: block 2 (lamp): next_t=-1, expected 4 (check)"},
      {"the false branch left out",
       [](const std::string& dir) { WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 23, "next_f=-1"))); },
       "p.output: block 3 (check): next_f=-1, expected 3 (lamp)"},
      {"branches swapped",
       [](const std::string& dir) {
         WriteFile(dir + "p.output", Crlf(Replaced(Replaced(kOutput, 22, "next_t=3"), 23, "next_f=5")));
       },
       "p.output: block 3 (check): next_t=3, expected 5 (done)"},
      {"another parameter",
       [](const std::string& dir) {
         WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 10, "bitName=Horn")));
       },
       "block 2 (lamp): no line bitName=Lamp (bitName=Horn) in its place"},
      {"another part",
       [](const std::string& dir) { WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 16, "partsNo=7"))); },
       "block 3 (check): partsNo=7, expected 6"},
      {"a part missing",
       [](const std::string& dir) {
         WriteFile(dir + "p.output", Crlf(std::vector<std::string>(kOutput.begin(), kOutput.end() - 3)));
       },
       "p.output: 3 part blocks, expected 4"},
      {"a task id of another form",
       [](const std::string& dir) {
         WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 0, "taskID=task-1")));
       },
       "p.output: the first line does not give a task id"},
      {"another task kind",
       [](const std::string& dir) { WriteFile(dir + "p.output", Crlf(Replaced(kOutput, 1, "taskKind=2"))); },
       "p.output: taskKind=2, expected 0"},
      {"lines ended by LF alone",
       [](const std::string& dir) {
         WriteFile(dir + "p.output", "taskID=0123abcd-4567-89ef-0123-456789abcdef\n");
       },
       "p.output: line 1: not ended by CR LF"},
      {"a design file of another task",
       [](const std::string& dir) {
         WriteFile(dir + "p.design", "<m_uuid>0123abcd-4567-89ef-0123-456789abcde0</m_uuid>");
       },
       "p.design does not hold the task id of p.output"},
      {"no design file", [](const std::string& dir) { ::unlink((dir + "p.design").c_str()); }, "cannot open"},
      {"a tile missing", [](const std::string& dir) { ::unlink((dir + "p_0_0.jpg").c_str()); },
       "tile p_0_0.jpg: cannot open"},
      {"a tile that is no JPEG", [](const std::string& dir) { WriteFile(dir + "p_0_0.jpg", "GIF89a"); },
       "tile p_0_0.jpg: not a JPEG file"},
      {"a tile the index does not list",
       [](const std::string& dir) { WriteFile(dir + "p_0_1.jpg", "\xFF\xD8\xFF"); },
       "tile p_0_1.jpg is not in the index"},
      {"no index",
       [](const std::string& dir) { ::unlink((dir + tavix::apl::TiiManager::kFileName).c_str()); },
       "task_image_infos.xml: No such file"},
      {"an index without the program",
       [](const std::string& dir) {
         WriteFile(dir + tavix::apl::TiiManager::kFileName, tavix::apl::TiiManager::Serialize({}));
       },
       "task_image_infos.xml: no entry of p.design"},
      {"the old name's output left", [](const std::string& dir) { WriteFile(dir + "old.output", ""); },
       "old.output is still there"},
      {"the old name's tile left",
       [](const std::string& dir) { WriteFile(dir + "old_0_0.jpg", "\xFF\xD8\xFF"); },
       "tile old_0_0.jpg is still there"},
  };
  for (const FaultCase& c : cases) {
    ChartFolder folder;
    c.change(folder.m_dir.path() + "/");
    const std::vector<std::string> failures = folder.Check();
    if (failures.empty()) {
      ADD_FAILURE() << c.name << ": not found";
      continue;
    }
    EXPECT_NE(std::string::npos, failures[0].find(c.message)) << c.name << ":\n" << Joined(failures);
  }
}

TEST(DemoCheckTest, BadExpectationsAreRefusedWithTheirLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"part a 1\n", "line 1: before the first program"},
      {"program p\npart a 1 -> b\n", "line 2: no part b in p"},
      {"program p\npart s 0\npart a 1 -> s\n", "line 3: the start part s has no step number to lead to"},
      {"program p\npart a 1\npart a 2\n", "line 3: part a twice"},
      {"program p\npart e 999 -> e\n", "line 2: an end part has no successor"},
      {"program p\npart a x\n", "line 2: part LABEL NUMBER [-> TRUE [/ FALSE]]"},
      {"program p\npart a 1 to b\n", "line 2: part LABEL NUMBER [-> TRUE [/ FALSE]]"},
      {"program p\nnext part\n", "line 2: unknown line \"next part\""},
      {"program p\nprogram p\n", "line 2: program p twice"},
  };
  for (const auto& c : cases) {
    std::vector<ExpectedProgram> programs;
    std::string error;
    EXPECT_FALSE(demo_check::ParseExpected(c.first, programs, error)) << c.first;
    EXPECT_EQ(c.second, error) << c.first;
  }
}

// A line of other white space (vertical tab, form feed) holds no words: it is blank like an empty one.
TEST(DemoCheckTest, LinesOfOtherWhiteSpaceAreBlank) {
  const std::vector<ExpectedProgram> programs = Expected("\v\nprogram p\n \f \npart a 1\n\v\n");
  ASSERT_EQ(1u, programs.size());
  EXPECT_EQ("p", programs[0].name);
  ASSERT_EQ(1u, programs[0].parts.size());
  EXPECT_EQ("a", programs[0].parts[0].label);
}

TEST(DemoCheckTest, TheDemosExpectationIsReadable) {
  const std::vector<ExpectedProgram> programs = Expected(ReadFile(DEMO_EXPECTED));
  ASSERT_EQ(2u, programs.size());
  for (const ExpectedProgram& program : programs)
    EXPECT_FALSE(program.parts.empty()) << program.name;
}

// Two runs agree when only their task ids differ.
TEST(DemoCheckTest, OutputsAreComparedWithoutTheirTaskIds) {
  const ChartFolder chart;
  tavix::test::TempDir other;
  WriteFile(other / "p.output", Crlf(Replaced(kOutput, 0, "taskID=ffffffff-4567-89ef-0123-456789abcdef")));
  EXPECT_EQ("", Joined(demo_check::CompareOutputs(chart.m_dir.path(), other.path(), Expected())));
  WriteFile(other / "p.output", Crlf(Replaced(kOutput, 7, "next_f=4")));
  const std::vector<std::string> failures =
      demo_check::CompareOutputs(chart.m_dir.path(), other.path(), Expected());
  ASSERT_EQ(1u, failures.size());
  EXPECT_NE(std::string::npos, failures[0].find("differ from line 8")) << failures[0];
}

TEST(DemoCheckTest, PicturesArePngFiles) {
  tavix::test::TempDir dir;
  WriteFile(dir / "a.png", std::string("\x89PNG\r\n\x1A\n", 8) + "rest");
  WriteFile(dir / "b.png", "\xFF\xD8\xFF");
  EXPECT_EQ("", Joined(demo_check::CheckPicture(dir / "a.png")));
  EXPECT_EQ(dir / "b.png is not a PNG file\n", Joined(demo_check::CheckPicture(dir / "b.png")));
  EXPECT_FALSE(demo_check::CheckPicture(dir / "c.png").empty());
}

}  // namespace

// The roads through the whole editor: each a script of this folder, run by editor_host on a project of
// its own, followed by the checks that the script cannot make itself.

// Boost's JSON reader pulls in the old global bind placeholders.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "editor_host/HostProgram.h"
#include "fixtures/ChildProcess.h"
#include "fixtures/ProgramIds.h"
#include "fixtures/XmlTree.h"

namespace {

using boost::property_tree::ptree;
using tavix::test::HostRun;
using tavix::test::ReadFile;

class RoadTest : public tavix::test::HostProgram {
 protected:
  // The road's script with "@WORK@" standing for the test's folder.
  std::string Script(const std::string& road) {
    std::string script = ReadFile(std::string(E2E_SCRIPTS) + "/" + road + ".script");
    const std::string work = "@WORK@";
    for (std::string::size_type at = script.find(work); at != std::string::npos; at = script.find(work, at))
      script.replace(at, work.size(), m_dir.path());
    return script;
  }

  std::vector<std::string> Arguments(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--project",     Project(), "--host-dir", Host(),
                                     "--runtime-dir", Runtime(), "--strict"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // The road's script run on the folder's project, host and runtime directories.
  HostRun RunRoad(const std::string& road, const std::vector<std::string>& extra = {}) {
    const std::string path = Path(road + ".script");
    tavix::test::WriteFile(path, Script(road));
    std::vector<std::string> args = Arguments(extra);
    args.insert(args.end(), {"--script", path});
    return RunProgram(args);
  }

  // The road's script fed to the prompt: its lines up to "echo MARKER", then, once MARKER is printed, what
  // between does, then the rest. The exit code; the program's errors go to the test's output.
  int RunRoadInTwoParts(const std::string& road, const std::string& marker,
                        const std::function<void()>& between, const std::vector<std::string>& extra = {}) {
    const std::string script = Script(road);
    const std::string::size_type split = script.find("echo " + marker + "\n");
    if (split == std::string::npos) {
      ADD_FAILURE() << road << " has no line \"echo " << marker << "\"";
      return -1;
    }
    tavix::test::ChildProcess host(Arguments(extra), EDITOR_HOST);
    const std::string::size_type rest = split + marker.size() + 6;
    host.Write(script.substr(0, rest));
    // The first part may take long on a loaded machine under the sanitizers.
    const int wait_ms = 120000;
    for (std::string line = host.ReadLine(wait_ms); line != marker; line = host.ReadLine(wait_ms)) {
      if (line.empty()) {
        ADD_FAILURE() << road << ": \"" << marker << "\" was not printed";
        host.Kill();
        return -1;
      }
    }
    between();
    host.Write(script.substr(rest));
    host.CloseInput();
    while (!host.ReadLine(wait_ms).empty()) {
    }
    return host.Wait();
  }

  // The program of a dump the script wrote ("dump @WORK@/NAME.json"); the first when it names none.
  ptree Program(const std::string& dump, const std::string& name = std::string()) {
    ptree tree;
    std::istringstream in(ReadFile(Path(dump + ".json")));
    boost::property_tree::read_json(in, tree);
    for (const auto& program : tree.get_child("programs")) {
      if (name.empty() || program.second.get<std::string>("name") == name)
        return program.second;
    }
    ADD_FAILURE() << "no program \"" << name << "\" in " << dump;
    return ptree();
  }

  std::string File(const std::string& name) { return ReadFile(Project() + "/" + name); }
};

// The box of the program's first part of that type, as lower x, lower y, upper x, upper y.
std::vector<int> BoxOf(const ptree& program, const std::string& type_name) {
  std::vector<int> box;
  for (const auto& part : program.get_child("parts")) {
    if (part.second.get<std::string>("type_name") != type_name)
      continue;
    for (const auto& v : part.second.get_child("box"))
      box.push_back(std::stoi(v.second.data()));
    break;
  }
  return box;
}

std::set<int> PartIds(const ptree& program) {
  std::set<int> ids;
  for (const auto& part : program.get_child("parts"))
    ids.insert(std::stoi(part.second.get<std::string>("id")));
  return ids;
}

int IdOf(const ptree& program, const std::string& type_name) {
  for (const auto& part : program.get_child("parts")) {
    if (part.second.get<std::string>("type_name") == type_name)
      return std::stoi(part.second.get<std::string>("id"));
  }
  return -1;
}

// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
bool IsTaskId(const std::string& id) {
  if (id.size() != 36)
    return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = id[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
      return false;
  }
  return true;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// Every leaf text of the elements of that name below node.
void Texts(const tavix::test::XmlNode& node, const std::string& name, std::vector<std::string>& texts) {
  for (const tavix::test::XmlNode& child : node.children) {
    if (child.name == name)
      texts.push_back(child.text);
    Texts(child, name, texts);
  }
}

// The colour of a pixel of a picture as red, green, blue.
cv::Vec3b Rgb(const std::string& png, int x, int y) {
  const cv::Mat image = cv::imread(png, cv::IMREAD_COLOR);
  if (image.empty() || x >= image.cols || y >= image.rows) {
    ADD_FAILURE() << "no picture " << png;
    return cv::Vec3b();
  }
  const cv::Vec3b bgr = image.at<cv::Vec3b>(y, x);
  return cv::Vec3b(bgr[2], bgr[1], bgr[0]);
}

TEST_F(RoadTest, OneEditIsOneUndoEntryAndOneMark) {
  const HostRun run = RunRoad("edit");
  ASSERT_EQ(0, run.code) << run.err;
  const std::vector<int> fresh = BoxOf(Program("fresh"), "PT_OTHER_START");
  const std::vector<int> moved = BoxOf(Program("moved"), "PT_OTHER_START");
  ASSERT_EQ(4u, fresh.size());
  ASSERT_EQ(4u, moved.size());
  // The diagonal drag moved the part down and right alike and kept its size.
  EXPECT_GT(moved[0], fresh[0]);
  EXPECT_EQ(moved[0] - fresh[0], moved[1] - fresh[1]);
  EXPECT_EQ(fresh[2] - fresh[0], moved[2] - moved[0]);
  EXPECT_EQ(fresh[3] - fresh[1], moved[3] - moved[1]);
  // One undo took the whole drag back; the drop's undo left the move.
  EXPECT_EQ(fresh, BoxOf(Program("undone"), "PT_OTHER_START"));
  EXPECT_EQ(moved, BoxOf(Program("drop_undone"), "PT_OTHER_START"));
  EXPECT_EQ(fresh, BoxOf(Program("end"), "PT_OTHER_START"));
  // The host heard of every change of the mark: it came with the drag and the redo, and went with the
  // two undos that brought the count to 0.
  ptree end;
  std::istringstream in(ReadFile(Path("end.json")));
  boost::property_tree::read_json(in, end);
  EXPECT_EQ(2, std::stoi(end.get<std::string>("callbacks.edit")));
  EXPECT_EQ(2, std::stoi(end.get<std::string>("callbacks.reset_edit")));
}

TEST_F(RoadTest, ASaveWritesTheFilesUnderANewTaskIdAndTellsTheDebugger) {
  const HostRun run = RunRoad("save", {"--debugger", "debugger1"});
  ASSERT_EQ(0, run.code) << run.err;
  const std::string edited = Program("edited").get<std::string>("task_id");
  const ptree saved = Program("saved");
  const std::string id = saved.get<std::string>("task_id");
  EXPECT_TRUE(IsTaskId(edited)) << edited;
  EXPECT_TRUE(IsTaskId(id)) << id;
  // The changed program got a new id, the unchanged one kept it; both files carry it.
  EXPECT_NE(edited, id);
  EXPECT_EQ(id, Program("saved_again").get<std::string>("task_id"));
  EXPECT_EQ(id, tavix::test::OutputTaskId(Project() + "/p1.output"));
  EXPECT_EQ(id, tavix::test::DesignTaskId(Project() + "/p1.design"));

  // One output block per part, the start's first; the dropped part's step id is its id in the repository,
  // and the connector makes it the start's true successor.
  const std::string output = File("p1.output");
  const int bit = IdOf(saved, "PT_IO_BIT_OUTPUT");
  ASSERT_GE(bit, 0);
  EXPECT_EQ(1u, saved.get_child("connectors").size());
  EXPECT_EQ(2u, Count(output, "partsNo="));
  const std::string::size_type second = output.find("partsNo=", output.find("partsNo=") + 1);
  const std::string start_block = output.substr(0, second);
  const std::string bit_block = output.substr(second == std::string::npos ? output.size() : second);
  EXPECT_EQ(1u, Count(start_block, "\r\nnext_t=" + std::to_string(bit) + "\r\nnext_f=-1\r\n")) << output;
  EXPECT_EQ(1u, Count(bit_block, "\r\nstepID=" + std::to_string(bit) + "\r\n")) << output;
  EXPECT_EQ(1u, Count(bit_block, "\r\nnext_t=-1\r\nnext_f=-1\r\n")) << output;
  EXPECT_EQ(1u, Count(File("p1.design"), "tavix::apl::io::BitOutputInfo"));
  EXPECT_EQ(1u, Count(File("p1.design"), "tavix::apl::ConnectorImpl"));

  // The index names the program's tile and shows both parts by step id; the tile is a JPEG picture.
  const tavix::test::XmlNode index = tavix::test::ParseXml(File("task_image_infos.xml"));
  std::vector<std::string> designs, images, steps;
  Texts(index, "m_design_filename", designs);
  Texts(index, "m_image_name", images);
  Texts(index, "m_step_id", steps);
  EXPECT_EQ(std::vector<std::string>{"p1.design"}, designs);
  EXPECT_EQ(std::vector<std::string>{"p1_0_0.jpg"}, images);
  std::set<int> shown;
  for (const std::string& s : steps)
    shown.insert(std::stoi(s));
  EXPECT_EQ(PartIds(saved), shown);
  EXPECT_FALSE(cv::imread(Project() + "/p1_0_0.jpg", cv::IMREAD_COLOR).empty());
}

TEST_F(RoadTest, TheDebugLockStopsEditingAndColoursTheViewsUntilDebugEnd) {
  const HostRun run = RunRoad("debug_lock", {"--debugger", "debugger1"});
  ASSERT_EQ(0, run.code) << run.err;
  // The view backgrounds of the host's settings: (230, 235, 255) for editing, (230, 230, 235) while the
  // debugger runs; the corner shows no part or page line.
  EXPECT_EQ(cv::Vec3b(230, 235, 255), Rgb(Path("before.png"), 5, 5));
  EXPECT_EQ(cv::Vec3b(230, 230, 235), Rgb(Path("during.png"), 5, 5));
  EXPECT_EQ(cv::Vec3b(230, 235, 255), Rgb(Path("after.png"), 5, 5));
}

// The debugger's side leaves "input_diff.txt" while the editor runs with one program open and one stored.
TEST_F(RoadTest, InputRenamesReachEveryProgramAndInputTxt) {
  tavix::test::WriteFile(Project() + "/input.txt",
                         "[IO_1_1]\nportName=Port 1\nout_bit00Name=Lamp\nout_bit01Name=Buzzer\n");
  // A value change and a key rename, as the debugger's side writes them.
  const std::string diff =
      "000 IO_1_1 out_bit00Name=\"Lamp\" \xE2\x86\x92 \"Signal lamp\"\r\n"
      "000 IO_1_1 out_bit01Name \xE2\x86\x92 out_bit02Name=\"Horn\"\r\n";
  const int code = RunRoadInTwoParts("input_rename", "ready for input_diff.txt",
                                     [&] { tavix::test::WriteFile(Project() + "/input_diff.txt", diff); },
                                     {"--debugger", "debugger1"});
  ASSERT_EQ(0, code);
  const std::string input = File("input.txt");
  EXPECT_NE(std::string::npos, input.find("out_bit00Name=Signal lamp")) << input;
  EXPECT_NE(std::string::npos, input.find("out_bit02Name=Horn")) << input;
  EXPECT_EQ(std::string::npos, input.find("out_bit01Name")) << input;
  for (const char* design : {"p1.design", "p2.design"}) {
    const std::string text = File(design);
    EXPECT_EQ(1u, Count(text, ">Signal lamp<")) << design;
    EXPECT_EQ(1u, Count(text, ">Horn<")) << design;
    EXPECT_EQ(1u, Count(text, "<m_key>out_bit02Name</m_key>")) << design;
    EXPECT_EQ(0u, Count(text, ">Lamp<")) << design;
    EXPECT_EQ(0u, Count(text, "Buzzer")) << design;
    EXPECT_EQ(0u, Count(text, "out_bit01Name")) << design;
  }
}

TEST_F(RoadTest, ARenamedAndRemovedSubroutineReachesEveryCall) {
  const HostRun run = RunRoad("program_rename");
  ASSERT_EQ(0, run.code) << run.err;
  // The calls of both programs were saved without the removed subroutine.
  for (const char* file : {"main1.design", "main2.design", "main1.output", "main2.output"}) {
    const std::string text = File(file);
    EXPECT_EQ(0u, Count(text, "sub1")) << file;
    EXPECT_EQ(0u, Count(text, "sub2")) << file;
  }
  EXPECT_EQ(1u, Count(File("main1.output"), "\r\nsrName=\r\n"));
  EXPECT_EQ(1u, Count(File("main2.output"), "\r\nsrName=\r\n"));
}

}  // namespace

// Boost's JSON reader pulls in the old global bind placeholders.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <gtest/gtest.h>

#include <dirent.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "editor_host/HostProgram.h"
#include "fixtures/DebuggerPeerProcess.h"
#include "script/ScriptLine.h"
#include "tavix/os/CopyData.h"

namespace {

using tavix::test::HostProgram;
using tavix::test::HostRun;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<std::string> Files(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..")
        names.push_back(name);
    }
    ::closedir(d);
  }
  return names;
}

boost::property_tree::ptree ReadJson(const std::string& path) {
  boost::property_tree::ptree tree;
  std::istringstream in(tavix::test::ReadFile(path));
  boost::property_tree::read_json(in, tree);
  return tree;
}

// The start part's box of the first program in a dump.
std::string StartBox(const boost::property_tree::ptree& dump) {
  for (const auto& program : dump.get_child("programs")) {
    for (const auto& part : program.second.get_child("parts")) {
      if (part.second.get<std::string>("type_name") != "PT_OTHER_START")
        continue;
      std::string box;
      for (const auto& v : part.second.get_child("box"))
        box += v.second.data() + " ";
      return box;
    }
  }
  return std::string();
}

class HostProgramTest : public HostProgram {};

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
  return lines;
}

// A new program with two drops joined to the start part, the second one's bit chosen by its name from
// "input.txt" in its parameter form, saved: the design, output and task image files are there, the
// output begins with the program's task id, chains the three steps and holds the chosen name and comment,
// and the title has lost its mark.
TEST_F(HostProgramTest, ANewProgramEditedAndSavedWritesItsFiles) {
  const HostRun run = RunScript(
      "new p1\n"
      "resize p1 1000 700\n"
      "drop \"Bit Output\" 300 300\n"
      "drop \"Bit Output\" 300 450\n"
      "expect-parts 3\n"
      "connect start bottom #3 top\n"
      "connect #3 bottom #4 top\n"
      "param $last\n"
      "set \"Bit Name\" Buzzer\n"
      "comment \"sound it\"\n"
      "apply\n"
      "expect-title p1[Normal]*\n"
      "ok\n"
      "save\n"
      "expect-title p1[Normal]\n"
      "expect-modified p1 0\n"
      "expect-file p1.design\n"
      "expect-output p1 \"bitName=Buzzer\"\n"
      "dump " +
      Path("dump.json") + "\n");
  ASSERT_EQ(0, run.code) << run.err;
  const boost::property_tree::ptree dump = ReadJson(Path("dump.json"));
  const std::string task_id = dump.get_child("programs").begin()->second.get<std::string>("task_id");
  ASSERT_FALSE(task_id.empty());
  // OK closed the parameter form.
  EXPECT_EQ(0u, dump.get_child("dialogs").size());
  const std::vector<std::string> output = Lines(tavix::test::ReadFile(Project() + "/p1.output"));
  ASSERT_FALSE(output.empty());
  EXPECT_EQ("taskID=" + task_id, output[0]);
  // Each step's true successor is the next step; the last has none.
  std::vector<std::string> chain;
  for (const std::string& line : output) {
    if (line.rfind("stepID=", 0) == 0 || line.rfind("next_t=", 0) == 0 || line.rfind("bitName=", 0) == 0 ||
        line.rfind("comment=", 0) == 0)
      chain.push_back(line);
  }
  const std::vector<std::string> expected = {
      "comment=Start", "next_t=3", "stepID=3",       "bitName=",         "comment=Bit Output",
      "next_t=4",      "stepID=4", "bitName=Buzzer", "comment=sound it", "next_t=-1"};
  EXPECT_EQ(expected, chain);
  int images = 0;
  for (const std::string& name : Files(Project()))
    images += name.rfind("p1_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
  EXPECT_GE(images, 1);
  // The front end told the host when the mark came and went.
  EXPECT_GE(std::stoi(dump.get<std::string>("callbacks.edit")), 1);
  EXPECT_GE(std::stoi(dump.get<std::string>("callbacks.reset_edit")), 1);
}

// The closing question of a modified window: Cancel keeps it, No closes it without saving.
TEST_F(HostProgramTest, TheClosingQuestionIsAnsweredByTheScript) {
  const HostRun run = RunScript(
      "new p1\n"
      "resize p1 1000 700\n"
      "dump " +
      Path("before.json") +
      "\n"
      "select start\n"
      "key down\n"
      "answer cancel\n"
      "close p1\n"
      "expect-title p1[Normal]*\n"
      "expect-box \"Save it before closing\"\n"
      "answer no\n"
      "close p1\n"
      "expect-title \"(no task window)\"\n"
      "open-all\n"
      "expect-title p1[Normal]\n"
      "dump " +
      Path("after.json") + "\n");
  ASSERT_EQ(0, run.code) << run.err;
  EXPECT_FALSE(Contains(run.err, "unanswered")) << run.err;
  const std::string before = StartBox(ReadJson(Path("before.json")));
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before, StartBox(ReadJson(Path("after.json"))));
}

TEST_F(HostProgramTest, AnUnansweredQuestionIsAnErrorOnlyWhenStrict) {
  // Each run makes programs of its own names.
  auto script = [](const std::string& a, const std::string& b) {
    return "new " + a + "\nresize " + a + " 1000 700\nselect start\nkey down\nanswer no\nclose " + a +
           "\nnew " + b + "\nresize " + b + " 1000 700\nselect start\nkey down\nclose " + b + "\necho done\n";
  };
  const HostRun lax = RunScript(script("p1", "p2"));
  EXPECT_EQ(0, lax.code) << lax.err;
  EXPECT_TRUE(Contains(lax.err, "script.txt:11: close: unanswered message box")) << lax.err;
  EXPECT_TRUE(Contains(lax.out, "done"));

  const HostRun strict = RunScript(script("p3", "p4"), {"--strict"});
  EXPECT_EQ(2, strict.code) << strict.err;
  EXPECT_TRUE(Contains(strict.err, "script.txt:11: close: unanswered message box")) << strict.err;
  // The host goes on after it.
  EXPECT_TRUE(Contains(strict.out, "done"));
}

// A save tells the debugger the old and new task id; a debug start is refused while a program is
// modified and accepted after its save, and then a drop adds no part; once the debugger is gone a tick
// closes the editor, and only file checks may follow.
TEST_F(HostProgramTest, TheInProcessDebuggerSeesSavesAndItsLossClosesTheEditor) {
  const HostRun run = RunScript(
      "debugger on\n"
      "new p1\n"
      "save\n"
      "expect-sent \"^ChangeTaskID ([^,]+),\\\\1$\"\n"
      "resize p1 1000 700\n"
      "drop \"Bit Output\" 300 300\n"
      "debugger-send DebugStart\n"
      "serve 100\n"
      "expect-sent \"^DebugStartRes \\\\[NG\\\\]$\"\n"
      "expect-parts 2\n"
      "save\n"
      "debugger-send DebugStart\n"
      "serve 100\n"
      "expect-sent \"^DebugStartRes \\\\[OK\\\\]$\"\n"
      "drop \"Bit Output\" 300 450\n"
      "expect-parts 2\n"
      "debugger off\n"
      "tick\n"
      "expect-file p1.design\n"
      "save\n",
      {"--debugger", "dbg1"});
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err, "script.txt:20: the main form has closed: only file checks may follow"))
      << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
}

TEST_F(HostProgramTest, TheDebuggerPeerProcessReceivesTheEditorsTexts) {
  ASSERT_EQ(0, tavix::os::SetCopyDataDirectory(Runtime()));
  tavix::test::DebuggerPeerProcess peer("peer1", "host1", Runtime());
  const HostRun run = RunScript("new p1\nsave\n", {"--debugger", "peer1", "--title", "host1"});
  ASSERT_EQ(0, run.code) << run.err;
  const std::vector<std::string> lines = peer.Finish();
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(0u, lines[0].rfind("ChangeTaskID ", 0)) << lines[0];
  const std::string ids = lines[0].substr(13);
  EXPECT_EQ(ids.substr(0, ids.find(',')), ids.substr(ids.find(',') + 1));
  EXPECT_EQ("EditorEnd", lines[1]);
}

// The open form's own lists, context menus and buttons: copy, paste, rename, delete, open.
TEST_F(HostProgramTest, ProgramsAreManagedThroughTheOpenForm) {
  const HostRun run = RunScript(
      "new p1\n"
      "new p2 subroutine\n"
      "close p1\n"
      "close p2\n"
      "copy-program p1\n"
      "paste-program normal\n"
      "expect-file \"p1-\u30b3\u30d4\u30fc.design\"\n"
      "rename p2 q2\n"
      "expect-file q2.design\n"
      "expect-no-file p2.design\n"
      "delete-program p1\n"
      "expect-no-file p1.design\n"
      "open q2\n"
      "expect-title q2[Subroutine]\n"
      "open nothing\n");
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err, "script.txt:15: no program \"nothing\" in the open form")) << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
}

TEST_F(HostProgramTest, ProgramsAreImportedFromAnotherProject) {
  ASSERT_EQ(0, RunScript("new x1\nnew x2\n").code);
  ASSERT_EQ(0, ::mkdir(Path("other").c_str(), 0700));
  ASSERT_EQ(0, ::rename(Project().c_str(), Path("other/FlowChart").c_str()));
  ASSERT_EQ(0, ::mkdir(Project().c_str(), 0700));
  const HostRun run =
      RunScript("import " + Path("other") + " x2\nexpect-file x2.design\nexpect-no-file x1.design\n");
  EXPECT_EQ(0, run.code) << run.err;
}

// Dark pixels (each channel below 100) of a picture in the rectangle.
int DarkPixels(const cv::Mat& image, const cv::Rect& rect) {
  int dark = 0;
  const cv::Mat part = image(rect & cv::Rect(0, 0, image.cols, image.rows));
  for (int y = 0; y < part.rows; ++y) {
    for (int x = 0; x < part.cols; ++x) {
      const cv::Vec3b p = part.at<cv::Vec3b>(y, x);
      dark += p[0] < 100 && p[1] < 100 && p[2] < 100;
    }
  }
  return dark;
}

// The parts of the first program of a dump by id: box and panel position.
struct DumpedPart {
  std::vector<int> box;
  std::vector<int> at;
};
std::map<int, DumpedPart> DumpedParts(const boost::property_tree::ptree& dump) {
  std::map<int, DumpedPart> parts;
  for (const auto& part : dump.get_child("programs").begin()->second.get_child("parts")) {
    DumpedPart& p = parts[std::stoi(part.second.get<std::string>("id"))];
    for (const auto& v : part.second.get_child("box"))
      p.box.push_back(std::stoi(v.second.data()));
    for (const auto& v : part.second.get_child("at"))
      p.at.push_back(std::stoi(v.second.data()));
  }
  return parts;
}

// The property form through the view's context menu: for the selected part its rows by label, the colour
// through the colour dialog; with nothing selected the frame, whose scale moves the page line out of
// sight, as one undoable edit; a scale out of range disables OK.
TEST_F(HostProgramTest, ThePropertyFormEditsTheSelectedPartOrTheFrame) {
  const HostRun run = RunScript(
      "new p1\n"
      "resize p1 1000 700\n"
      "drop \"Bit Output\" 300 300\n"
      "drop \"Bit Output\" 300 450\n"
      "select $last\n"
      "property Width=150 \"Part Colour=#ff0000\" \"Part Colour Opacity[%]=100\"\n"
      "expect-part $last width=150\n"
      "save\n"
      "dump " +
      Path("parts.json") +
      "\n"
      "picture p1 " +
      Path("parts.png") +
      "\n"
      "click 900 650\n"
      "property \"\u30b9\u30b1\u30fc\u30eb=2\"\n"
      "expect-modified p1 yes\n"
      "picture p1 " +
      Path("frame.png") +
      "\n"
      "undo\n"
      "expect-modified p1 no\n"
      "picture p1 " +
      Path("undone.png") +
      "\n"
      "property \"\u30b9\u30b1\u30fc\u30eb=0.05\"\n"
      "echo never\n");
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err, "script.txt:18: OK of the property form is disabled")) << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
  EXPECT_FALSE(Contains(run.out, "never"));

  // The first drop keeps its width of 80, the edited one is 150 wide and red inside.
  const std::map<int, DumpedPart> parts = DumpedParts(ReadJson(Path("parts.json")));
  ASSERT_EQ(3u, parts.size());
  std::vector<int> widths;
  for (const auto& p : parts)
    widths.push_back(p.second.box[2] - p.second.box[0]);
  const DumpedPart& edited = parts.rbegin()->second;
  EXPECT_EQ(150, widths.back());
  EXPECT_EQ(80, widths[1]);
  const cv::Mat image = cv::imread(Path("parts.png"), cv::IMREAD_COLOR);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(cv::Vec3b(0, 0, 255), image.at<cv::Vec3b>(edited.at[1], edited.at[0] - 60));

  // The page line at the right of the sheet is gone at scale 2 and back after the undo.
  const cv::Rect right_side(600, 30, 400, 700);
  const cv::Mat frame = cv::imread(Path("frame.png"), cv::IMREAD_COLOR);
  const cv::Mat undone = cv::imread(Path("undone.png"), cv::IMREAD_COLOR);
  ASSERT_FALSE(frame.empty());
  ASSERT_FALSE(undone.empty());
  EXPECT_EQ(0, DarkPixels(frame, right_side));
  EXPECT_GT(DarkPixels(undone, right_side), 0);
}

// A context menu item by its text key; a missing one names the items the menu has.
TEST_F(HostProgramTest, TheContextCommandChoosesAnItemOfTheViewsMenu) {
  const HostRun run = RunScript(
      "new p1\n"
      "resize p1 1000 700\n"
      "drop \"Bit Output\" 300 300\n"
      "context 300 300 IDS_COPY\n"
      "context 600 300 IDS_PASTE\n"
      "expect-parts 3\n"
      "context 300 300 IDS_DELETE\n"
      "expect-parts 2\n"
      "context 600 500 IDS_CUT\n");
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err,
                       "script.txt:9: the context menu has no item IDS_CUT (it has: Paste, Parameters, "
                       "Properties)"))
      << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
}

// The replace form with a typed row and two ticked programs, one stored and one open: the command
// confirms it, both get the new key and value, the open one is saved and the completion box shows; a
// program the form does not list is an error.
TEST_F(HostProgramTest, TheReplaceFormChangesTheTickedPrograms) {
  const std::string lamp = "drop \"Bit Output\" 300 300\nparam $last\nset \"Bit Name\" Lamp\nok\n";
  const HostRun run =
      RunScript("new p1\nresize p1 1000 700\n" + lamp +
                    "save\n"
                    "close p1\n"
                    "new p2\nresize p2 1000 700\n" +
                    lamp +
                    "expect-title p2[Normal]*\n"
                    "replace \"IO_1_1,out_bit00Name,out_bit01Name,Lamp 2\" in p1 p2\n"
                    "expect-box \"^\u7f6e\u63db\u5b8c\u4e86\u3057\u307e\u3057\u305f\u3002$\"\n"
                    "expect-title p2[Normal]\n"
                    "expect-output p1 \"bitName=Lamp 2\"\n"
                    "expect-output p2 \"bitName=Lamp 2\"\n"
                    "replace \"IO_1_1,out_bit01Name,out_bit00Name,Lamp\" in p1 p3\n",
                {"--strict"});
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(
      Contains(run.err, "script.txt:21: no program \"p3\" in the replace form (programs: \"p1\", \"p2\")"))
      << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
  EXPECT_FALSE(Contains(run.err, "unanswered")) << run.err;
  for (const char* design : {"/p1.design", "/p2.design"}) {
    const std::string text = tavix::test::ReadFile(Project() + design);
    EXPECT_TRUE(Contains(text, "<m_key>out_bit01Name</m_key>")) << design;
    EXPECT_FALSE(Contains(text, "<m_key>out_bit00Name</m_key>")) << design;
  }
}

// The axis form of an axis drive: an axis chosen from "input.txt"'s list, its rows set (a check cell by
// yes, a number typed), OK applies and closes the form.
TEST_F(HostProgramTest, TheAxisFormChoosesAnAxisAndSetsItsRows) {
  const HostRun run = RunScript(
      "new p1\n"
      "resize p1 1000 700\n"
      "drop \"Absolute Drive\" 300 300\n"
      "param $last\n"
      "axis \"X axis\"\n"
      "set Enabled yes\n"
      "set \"Position[]\" 125\n"
      "ok\n"
      "save\n"
      "expect-output p1 \"axisName=X axis\"\n"
      "expect-output p1 \"pos=125\"\n"
      "axis \"X axis\"\n");
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err, "script.txt:12: no parameter form is shown (param PART)")) << run.err;
  EXPECT_FALSE(Contains(run.err, "check failed")) << run.err;
}

// One user command of a script and what it must change between the dumps before and after it.
struct EffectCase {
  const char* name;
  std::string lines;
  boost::function<bool(const boost::property_tree::ptree& before, const boost::property_tree::ptree& after)>
      changed;
};

// The first program's parts of a dump.
std::size_t PartCount(const boost::property_tree::ptree& dump) {
  return dump.get_child("programs").begin()->second.get_child("parts").size();
}

bool Selected(const boost::property_tree::ptree& dump, int id) {
  for (const auto& part : dump.get_child("programs").begin()->second.get_child("parts")) {
    if (part.second.get<std::string>("id") == std::to_string(id))
      return part.second.get<std::string>("selected") == "true";
  }
  return false;
}

std::vector<std::string> DialogNames(const boost::property_tree::ptree& dump) {
  std::vector<std::string> names;
  for (const auto& dialog : dump.get_child("dialogs"))
    names.push_back(dialog.second.get<std::string>("name"));
  return names;
}

// The i-th number of a task window's array (panel, hscroll, vscroll).
int TaskValue(const boost::property_tree::ptree& dump, const std::string& key, int i) {
  auto it = dump.get_child("tasks").begin()->second.get_child(key).begin();
  std::advance(it, i);
  return std::stoi(it->second.data());
}

// The panel distance between the two dropped parts (#3 and #4).
int DropDistance(const boost::property_tree::ptree& dump) {
  const std::map<int, DumpedPart> parts = DumpedParts(dump);
  return parts.at(4).at[0] - parts.at(3).at[0];
}

std::string ItemChecked(const boost::property_tree::ptree& dump, const std::string& item) {
  return dump.get<std::string>("main.items." + item + ".checked");
}

// Each command of the view and the main form, in one session: its effect is seen in the dump after it.
TEST_F(HostProgramTest, EachCommandHasItsEffect) {
  using Tree = boost::property_tree::ptree;
  const std::vector<EffectCase> cases = {
      {"dblclick opens the part's parameter form", "dblclick 300 300\n",
       [](const Tree& b, const Tree& a) {
         return DialogNames(b).empty() && DialogNames(a) == std::vector<std::string>{"parameter_form"};
       }},
      {"rclick selects the start part", "ok\nrclick 203 71\n",
       [](const Tree& b, const Tree& a) { return !Selected(b, 2) && Selected(a, 2) && !Selected(a, 4); }},
      {"undo takes the last drop back", "undo\n",
       [](const Tree& b, const Tree& a) { return PartCount(b) == 3 && PartCount(a) == 2; }},
      {"redo puts it again", "redo\n",
       [](const Tree& b, const Tree& a) { return PartCount(b) == 2 && PartCount(a) == 3; }},
      {"mode switches the mode button", "mode connector\n",
       [](const Tree& b, const Tree& a) {
         return ItemChecked(b, "toolStripButton_connector_mode") == "false" &&
                ItemChecked(a, "toolStripButton_connector_mode") == "true";
       }},
      {"move over a joint marks it",
       "picture p1 " + Path("away.png") + "\nmove 300 327\npicture p1 " + Path("over.png") +
           "\nmode selection\n",
       [this](const Tree&, const Tree&) {
         const cv::Mat away = cv::imread(Path("away.png"), cv::IMREAD_COLOR);
         const cv::Mat over = cv::imread(Path("over.png"), cv::IMREAD_COLOR);
         const cv::Rect near(285, 312, 30, 30);
         return !away.empty() && !over.empty() &&
                cv::countNonZero(cv::Mat(away(near) != over(near)).reshape(1)) > 0;
       }},
      {"wheel scrolls down", "wheel -120 500 300\n",
       [](const Tree& b, const Tree& a) { return TaskValue(a, "vscroll", 1) > TaskValue(b, "vscroll", 1); }},
      {"wheel with ctrl zooms in", "wheel 120 500 300 ctrl\n",
       [](const Tree& b, const Tree& a) { return DropDistance(a) > DropDistance(b); }},
      {"zoom sets the scale", "zoom 50%\n",
       [](const Tree& b, const Tree& a) {
         return a.get<std::string>("main.zoom") == "50%" && DropDistance(a) < DropDistance(b);
       }},
      {"options sets the width of new parts", "options part_width=120\ndrop \"Bit Output\" 600 500\n",
       [](const Tree&, const Tree& a) {
         const std::map<int, DumpedPart> parts = DumpedParts(a);
         return parts.size() == 4 && parts.rbegin()->second.box[2] - parts.rbegin()->second.box[0] == 120 &&
                parts.at(3).box[2] - parts.at(3).box[0] == 80;
       }},
  };
  std::string script =
      "new p1\nresize p1 1000 700\ndrop \"Bit Output\" 300 300\ndrop \"Bit Output\" 600 300\ndump " +
      Path("dump0.json") + "\n";
  for (std::size_t i = 0; i < cases.size(); ++i)
    script += cases[i].lines + "dump " + Path("dump" + std::to_string(i + 1) + ".json") + "\n";
  const HostRun run = RunScript(script);
  ASSERT_EQ(0, run.code) << run.err;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Tree before = ReadJson(Path("dump" + std::to_string(i) + ".json"));
    const Tree after = ReadJson(Path("dump" + std::to_string(i + 1) + ".json"));
    EXPECT_TRUE(cases[i].changed(before, after)) << cases[i].name;
  }
}

struct ErrorCase {
  const char* name;
  std::string script;
  int code;
  std::string message;
};

TEST_F(HostProgramTest, ErrorsNameTheLineAndSetTheExitCode) {
  const std::vector<ErrorCase> cases = {
      {"unknown command", "echo one\nfrobnicate 1\necho two\n", 2,
       "script.txt:2: unknown command \"frobnicate\""},
      {"bad argument", "answer maybe\n", 2, "script.txt:1: bad answer \"maybe\" (yes|no|ok|cancel)"},
      {"argument count", "\n# comment\nclick 1\n", 2, "script.txt:3: usage: click X Y [shift]"},
      {"bad quote", "echo \"open\n", 2, "script.txt:1: missing closing quote"},
      {"a parameter label the form does not show",
       "new q1\nresize q1 1000 700\ndrop \"Bit Output\" 300 300\nparam $last\nset Bits 1\necho after\n", 2,
       "script.txt:5: no row \"Bits\" in the parameter form (rows: \"Bit Name\", \"Output State Mode\", "
       "\"Output State\")"},
      {"a name that input.txt does not hold",
       "new q2\nresize q2 1000 700\ndrop \"Bit Output\" 300 300\nparam $last\nset \"Bit Name\" Horn\n", 2,
       "script.txt:5: \"Horn\" is no choice of the row \"Bit Name\" of the parameter form (choices: "
       "\"Lamp\", "
       "\"Buzzer\")"},
      {"no parameter form", "set \"Bit Name\" Lamp\n", 2,
       "script.txt:1: no parameter form is shown (param PART)"},
      {"a bad replace row", "replace \"IO_0_0,portName\" in p1\n", 2,
       "script.txt:1: bad row \"IO_0_0,portName\" (SECTION,KEY,NEW_KEY,NEW_VALUE, none empty)"},
      {"no such program", "close nothing\n", 2, "script.txt:1: no task window of \"nothing\""},
      {"a disabled button", "save\n", 2, "script.txt:1: \"save\" is disabled"},
      {"OK disabled by an empty name", "new p1\nsave-as \"\"\necho after\n", 2,
       "script.txt:2: OK of the save form is disabled"},
      {"missing file", "expect-file gone.design\necho after\n", 1, "script.txt:1: check failed: no file"},
      {"a failed check goes on", "expect-parts 3\necho after\n", 1,
       "script.txt:1: check failed: no task window"},
  };
  for (const ErrorCase& c : cases) {
    const HostRun run = RunScript(c.script);
    EXPECT_EQ(c.code, run.code) << c.name << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.name << "\n" << run.err;
    // A script error ends the script, a failed check does not.
    EXPECT_EQ(c.code == 1, Contains(run.out, "after")) << c.name;
  }
}

TEST_F(HostProgramTest, StartFailuresExitWithThree) {
  // A missing script is a usage error, found before the editor starts.
  HostRun run = RunProgram({"--project", Project(), "--host-dir", Host(), "--runtime-dir", Runtime(),
                            "--script", Path("none.txt")});
  EXPECT_EQ(2, run.code);
  EXPECT_TRUE(Contains(run.err, "cannot read the script")) << run.err;
  run = RunProgram({"--host-dir", Host()});
  EXPECT_EQ(2, run.code);
  EXPECT_TRUE(Contains(run.err, "--project is missing")) << run.err;

  // A title that a live host holds.
  ASSERT_EQ(0, tavix::os::SetCopyDataDirectory(Runtime()));
  ASSERT_EQ(0, tavix::os::RegisterCopyDataEndpoint(
                   "held", [](const tavix::os::CopyDataMessage&) { return std::intptr_t(0); }));
  run = RunScript("echo never\n", {"--title", "held"});
  tavix::os::UnregisterCopyDataEndpoint("held");
  EXPECT_EQ(3, run.code);
  EXPECT_TRUE(Contains(run.err, "the title \"held\" cannot be registered")) << run.err;
  EXPECT_FALSE(Contains(run.out, "never"));

  // Without "config.xml" beside the program the editor does not start.
  ASSERT_EQ(0, ::unlink((Host() + "/config.xml").c_str()));
  run = RunScript("echo never\n");
  EXPECT_EQ(3, run.code);
  EXPECT_TRUE(Contains(run.err, "the editor did not start; see " + Host() + "/editor_host_config/error.log"))
      << run.err;
  EXPECT_FALSE(Contains(run.out, "never"));
}

TEST_F(HostProgramTest, TheInputMergeModeClosesAtOnce) {
  const HostRun run = RunScript("echo never\n", {"--mode", "update_input_diff"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_FALSE(Contains(run.out, "never"));
}

TEST_F(HostProgramTest, HelpNamesEveryCommandOfTheParser) {
  const HostRun run = RunProgram({"--help"});
  ASSERT_EQ(0, run.code);
  std::vector<std::string> listed;
  std::istringstream in(run.out.substr(run.out.find("\ncommands:\n")));
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ')
      listed.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  std::vector<std::string> table;
  for (const editor_host::CommandInfo& command : editor_host::Commands())
    table.push_back(command.name);
  EXPECT_EQ(table, listed);
}

TEST_F(HostProgramTest, HostQueriesPrintTheirResults) {
  const HostRun run = RunScript(
      "raise CheckModified\n"
      "raise SetInquireStartupSetting yes\n"
      "raise GetInquireStartupSetting\n"
      "raise GetToolStripPos 2\n"
      "new p1\n"
      "resize p1 1000 700\n"
      "select start\n"
      "key up\n"
      "raise CheckModified\n"
      "raise SaveAllPrg\n"
      "expect-modified p1 no\n");
  ASSERT_EQ(0, run.code) << run.err;
  EXPECT_EQ(
      "CheckModified: false\nSetInquireStartupSetting\nGetInquireStartupSetting: true\nGetToolStripPos: -1 "
      "-1\n"
      "CheckModified: true\nSaveAllPrg\n",
      run.out);
}

// The picture is the panel's size and shows the view's background where nothing is drawn; the dump is
// JSON with the parts.
TEST_F(HostProgramTest, PictureAndDump) {
  const HostRun run =
      RunScript("new p1\npicture p1 " + Path("p1.png") + "\ndump " + Path("dump.json") + "\n");
  ASSERT_EQ(0, run.code) << run.err;
  const boost::property_tree::ptree dump = ReadJson(Path("dump.json"));
  const boost::property_tree::ptree& task = dump.get_child("tasks").begin()->second;
  std::vector<int> panel;
  for (const auto& v : task.get_child("panel"))
    panel.push_back(std::stoi(v.second.data()));
  ASSERT_EQ(2u, panel.size());
  const cv::Mat image = cv::imread(Path("p1.png"), cv::IMREAD_COLOR);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(panel[0], image.cols);
  EXPECT_EQ(panel[1], image.rows);
  // The normal view background (230, 235, 255) at a spot without parts or page lines.
  const cv::Vec3b pixel = image.at<cv::Vec3b>(5, 5);
  EXPECT_EQ(cv::Vec3b(255, 235, 230), pixel);
  EXPECT_EQ("p1[Normal]", task.get<std::string>("title"));
  const boost::property_tree::ptree& program = dump.get_child("programs").begin()->second;
  EXPECT_EQ("p1", program.get<std::string>("name"));
  ASSERT_EQ(1u, program.get_child("parts").size());
  EXPECT_EQ(144, std::stoi(program.get_child("parts").begin()->second.get<std::string>("type")));
}

TEST_F(HostProgramTest, ThePromptGoesOnAfterErrors) {
  const HostRun run = RunProgram({"--project", Project(), "--host-dir", Host(), "--runtime-dir", Runtime()},
                                 "echo one\nfrobnicate\necho two\n");
  EXPECT_EQ(2, run.code) << run.err;
  EXPECT_TRUE(Contains(run.err, "<stdin>:2: unknown command \"frobnicate\"")) << run.err;
  EXPECT_EQ("one\ntwo\n", run.out);
}

}  // namespace

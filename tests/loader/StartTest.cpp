#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "fixtures/TempDir.h"
#include "hst/Control.h"
#include "ldr/Api.h"
#include "ldr/EventManager.h"
#include "tavix/os/Key.h"
#include "tavix/os/Text.h"

namespace {

// One start-up case: the front end the child loads, what the test front end answers, the child's
// steps, the lines it prints for them and the lines the front end logs.
struct StartCase {
  const char* name;
  std::string front;
  const char* result;
  std::vector<std::string> steps;
  std::vector<std::string> printed;
  std::vector<std::string> logged;
};

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The four values the child passes, as the test front end logs them.
const char* const s_started = "Initialize update_input_diff|debugger \xC3\xA9|/project/\xE3\x81\x82";

std::vector<StartCase> Cases() {
  const std::string front = LDR_TEST_FRONT;
  const std::string handle_line = "form main_form";
  return {
      // clang-format off
      {"ResultTrue", front, "1", {"init"}, {"init 1"}, {"call 1", s_started, handle_line, "shift down"}},
      {"ResultFalse", front, "0", {"init"}, {"init 0"}, {"call 1", s_started, handle_line, "shift down"}},
      {"SecondStartRefusedWhileRunning", front, "1", {"init", "init"}, {"init 1", "init 0"},
       {"call 1", s_started, handle_line, "shift down"}},
      {"SecondStartRefusedAfterAFailedOne", front, "0", {"init", "init"}, {"init 0", "init 0"},
       {"call 1", s_started, handle_line, "shift down"}},
      {"RestartAfterTerminateReusesTheModule", front, "1", {"init", "term", "init", "term"},
       {"init 1", "term", "init 1", "term"},
       // clang-format on
       {"call 1", s_started, handle_line, "shift down", "Terminate", "call 2", s_started, handle_line,
        "shift down", "Terminate"}},
      // clang-format off
      {"TerminateOnceAfterASuccessfulStart", front, "1", {"init", "term", "term"}, {"init 1", "term", "term"},
       {"call 1", s_started, handle_line, "shift down", "Terminate"}},
      {"TerminateOnceAfterAFailedStart", front, "0", {"init", "term", "term"}, {"init 0", "term", "term"},
       {"call 1", s_started, handle_line, "shift down", "Terminate"}},
      {"TerminateBeforeAStartDoesNothing", front, "1", {"term", "init"}, {"term", "init 1"},
       {"call 1", s_started, handle_line, "shift down"}},
      {"HandlerOfTheFrontEndReceivesTheProgramsRaise", front, "1", {"init", "tick", "term", "tick"},
       {"init 1", "tick", "term", "tick"},
       {"call 1", s_started, handle_line, "shift down", "tick main_form", "Terminate"}},
      {"TextThatDoesNotConvertGivesFalse", front, "1", {"init-bad-text", "term"}, {"init 0", "term"}, {}},
      {"MissingLibrary", "/nonexistent/libeditor_front.so", "1", {"init", "term"}, {"init 0", "term"}, {}},
      {"RelativePathIsNotSearched", "libldr_test_front.so", "1", {"init"}, {"init 0"}, {}},
      {"LibraryWithoutInitialize", LDR_TEST_FRONT_NO_INIT, "1", {"init", "term"}, {"init 0", "term"}, {}},
      // clang-format on
  };
}

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, OneProcessPerCase) {
  const StartCase& c = GetParam();
  tavix::test::TempDir dir;
  const std::string log = dir / "front.log";
  setenv("LDR_TEST_FRONT_LOG", log.c_str(), 1);
  setenv("LDR_TEST_FRONT_RESULT", c.result, 1);
  std::vector<std::string> args = {"start", c.front};
  args.insert(args.end(), c.steps.begin(), c.steps.end());
  std::vector<std::string> printed;
  {
    tavix::test::ChildProcess child(args);
    for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine())
      printed.push_back(line);
    EXPECT_EQ(0, child.Wait());
  }
  unsetenv("LDR_TEST_FRONT_LOG");
  unsetenv("LDR_TEST_FRONT_RESULT");
  EXPECT_EQ(c.printed, printed);
  EXPECT_EQ(c.logged, ReadLines(log));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Makes the Shift-JIS locale "ja_JP.SJIS" in dir (for LOCPATH) with localedef; false when the machine
// cannot (no localedef, no ja_JP source or no SHIFT_JIS character map).
bool MakeShiftJisLocale(const std::string& dir) {
  std::string localedef;
  for (const char* path : {"/usr/bin/localedef", "/bin/localedef", "/usr/sbin/localedef"})
    if (::access(path, X_OK) == 0) {
      localedef = path;
      break;
    }
  if (localedef.empty())
    return false;
  {
    // The map is not ASCII compatible (0x5C is the yen sign): -c writes the locale despite the warning.
    tavix::test::ChildProcess child({"-c", "-f", "SHIFT_JIS", "-i", "ja_JP", dir + "/ja_JP.SJIS"}, localedef);
    child.Wait();
  }
  return ::access((dir + "/ja_JP.SJIS/LC_CTYPE").c_str(), R_OK) == 0;
}

// Under a Shift-JIS locale a text holding a character that Shift-JIS lacks ("\u00e9") fails the start
// before the front end is called; texts that it holds reach the front end in Shift-JIS.
TEST(CodePageStartTest, ACharacterTheCodePageCannotHoldGivesFalse) {
  tavix::test::TempDir dir;
  if (!MakeShiftJisLocale(dir.path()))
    GTEST_SKIP() << "no Shift-JIS locale can be made here (localedef with the ja_JP source and the SHIFT_JIS "
                    "character map)";
  const std::string log = dir / "front.log";
  setenv("LOCPATH", dir.path().c_str(), 1);
  setenv("LC_ALL", "ja_JP.SJIS", 1);
  setenv("LDR_TEST_FRONT_LOG", log.c_str(), 1);
  setenv("LDR_TEST_FRONT_RESULT", "1", 1);
  std::vector<std::string> printed;
  {
    tavix::test::ChildProcess child({"start", LDR_TEST_FRONT, "codepage", "init", "init-holdable", "term"});
    for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine())
      printed.push_back(line);
    EXPECT_EQ(0, child.Wait());
  }
  for (const char* name : {"LOCPATH", "LC_ALL", "LDR_TEST_FRONT_LOG", "LDR_TEST_FRONT_RESULT"})
    unsetenv(name);
  EXPECT_EQ((std::vector<std::string>{"codepage SHIFT_JIS", "init 0", "init 1", "term"}), printed);
  // "\u3042" is 82 A0 in Shift-JIS.
  EXPECT_EQ((std::vector<std::string>{"call 1", "Initialize update_input_diff|debugger|/project/\x82\xA0",
                                      "form main_form", "shift down", "Terminate"}),
            ReadLines(log));
}

TEST(FrontEndPathTest, DefaultIsTheLibraryBesideTheLoader) {
  EXPECT_EQ(std::string(LDR_LIB_DIR) + "/libeditor_front.so", ldr::Api::GetFrontEndPath());
}

}  // namespace

// The child: "start <front end> <steps...>", printing one line per step.
int tavix::test::ChildMain(int argc, char** argv) {
  if (argc < 2 || std::string(argv[0]) != "start")
    return 2;
  ldr::Api::SetFrontEndPath(argv[1]);
  boost::shared_ptr<hst::Control> form = hst::Control::New();
  form->SetName("main_form");
  tavix::os::SetKeyState(tavix::os::VK_SHIFT, true);
  const std::string debugger = "debugger \xC3\xA9";
  const std::string project = "/project/\xE3\x81\x82";
  for (int i = 2; i < argc; ++i) {
    const std::string step = argv[i];
    if (step == "init") {
      const bool ok = ldr::Api::Initialize(form->Handle(), "update_input_diff", debugger, project);
      std::cout << "init " << (ok ? 1 : 0) << std::endl;
    } else if (step == "init-holdable") {
      const bool ok = ldr::Api::Initialize(form->Handle(), "update_input_diff", "debugger", project);
      std::cout << "init " << (ok ? 1 : 0) << std::endl;
    } else if (step == "codepage") {
      std::cout << "codepage " << tavix::os::GetSystemCodePage() << std::endl;
    } else if (step == "init-bad-text") {
      const bool ok = ldr::Api::Initialize(form->Handle(), "", debugger, "/project/\xFF");
      std::cout << "init " << (ok ? 1 : 0) << std::endl;
    } else if (step == "term") {
      ldr::Api::Terminate();
      std::cout << "term" << std::endl;
    } else if (step == "tick") {
      hst::EventArgs e;
      ldr::EventManager::Instance().MainTick(*form, e);
      std::cout << "tick" << std::endl;
    } else {
      return 3;
    }
  }
  return 0;
}

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "fixtures/ConfigFixture.h"
#include "fixtures/SpecialFiles.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/ReplaceString.h"

namespace tavix {
namespace test {
namespace {

using tavix::base::FileExists;
using tavix::base::ReplaceString;

// "2022/ 6/17 7:5:24": four-digit year, month and day padded with blanks, the time not padded.
bool IsTimeStamp(const std::string& line) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(line.c_str(), "%d/%d/%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
    return false;
  const bool in_range = y >= 2000 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 &&
                        h < 24 && mi >= 0 && mi < 60 && s >= 0 && s <= 60;
  return in_range && line == tavix::base::Format("%4d/%2d/%2d %d:%d:%d", y, mo, d, h, mi, s);
}

class LogTracerTest : public ConfigFixture {
 protected:
  std::string Log(const std::string& name) const { return m_config + "/" + name; }

  // A generation holds its time stamp and exactly the one entry with the text.
  void ExpectGeneration(const std::string& name, const std::string& text) const {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = CrLfLines(ReadFile(Log(name)));
    ASSERT_EQ(2u, lines.size());
    EXPECT_TRUE(IsTimeStamp(lines[0])) << lines[0];
    EXPECT_NE(std::string::npos, lines[1].find("[" + text + ", code : 100]")) << lines[1];
  }

  void RunLoggingProcess(const std::string& text) { ASSERT_EQ(0, RunChild({"log", m_config, text})); }
};

TEST_F(LogTracerTest, EachLoggingProcessStartsAGenerationAndThreeAreKept) {
  RunLoggingProcess("first");
  EXPECT_EQ(std::vector<std::string>({"error.log"}), Entries(m_config));
  RunLoggingProcess("second");
  RunLoggingProcess("third");
  EXPECT_EQ(std::vector<std::string>({"error.log", "error1.log", "error2.log"}), Entries(m_config));
  ExpectGeneration("error.log", "third");
  ExpectGeneration("error1.log", "second");
  ExpectGeneration("error2.log", "first");

  RunLoggingProcess("fourth");
  EXPECT_EQ(std::vector<std::string>({"error.log", "error1.log", "error2.log"}), Entries(m_config));
  ExpectGeneration("error.log", "fourth");
  ExpectGeneration("error1.log", "third");
  ExpectGeneration("error2.log", "second");
}

TEST_F(LogTracerTest, AProcessThatLogsNothingTouchesNoGeneration) {
  ASSERT_EQ(0, RunChild({"quiet", m_config}));
  EXPECT_TRUE(Entries(m_config).empty());

  RunLoggingProcess("one");
  RunLoggingProcess("two");
  const std::string current = ReadFile(Log("error.log"));
  const std::string previous = ReadFile(Log("error1.log"));
  ASSERT_EQ(0, RunChild({"quiet", m_config}));
  EXPECT_EQ(std::vector<std::string>({"error.log", "error1.log"}), Entries(m_config));
  EXPECT_EQ(current, ReadFile(Log("error.log")));
  EXPECT_EQ(previous, ReadFile(Log("error1.log")));
}

TEST_F(LogTracerTest, AfterTerminateTheNextEntryRotatesAgain) {
  LogOne("before");
  LogOne("before again");
  tavix::base::Terminate();
  LogOne("after");
  const std::vector<std::string> older = CrLfLines(ReadFile(Log("error1.log")));
  ASSERT_EQ(3u, older.size());
  EXPECT_NE(std::string::npos, older[1].find("[before, code"));
  EXPECT_NE(std::string::npos, older[2].find("[before again, code"));
  ExpectGeneration("error.log", "after");
  EXPECT_FALSE(FileExists(Log("error2.log").c_str()));
}

TEST_F(LogTracerTest, EveryLineEndsInCrLfAlsoInsideAnEntry) {
  tavix::base::LogTracer::Instance()->Write("one");
  tavix::base::LogTracer::Instance()->Write("two\nlines");
  const std::string content = ReadFile(Log("error.log"));
  const std::vector<std::string> lines = CrLfLines(content);
  ASSERT_EQ(4u, lines.size());
  EXPECT_TRUE(IsTimeStamp(lines[0])) << lines[0];
  EXPECT_EQ("one", lines[1]);
  EXPECT_EQ("two", lines[2]);
  EXPECT_EQ("lines", lines[3]);
  EXPECT_EQ("\r\n", content.substr(content.size() - 2));
  EXPECT_EQ(std::string::npos, ReplaceString(content, "\r\n", "").find_first_of("\r\n"));
}

TEST_F(LogTracerTest, AMissingGenerationIsSkipped) {
  WriteFile(Log("error.log"), "old current\r\n");
  WriteFile(Log("error2.log"), "oldest\r\n");
  LogOne("new");
  EXPECT_EQ(std::vector<std::string>({"error.log", "error1.log"}), Entries(m_config));
  EXPECT_EQ("old current\r\n", ReadFile(Log("error1.log")));
  ExpectGeneration("error.log", "new");
}

TEST_F(LogTracerTest, ADirectoryNamedLikeALogRotatesOnlyInsideIt) {
  const std::string parent = m_tmp / "logs.log";
  const std::string dir = parent + "/config.log";
  ASSERT_EQ(0, tavix::base::SetTempDirectory(dir));
  for (const char* text : {"a", "b", "c"}) {
    LogOne(text);
    tavix::base::Terminate();
  }
  EXPECT_EQ(std::vector<std::string>({"error.log", "error1.log", "error2.log"}), Entries(dir));
  EXPECT_EQ(std::vector<std::string>({"config.log"}), Entries(parent));
  EXPECT_EQ(std::vector<std::string>({"config", "logs.log"}), Entries(m_tmp.path()));
}

TEST_F(LogTracerTest, ThePathIsFixedWhenTheLogOpens) {
  LogOne("here");
  ASSERT_EQ(0, tavix::base::SetTempDirectory(m_tmp / "other"));
  LogOne("still here");
  EXPECT_TRUE(Entries(m_tmp / "other").empty());
  EXPECT_EQ(3u, CrLfLines(ReadFile(Log("error.log"))).size());
}

TEST_F(LogTracerTest, ALogThatIsNoRegularFileLosesEntriesWithoutBlocking) {
  HangGuard guard;
  for (const SpecialCase& c : SpecialCases()) {
    SCOPED_TRACE(c.name);
    LogOne("opens the log");
    ASSERT_EQ(0, std::remove(Log("error.log").c_str()));
    MakeSpecialFile(c.kind, Log("error.log"));
    EXPECT_EQ(100, LogOne("lost"));
    EXPECT_TRUE(IsSpecialFile(c.kind, Log("error.log")));
    tavix::base::Terminate();
    // The next process's log moves it aside and starts a regular file.
    LogOne("next");
    EXPECT_TRUE(IsSpecialFile(c.kind, Log("error1.log")));
    ExpectGeneration("error.log", "next");
    tavix::base::Terminate();
    for (const std::string& name : Entries(m_config))
      std::filesystem::remove_all(Log(name));
  }
}

std::time_t s_fixed_time = 0;
std::time_t FixedTime() {
  return s_fixed_time;
}

// The first line of a generation, byte for byte: the local time, year, month and day padded to two
// places with blanks, the time not padded.
TEST_F(LogTracerTest, EachGenerationStartsWithItsLocalTime) {
  struct Case {
    const char* zone;
    std::time_t time;
    const char* line;
  } cases[] = {
      {"UTC0", 1655449524, "2022/ 6/17 7:5:24"},    // 2022-06-17 07:05:24 UTC
      {"JST-9", 1655417124, "2022/ 6/17 7:5:24"},   // 2022-06-16 22:05:24 UTC
      {"UTC0", 1704067199, "2023/12/31 23:59:59"},  // 2023-12-31 23:59:59 UTC
      {"UTC0", 1704153600, "2024/ 1/ 2 0:0:0"},     // 2024-01-02 00:00:00 UTC
  };
  tavix::base::SetLogClock(&FixedTime);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    setenv("TZ", c.zone, 1);
    tzset();
    s_fixed_time = c.time;
    LogOne("entry");
    tavix::base::Terminate();
    const std::string content = ReadFile(Log("error.log"));
    EXPECT_EQ(std::string(c.line) + "\r\n", content.substr(0, content.find('\n') + 1));
  }
  tavix::base::SetLogClock(nullptr);
  unsetenv("TZ");
  tzset();
}

TEST_F(LogTracerTest, AMissingDirectoryLosesEntriesSilently) {
  ASSERT_EQ(0, tavix::base::SetTempDirectory(m_tmp / "gone"));
  ASSERT_EQ(0, rmdir((m_tmp / "gone").c_str()));
  EXPECT_EQ(100, LogOne("lost"));
  EXPECT_FALSE(FileExists((m_tmp / "gone").c_str()));
}

}  // namespace
}  // namespace test
}  // namespace tavix

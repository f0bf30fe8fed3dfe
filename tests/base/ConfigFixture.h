#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace test {

// A scratch directory with a configuration directory "config" inside it, made current with no log
// open; the process's defaults come back at the end.
class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tavix::base::Terminate();
    m_config = m_tmp / "config";
    ASSERT_EQ(0, tavix::base::SetTempDirectory(m_config));
  }
  void TearDown() override {
    tavix::base::Terminate();
    tavix::os::SetHostDirectory("");
    tavix::base::InitTempDirectory();
  }

  // The entries of dir, sorted.
  static std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    tavix::os::ListDirectory(dir, "*", names);
    return names;
  }

  // A boundary function whose body throws an exception with the message text.
  static int LogOne(const std::string& text) {
    TAVIX_TRY {
      throw tavix::base::Exception(100, text, "src/Test.cpp", 3);
    }
    TAVIX_CATCH(;)
    return tavix::base::detail::GetLastExceptionCode();
  }

  TempDir m_tmp;
  std::string m_config;
};

// Lines of a log file split at CR LF; a line feed without CR before it is kept in its line.
inline std::vector<std::string> CrLfLines(const std::string& content) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (std::string::size_type pos; (pos = content.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(content.substr(start, pos - start));
  if (start < content.size())
    lines.push_back(content.substr(start));
  return lines;
}

}  // namespace test
}  // namespace tavix

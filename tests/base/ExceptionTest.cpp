#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/TempDirectory.h"

namespace {

using tavix::base::Exception;
using tavix::base::detail::GetLastExceptionCode;

Exception Catch(void (*body)()) {
  try {
    body();
  } catch (Exception& e) {
    return e;
  }
  ADD_FAILURE() << "nothing thrown";
  return Exception(0, "", "", 0);
}

struct AssertionCase {
  const char* name;
  void (*body)();
  int code;
  const char* message;
};

const AssertionCase kAssertions[] = {
    {"pre-condition", [] { TAVIX_PRE_CONDITION(1 + 1 == 3); }, -50,
     "TAVIX PRE-CONDITION VIOLATION : [ 1 + 1 == 3 ]"},
    {"general", [] { TAVIX_GENERAL_CHECK(2 < 1); }, 100, "TAVIX GENERAL ERROR           : [ 2 < 1 ]"},
    {"return code",
     [] {
       int rc = 7;
       TAVIX_RC_CHECK(rc);
     },
     7, "TAVIX RC ERROR                : [ rc ]"},
    {"negative return code", [] { TAVIX_RC_CHECK(-3 * 1); }, -3,
     "TAVIX RC ERROR                : [ -3 * 1 ]"},
};

TEST(Assertion, TextsAndCodesByteForByte) {
  for (const AssertionCase& c : kAssertions) {
    SCOPED_TRACE(c.name);
    const Exception e = Catch(c.body);
    EXPECT_EQ(c.code, e.code);
    EXPECT_EQ(std::string(c.message), e.message);
    EXPECT_STREQ(c.message, e.what());
    EXPECT_EQ("tests/base/ExceptionTest.cpp", e.file);
    // Every prefix is padded to 30 characters before ": [ ".
    EXPECT_EQ(": [ ", e.message.substr(30, 4));
  }
}

TEST(Assertion, PassingChecksThrowNothingAndEvaluateOnce) {
  int evaluations = 0;
  auto zero = [&] { return ++evaluations, 0; };
  auto yes = [&] { return ++evaluations, true; };
  EXPECT_NO_THROW(TAVIX_RC_CHECK(zero()));
  EXPECT_NO_THROW(TAVIX_PRE_CONDITION(yes()));
  EXPECT_NO_THROW(TAVIX_GENERAL_CHECK(yes()));
  EXPECT_EQ(3, evaluations);

  auto seven = [&] { return ++evaluations, 7; };
  EXPECT_THROW(TAVIX_RC_CHECK(seven()), Exception);
  EXPECT_EQ(4, evaluations);
}

TEST(Assertion, ThrowLineIsTheAssertionLine) {
  unsigned int expected = 0;
  try {
    expected = __LINE__ + 1;
    TAVIX_GENERAL_CHECK(false);
  } catch (const Exception& e) {
    EXPECT_EQ(expected, e.line);
  }
  EXPECT_NE(0u, expected);
}

TEST(Assertion, CopyKeepsAllFields) {
  const Exception a(12, "m", "f", 34);
  Exception b(0, "", "", 0);
  b = a;
  const Exception c(a);
  for (const Exception* e : {static_cast<const Exception*>(&b), &c}) {
    EXPECT_EQ(12, e->code);
    EXPECT_EQ("m", e->message);
    EXPECT_EQ("f", e->file);
    EXPECT_EQ(34u, e->line);
  }
}

// Boundary functions log into a private configuration directory.
class BoundaryFunction : public testing::Test {
 protected:
  void SetUp() override {
    tavix::base::Terminate();
    ASSERT_EQ(0, tavix::base::SetTempDirectory(m_dir.path()));
  }
  void TearDown() override { tavix::base::Terminate(); }

  // The entries written so far (the time-stamp line dropped), without their CR LF.
  std::vector<std::string> Entries() const {
    const std::string text = tavix::test::ReadFile(m_dir / "error.log");
    std::vector<std::string> lines;
    std::string::size_type begin = 0, end;
    while ((end = text.find("\r\n", begin)) != std::string::npos) {
      lines.push_back(text.substr(begin, end - begin));
      begin = end + 2;
    }
    if (!lines.empty())
      lines.erase(lines.begin());
    return lines;
  }

  tavix::test::TempDir m_dir;
};

unsigned int s_catch_line = 0;
unsigned int s_throw_line = 0;

int Guarded(void (*body)()) {
  TAVIX_TRY {
    body();
  }
  TAVIX_CATCH(;) s_catch_line = __LINE__;
  return GetLastExceptionCode();
}

bool GuardedBool(void (*body)()) {
  TAVIX_TRY {
    body();
    return true;
  }
  TAVIX_CATCH(return false);
}

std::string Site() {
  return "tests/base/ExceptionTest.cpp, line : " + std::to_string(s_catch_line);
}

TEST_F(BoundaryFunction, OwnCodeAndOneLineNamingCatchAndThrowSites) {
  const int rc = Guarded([] {
    s_throw_line = __LINE__ + 1;
    TAVIX_PRE_CONDITION(false);
  });
  EXPECT_EQ(-50, rc);
  const std::vector<std::string> entries = Entries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("Caught at (file : " + Site() +
                ") : [TAVIX PRE-CONDITION VIOLATION : [ false ], code : -50], [file : "
                "tests/base/ExceptionTest.cpp, line : " +
                std::to_string(s_throw_line) + "]",
            entries[0]);
}

TEST_F(BoundaryFunction, EachKindOfExceptionGetsItsCodeAndText) {
  struct Case {
    const char* name;
    void (*body)();
    int code;
    std::string bracket;
  } cases[] = {
      {"standard exception", [] { throw std::runtime_error("disk"); }, 51, "[disk : std::runtime_error]"},
      {"int", [] { throw 5; }, 101, "[TAVIX Unknown Exception]"},
      {"own code", [] { TAVIX_RC_CHECK(42); }, 42, "[TAVIX RC ERROR                : [ 42 ], code : 42]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, Guarded(c.body));
  }
  const std::vector<std::string> entries = Entries();
  ASSERT_EQ(3u, entries.size());
  for (size_t i = 0; i < 3; ++i) {
    const std::string prefix = "Caught at (file : " + Site() + ") : " + cases[i].bracket;
    EXPECT_EQ(prefix, entries[i].substr(0, prefix.size()));
  }
}

TEST_F(BoundaryFunction, SuccessAfterFailureReturnsZero) {
  EXPECT_EQ(100, Guarded([] { TAVIX_GENERAL_CHECK(false); }));
  EXPECT_EQ(0, Guarded([] {}));
  EXPECT_FALSE(GuardedBool([] { throw 1; }));
  EXPECT_TRUE(GuardedBool([] {}));
}

TEST_F(BoundaryFunction, NestedFailureIsReportedByTheOuterFunction) {
  // The inner call resets the code at its start and logs; the outer one completes normally and
  // returns what the inner one stored.
  const int rc = Guarded([] { Guarded([] { TAVIX_PRE_CONDITION(false); }); });
  EXPECT_EQ(-50, rc);
  EXPECT_EQ(1u, Entries().size());
}

TEST_F(BoundaryFunction, ForeignTextOverload) {
  tavix::base::detail::InitializeExceptionProc();
  tavix::base::detail::ExceptionProc(std::string("host says no"), "front.cpp", 9u);
  EXPECT_EQ(101, GetLastExceptionCode());
  const std::vector<std::string> entries = Entries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("host says no, Caught at (file : front.cpp, line : 9) : [TAVIX Unknown Exception]", entries[0]);
}

TEST_F(BoundaryFunction, LoggingIntoAVanishedDirectoryStillStoresTheCode) {
  tavix::test::TempDir gone_parent;
  const std::string gone = gone_parent / "cfg";
  ASSERT_EQ(0, tavix::base::SetTempDirectory(gone));
  tavix::base::Terminate();
  ASSERT_EQ(0, ::rmdir(gone.c_str()));
  EXPECT_EQ(-50, Guarded([] { TAVIX_PRE_CONDITION(false); }));
}

}  // namespace

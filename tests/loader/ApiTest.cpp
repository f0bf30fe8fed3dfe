#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures/HeldElsewhere.h"
#include "fixtures/SpecialFiles.h"
#include "fixtures/TempDir.h"
#include "hst/ComboBox.h"
#include "ldr/Api.h"
#include "tavix/os/File.h"

namespace {

using ldr::Api;

TEST(SplitFileNameTest, FileNameUpToItsFirstDot) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\project\\FlowChart\\main.fcd", "main"},
      {"/home/user/project/task_1.fcd", "task_1"},
      {"dir/x.y.z", "x"},
      {"x.y.z", "x"},
      {"plain", "plain"},
      {"", ""},
      {"dir/", ""},
      {"dir\\", ""},
      {"C:", ""},
      {"C:name.fcd", "name"},
      {"a.b/c", "c"},
      {"mixed\\dir/last.ext", "last"},
      {".hidden", ""},
      {"/dir/\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0.fcd",
       "\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.name, Api::SplitFileName(c.path)) << "path \"" << c.path << "\"";
}

struct NumberCase {
  const char* text;
  bool numeric;
  bool integer;
};

TEST(NumberTextTest, NumericAndIntegerInTheInvariantFormat) {
  const NumberCase cases[] = {
      // clang-format off
      {"0", true, true},
      {"42", true, true},
      {"-42", true, true},
      {"+7", true, true},
      {"7-", true, true},
      {"7+", true, true},
      {" \t12\r\n", true, true},
      {"\v\f3 ", true, true},
      {"1,000", true, true},
      {"1,000,000.5", true, false},
      {"(5)", true, true},
      {"( 5 )", true, true},
      {"(5", false, false},
      {"5)", false, false},
      {"(-5)", false, false},
      {"1e3", true, true},
      {"1E+3", true, true},
      {"1e-3", true, false},
      {"2.0", true, true},
      {"2.5", true, false},
      {"2.", true, true},
      {".5", true, false},
      {".", false, false},
      {"", false, false},
      {"   ", false, false},
      {"-", false, false},
      {"--5", false, false},
      {"-5-", false, false},
      {"+-5", false, false},
      {"1e", false, false},
      {"1e+", false, false},
      {"e3", false, false},
      {",5", false, false},
      {"1.0,0", false, false},
      {"1 000", false, false},
      {"0x10", false, false},
      {"\xC2\xA4" "5", true, true},
      {"5\xC2\xA4", true, true},
      {"-\xC2\xA4" "5.25", true, false},
      {"\xC2\xA4\xC2\xA4" "5", false, false},
      {"$5", false, false},
      {"NaN", false, false},
      {"Infinity", false, false},
      {"inf", false, false},
      {"-Infinity", false, false},
      {"2147483647", true, true},
      {"2147483648", true, false},
      {"-2147483648", true, true},
      {"-2147483649", true, false},
      {"(2147483648)", true, true},
      {"2,147,483,647.000", true, true},
      {"2147483647.0000000001", true, false},
      {"21474836.47e2", true, true},
      {"000000000000000000012", true, true},
      {"1e308", true, false},
      {"1e309", false, false},
      {"-1e309", false, false},
      {"1e-400", true, false},
      {"0e999999999999999999999", true, true},
      {"5e-999999999999999999999", true, false},
      {"-0", true, true},
      // clang-format on
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(c.numeric, Api::IsNumeric(c.text)) << "IsNumeric(\"" << c.text << "\")";
    EXPECT_EQ(c.integer, Api::IsInteger(c.text)) << "IsInteger(\"" << c.text << "\")";
  }
  // A text holding a zero byte is not a number.
  // clang-format off
  EXPECT_FALSE(Api::IsNumeric(std::string("1\0" "2", 3)));
  // clang-format on
}

TEST(ContentChangedTest, ItemsAgainstTexts) {
  const struct {
    std::vector<std::string> items;
    std::vector<std::string> texts;
    bool changed;
  } cases[] = {
      {{"a", "b"}, {"a", "b"}, false},
      {{"a", "b"}, {"a"}, true},
      {{"a"}, {"a", "b"}, true},
      {{}, {}, false},
      {{}, {""}, true},
      {{"a", "b"}, {"b", "a"}, true},
      {{"A"}, {"a"}, true},
      {{"a "}, {"a"}, true},
  };
  for (const auto& c : cases) {
    boost::shared_ptr<hst::ComboBox> combo = hst::ComboBox::New();
    combo->SetItems(c.items);
    EXPECT_EQ(c.changed, Api::ContentChanged(*combo, c.texts))
        << c.items.size() << " items against " << c.texts.size() << " texts";
  }
}

std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(IsWritableTest, ExistingRegularFilesOnly) {
  tavix::test::TempDir dir;
  tavix::test::HangGuard guard;

  EXPECT_FALSE(Api::IsWritable(dir / "missing.fcd"));
  struct stat st;
  EXPECT_NE(0, stat((dir / "missing.fcd").c_str(), &st)) << "not created";

  Write(dir / "plain.fcd", "design");
  EXPECT_TRUE(Api::IsWritable(dir / "plain.fcd"));
  EXPECT_EQ("design", Content(dir / "plain.fcd")) << "untouched";

  Write(dir / "read_only.fcd", "design");
  ASSERT_EQ(0, chmod((dir / "read_only.fcd").c_str(), 0444));
  EXPECT_FALSE(Api::IsWritable(dir / "read_only.fcd"));

  Write(dir / "held.fcd", "design");
  {
    tavix::os::File held;
    ASSERT_EQ(0, tavix::os::OpenFile(dir / "held.fcd", tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite,
                                     held));
    EXPECT_FALSE(Api::IsWritable(dir / "held.fcd")) << "held deny-write here";
  }
  EXPECT_TRUE(Api::IsWritable(dir / "held.fcd")) << "released";

  Write(dir / "elsewhere.fcd", "design");
  {
    tavix::test::HeldElsewhere other(dir / "elsewhere.fcd");
    ASSERT_TRUE(other.ok());
    EXPECT_FALSE(Api::IsWritable(dir / "elsewhere.fcd")) << "held deny-write by another process";
  }
  EXPECT_EQ("design", Content(dir / "elsewhere.fcd"));

  for (const tavix::test::SpecialCase& c : tavix::test::SpecialCases()) {
    const std::string path = dir / (std::string("special_") + c.name);
    tavix::test::MakeSpecialFile(c.kind, path);
    EXPECT_FALSE(Api::IsWritable(path)) << c.name;
    EXPECT_TRUE(tavix::test::IsSpecialFile(c.kind, path)) << c.name << " left as it was";
  }
}

}  // namespace

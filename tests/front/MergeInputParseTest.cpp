// The list of changes read from "input_diff.txt", and the changes applied to the tree of "input.txt".

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MergeInputDetail.h"
#include "front/FrontFixture.h"
#include "gui/MergeInput.h"
#include "tavix/base/Exception.h"

namespace {

using gui::mergeinput__::EditInputArgs;
using gui::mergeinput__::MergeIniTree;
using gui::mergeinput__::ParseInputDiff;
using gui::mergeinput__::ReadIniText;
using gui::mergeinput__::WriteIniText;
typedef tavix::apl::PartInfo::EditInputArg Arg;
typedef boost::property_tree::ptree Tree;

const std::string kArrow = "\xE2\x86\x92";  // "→" in UTF-8

std::string Describe(const Arg& a) {
  return "{" + a.m_section + "|" + a.m_key + "|" + a.m_new_key + "|" + a.m_old_value + "|" + a.m_new_value +
         "}";
}

// The line the parser's error names, 0 when it parsed.
unsigned int FailLine(const std::string& bytes, const std::string& code_page = "UTF-8") {
  try {
    ParseInputDiff(bytes, code_page);
  } catch (const tavix::base::Exception& e) {
    EXPECT_EQ(100, e.code);
    EXPECT_EQ("TAVIX GENERAL ERROR           : [ 0 ]", e.message);
    return e.line;
  }
  return 0;
}

TEST(MergeInputParse, EachLineFormGivesItsRecord) {
  struct Case {
    const char* name;
    std::string line;
    Arg expected;
  };
  const Case cases[] = {
      {"value change of user memory 12",
       "A UM um00012Name=\"Count\" " + kArrow + " \"Counter\"",
       {"UM", "um00012Name", "um00012Name", "Count", "Counter"}},
      {"key rename",
       "000 UM um00001Name " + kArrow + " um00002Name=\"Total\"",
       {"UM", "um00001Name", "um00002Name", "", "Total"}},
      {"empty new value",
       "000 IO_1_1 portName=\"Port A\" " + kArrow + " \"\"",
       {"IO_1_1", "portName", "portName", "Port A", ""}},
      {"quotes inside the new value",
       "0 S k=\"a\" " + kArrow + " \"say \"hi\"\"",
       {"S", "k", "k", "a", "say \"hi\""}},
      {"blanks inside both values", "0 S k=\"a b\" " + kArrow + " \"c d\"", {"S", "k", "k", "a b", "c d"}},
      {"the middle of a value change is not examined", "0 S k=\"a\" -> \"b\"", {"S", "k", "k", "a", "b"}},
      {"byte-order mark in the first field",
       "\xEF\xBB\xBF"
       "000 UM um00001Name=\"x\" " +
           kArrow + " \"y\"",
       {"UM", "um00001Name", "um00001Name", "x", "y"}},
      {"a dot in section and key", "0 IO.1 a.b=\"x\" " + kArrow + " \"y\"", {"IO.1", "a.b", "a.b", "x", "y"}},
      {"CR before the LF", "0 S k=\"a\" " + kArrow + " \"b\"\r\n", {"S", "k", "k", "a", "b"}},
  };
  for (const Case& c : cases) {
    const EditInputArgs args = ParseInputDiff(c.line, "UTF-8");
    ASSERT_EQ(1u, args.size()) << c.name;
    EXPECT_EQ(Describe(c.expected), Describe(args[0])) << c.name;
  }
}

TEST(MergeInputParse, EveryMalformedLineFailsAtItsStep) {
  struct Case {
    const char* name;
    std::string line;
    unsigned int line_no;
  };
  const Case cases[] = {
      {"no blank at all", "000", 217},
      {"no blank after the section", "000 UM", 224},
      {"empty section", "000  k=\"a\" " + kArrow + " \"b\"", 224},
      {"no equals sign", "000 UM k " + kArrow + " k2 \"v\"", 247},
      {"no key before the equals sign", "000 UM =\"a\" " + kArrow + " \"b\"", 247},
      {"no blank after the section's rest", "000 UM k=\"a\"\"b\"", 249},
      {"old value without its opening quote", "000 UM k=a\" " + kArrow + " \"b\"", 262},
      {"equals sign at the end", "000 UM k " + kArrow + " k=", 278},
      {"old value without its closing quote", "000 UM k=\"a b", 262},
      {"new value without its opening quote", "000 UM k=\"a\" " + kArrow + " b", 278},
      {"new value without its closing quote", "000 UM k=\"a\" " + kArrow + " \"b", 284},
      {"rename without the separator", "000 UM k1 -> k2=\"v\"", 266},
      {"rename with half the separator", "000 UM k1 " + kArrow + "=\"v\"", 266},
      {"rename without a new key", "000 UM k1 " + kArrow + " =\"v\"", 266},
      {"rename whose key ends in the separator", "000 UM k " + kArrow.substr(0, 1) + "=\"v\"", 266},
      {"rename without its value's quotes", "000 UM k1 " + kArrow + " k2=v", 278},
      {"rename value without its closing quote", "000 UM k1 " + kArrow + " k2=\"v", 284},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.line_no, FailLine(c.line)) << c.name;
}

TEST(MergeInputParse, LinesEndAtTheFirstEmptyOne) {
  const std::string one = "0 S a=\"1\" " + kArrow + " \"2\"";
  const std::string two = "0 S b " + kArrow + " c=\"3\"";
  EXPECT_TRUE(ParseInputDiff("", "UTF-8").empty());
  EXPECT_TRUE(ParseInputDiff("\r\n" + one + "\r\n", "UTF-8").empty());
  EXPECT_EQ(2u, ParseInputDiff(one + "\n" + two, "UTF-8").size());
  // Lines after an empty one are never read, however malformed.
  const EditInputArgs args = ParseInputDiff(one + "\r\n" + two + "\r\n\r\nbroken\r\n", "UTF-8");
  ASSERT_EQ(2u, args.size());
  EXPECT_EQ("a", args[0].m_key);
  EXPECT_EQ("c", args[1].m_new_key);
  // One bad line fails the whole list.
  EXPECT_EQ(217u, FailLine(one + "\n" + "broken\n" + two));
}

TEST(MergeInputParse, TheSeparatorIsFoundAsTheCodePageSpellsIt) {
  // "カウント" and "合計" in Shift-JIS.
  const std::string count_sjis = "\x83\x4A\x83\x45\x83\x93\x83\x67";
  const std::string total_sjis = "\x8D\x87\x8C\x76";
  const std::string line = "000 UM um00001Name " + kArrow + " um00002Name=\"\xE5\x90\x88\xE8\xA8\x88\"";
  for (const char* code_page : {"SHIFT_JIS", "UTF-8"}) {
    const EditInputArgs args = ParseInputDiff(line, code_page);
    ASSERT_EQ(1u, args.size()) << code_page;
    EXPECT_EQ("um00001Name", args[0].m_key) << code_page;
    EXPECT_EQ("um00002Name", args[0].m_new_key) << code_page;
    EXPECT_EQ(std::string(code_page) == "UTF-8" ? "\xE5\x90\x88\xE8\xA8\x88" : total_sjis,
              args[0].m_new_value);
  }
  const EditInputArgs value = ParseInputDiff(
      "A UM um00012Name=\"a\" " + kArrow + " \"\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\x88\"",
      "SHIFT_JIS");
  ASSERT_EQ(1u, value.size());
  EXPECT_EQ(count_sjis, value[0].m_new_value);
  // The Shift-JIS separator is no separator in UTF-8.
  EXPECT_EQ(266u, FailLine("000 UM k1 \x81\xA8 k2=\"v\"", "UTF-8"));
}

std::string IniOf(const EditInputArgs& args, const std::string& text) {
  Tree tree = ReadIniText(text);
  MergeIniTree(tree, args);
  return WriteIniText(tree);
}

TEST(MergeInputIni, RecordsChangeTheTreeAsTheListSays) {
  const std::string text =
      "; names\r\n[UM]\r\num00001Name=Count\r\num00002Name=Total\r\n\r\n[IO_1_1]\r\nportName=Port A\r\n";
  struct Case {
    const char* name;
    EditInputArgs args;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing: comments and blank lines go",
       {},
       "[UM]\r\num00001Name=Count\r\num00002Name=Total\r\n[IO_1_1]\r\nportName=Port A\r\n"},
      {"a value change keeps its place",
       {{"UM", "um00001Name", "um00001Name", "Count", "Counter"}},
       "[UM]\r\num00001Name=Counter\r\num00002Name=Total\r\n[IO_1_1]\r\nportName=Port A\r\n"},
      {"a rename moves the value to the new key, last",
       {{"UM", "um00001Name", "um00003Name", "", "Sum"}},
       "[UM]\r\num00002Name=Total\r\num00003Name=Sum\r\n[IO_1_1]\r\nportName=Port A\r\n"},
      {"an empty value removes the key",
       {{"UM", "um00002Name", "um00002Name", "Total", ""}},
       "[UM]\r\num00001Name=Count\r\n[IO_1_1]\r\nportName=Port A\r\n"},
      {"and the section with its last key",
       {{"IO_1_1", "portName", "portName", "Port A", ""}},
       "[UM]\r\num00001Name=Count\r\num00002Name=Total\r\n"},
      {"new sections and keys come last",
       {{"AD_1_1", "ch1Name", "ch1Name", "", "Pressure"}, {"UM", "um00009Name", "um00009Name", "", "New"}},
       "[UM]\r\num00001Name=Count\r\num00002Name=Total\r\num00009Name=New\r\n[IO_1_1]\r\nportName=Port "
       "A\r\n[AD_1_1]\r\nch1Name=Pressure\r\n"},
      {"records apply in order",
       {{"UM", "um00001Name", "x", "", "1"}, {"UM", "x", "x", "1", "2"}},
       "[UM]\r\num00002Name=Total\r\nx=2\r\n[IO_1_1]\r\nportName=Port A\r\n"},
      {"a dot is part of a name",
       {{"IO.1", "a.b", "a.b", "", "v"}},
       "[UM]\r\num00001Name=Count\r\num00002Name=Total\r\n[IO_1_1]\r\nportName=Port "
       "A\r\n[IO.1]\r\na.b=v\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, IniOf(c.args, text)) << c.name;

  // A key outside every section whose name begins with the byte-order mark's bytes is written first;
  // it reads back with them, behind a mark of the text's own.
  const std::string marked = "\xEF\xBB\xBFkey=v\r\n[UM]\r\nk=1\r\n";
  const Tree tree = ReadIniText("; names\n\r\r\xEF\xBB\xBFkey=v\n[UM]\nk=1\n");
  ASSERT_EQ(1u, tree.count("\xEF\xBB\xBFkey"));
  EXPECT_EQ("\xEF\xBB\xBF" + marked, WriteIniText(tree));
  EXPECT_EQ(tree, ReadIniText(WriteIniText(tree)));
}

TEST(MergeInputIni, WhatTheIniCannotHoldChangesNothing) {
  const Tree before = ReadIniText("k=top\n[UM]\num00001Name=Count\n");
  const Arg good = {"UM", "um00001Name", "um00001Name", "Count", "Counter"};
  const EditInputArgs bad[] = {
      {good, {"UM", "um00001Name", "um00001Name", "", " padded"}},
      {good, {"UM", "um00001Name", "um00001Name", "", "padded "}},
      {good, {"UM", "um00001Name", "a=b", "", "v"}},
      {good, {"UM", ";um", ";um", "", "v"}},
      {good, {"UM", "[um", "[um", "", "v"}},
      {good, {"U]M", "k", "k", "", "v"}},
      {good, {"k", "x", "x", "", "v"}},  // "k" is a key outside any section
  };
  for (const EditInputArgs& args : bad) {
    Tree tree = before;
    EXPECT_THROW(MergeIniTree(tree, args), tavix::base::Exception) << Describe(args.back());
    EXPECT_EQ(before, tree) << Describe(args.back());
  }
}

class MergeIniFile : public tavix::test::FrontFixture {};

TEST_F(MergeIniFile, RewritesInputTxtAndAMissingOneStaysMissing) {
  const std::string path = m_project / "input.txt";
  const EditInputArgs args = {{"UM", "um00001Name", "um00002Name", "", "Total"}};
  EXPECT_THROW(gui::MergeIni(args), tavix::base::Exception);
  EXPECT_FALSE(std::ifstream(path).good());
  tavix::test::WriteFile(path, "[UM]\num00001Name=Count\n");
  gui::MergeIni(args);
  EXPECT_EQ("[UM]\r\num00002Name=Total\r\n", tavix::test::ReadFile(path));
  // A file the ini reader refuses is left as it was.
  tavix::test::WriteFile(path, "[UM]\nk=1\nk=2\n");
  EXPECT_ANY_THROW(gui::MergeIni(args));
  EXPECT_EQ("[UM]\nk=1\nk=2\n", tavix::test::ReadFile(path));
}

}  // namespace

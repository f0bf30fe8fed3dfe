#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "script/ScriptLine.h"

namespace {

using editor_host::Word;

std::vector<std::string> Texts(const std::vector<Word>& words) {
  std::vector<std::string> texts;
  for (const Word& w : words)
    texts.push_back((w.quoted ? "Q:" : "") + w.text);
  return texts;
}

struct LineCase {
  const char* line;
  std::vector<std::string> words;  // "Q:" marks a quoted word
};

TEST(ScriptLineTest, SplitsWordsQuotesAndComments) {
  const std::vector<LineCase> cases = {
      {"", {}},
      {"   \t ", {}},
      {"# only a comment", {}},
      {"  #12 at the start is a comment too", {}},
      {"save", {"save"}},
      {"  click  10\t20  ", {"click", "10", "20"}},
      {"drop \"Bit output\" 1 2 # put one", {"drop", "Q:Bit output", "1", "2"}},
      {"select #3 #14 $last start", {"select", "#3", "#14", "$last", "start"}},
      {"echo a#b #x", {"echo", "a#b"}},
      {"echo \"\"", {"echo", "Q:"}},
      {"echo \"a \\\"b\\\" \\\\ \\n\\t\"", {"echo", "Q:a \"b\" \\ \n\t"}},
      {"echo \"# no comment\"", {"echo", "Q:# no comment"}},
      {"save\r", {"save"}},
  };
  for (const LineCase& c : cases) {
    std::vector<Word> words;
    std::string error;
    ASSERT_TRUE(editor_host::ParseScriptLine(c.line, words, error)) << c.line << ": " << error;
    EXPECT_EQ(c.words, Texts(words)) << c.line;
  }
}

TEST(ScriptLineTest, RefusesMalformedLines) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"echo \"open", "missing closing quote"},
      {"echo \"ends in a backslash\\", "missing closing quote"},
      {"echo \"bad \\q\"", "unknown escape \\q"},
      {"echo \"a\"b", "a quoted word must end at a blank"},
      {"echo a\"b\"", "a quote inside a word"},
      {std::string("echo a\0b", 8), "zero byte in the line"},
      {"echo " + std::string(editor_host::kMaxLineBytes, 'x'), "line longer than 65536 bytes"},
  };
  for (const auto& c : cases) {
    std::vector<Word> words(1);
    std::string error;
    EXPECT_FALSE(editor_host::ParseScriptLine(c.first, words, error)) << c.first.substr(0, 40);
    EXPECT_EQ(c.second, error);
    EXPECT_TRUE(words.empty());
  }
  std::string many = "echo";
  for (std::size_t i = 0; i < editor_host::kMaxWords; ++i)
    many += " w";
  std::vector<Word> words;
  std::string error;
  EXPECT_FALSE(editor_host::ParseScriptLine(many, words, error));
  EXPECT_EQ("more than 1024 words", error);
}

TEST(ScriptLineTest, ChecksCommandNamesAndArgumentCounts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"save", ""},
      {"open a b c d e", ""},
      {"frobnicate 1", "unknown command \"frobnicate\""},
      {"\"save\"", "unknown command \"save\""},
      {"save now", "usage: save"},
      {"click 1", "usage: click X Y [shift]"},
      {"drag 1 2 3 4 right steps=3 shift extra", "usage: drag X1 Y1 X2 Y2 [right] [steps=N] [shift]"},
      {"open", "usage: open NAME..."},
  };
  for (const auto& c : cases) {
    std::vector<Word> words;
    std::string error;
    ASSERT_TRUE(editor_host::ParseScriptLine(c.first, words, error));
    EXPECT_EQ(c.second.empty(), editor_host::CheckCommand(words, error)) << c.first;
    if (!c.second.empty()) {
      EXPECT_EQ(c.second, error);
    }
  }
}

TEST(ScriptLineTest, ReadsValues) {
  int v = 0;
  EXPECT_TRUE(editor_host::ParseInt("-2147483648", v));
  EXPECT_EQ(-2147483647 - 1, v);
  EXPECT_TRUE(editor_host::ParseInt("2147483647", v));
  EXPECT_EQ(2147483647, v);
  for (const char* bad : {"", "-", "2147483648", "+1", "1.5", " 1", "0x10", "99999999999999999999"})
    EXPECT_FALSE(editor_host::ParseInt(bad, v)) << bad;

  editor_host::PartRef ref;
  EXPECT_TRUE(editor_host::ParsePartRef(Word{"#17", false}, ref));
  EXPECT_EQ(editor_host::PartRef::Id, ref.kind);
  EXPECT_EQ(17, ref.id);
  EXPECT_TRUE(editor_host::ParsePartRef(Word{"$last", false}, ref));
  EXPECT_EQ(editor_host::PartRef::Last, ref.kind);
  EXPECT_TRUE(editor_host::ParsePartRef(Word{"start", false}, ref));
  EXPECT_EQ(editor_host::PartRef::Start, ref.kind);
  for (const char* bad : {"#", "#-1", "#a", "17", "last"})
    EXPECT_FALSE(editor_host::ParsePartRef(Word{bad, false}, ref)) << bad;
  EXPECT_FALSE(editor_host::ParsePartRef(Word{"start", true}, ref));

  const std::vector<std::pair<const char*, std::uint32_t>> keys = {{"a", 0x41},
                                                                   {"Z", 0x5A},
                                                                   {"7", 0x37},
                                                                   {"ctrl+s", 0x20053},
                                                                   {"Ctrl+Shift+Z", 0x3005A},
                                                                   {"delete", 0x2E},
                                                                   {"left", 0x25},
                                                                   {"alt+f4", 0x40073},
                                                                   {"escape", 0x1B},
                                                                   {"f1", 0x70},
                                                                   {"shift+tab", 0x10009}};
  for (const auto& k : keys) {
    std::uint32_t key = 0;
    EXPECT_TRUE(editor_host::ParseKey(k.first, key)) << k.first;
    EXPECT_EQ(k.second, key) << k.first;
  }
  for (const char* bad : {"", "ctrl+", "meta+a", "ctrl+ctrl+a", "f13", "f0", "ab", "shift"}) {
    std::uint32_t key = 0;
    EXPECT_FALSE(editor_host::ParseKey(bad, key)) << bad;
  }

  std::string name, value;
  EXPECT_TRUE(editor_host::SplitNameValue("steps=a=b", name, value));
  EXPECT_EQ("steps", name);
  EXPECT_EQ("a=b", value);
  EXPECT_FALSE(editor_host::SplitNameValue("=1", name, value));
  EXPECT_FALSE(editor_host::SplitNameValue("steps", name, value));
}

// The commands the host program's script language has.
TEST(ScriptLineTest, TheTableHoldsEveryCommandOnce) {
  const std::vector<std::string> expected = {"new",
                                             "open",
                                             "open-all",
                                             "activate",
                                             "close",
                                             "close-all",
                                             "save",
                                             "save-as",
                                             "save-all",
                                             "rename",
                                             "delete-program",
                                             "copy-program",
                                             "paste-program",
                                             "import",
                                             "quit",
                                             "drop",
                                             "click",
                                             "dblclick",
                                             "rclick",
                                             "drag",
                                             "move",
                                             "wheel",
                                             "key",
                                             "select",
                                             "connect",
                                             "mode",
                                             "menu",
                                             "tool",
                                             "zoom",
                                             "context",
                                             "undo",
                                             "redo",
                                             "param",
                                             "set",
                                             "comment",
                                             "axis",
                                             "apply",
                                             "ok",
                                             "property",
                                             "options",
                                             "replace",
                                             "answer",
                                             "tick",
                                             "paint",
                                             "resize",
                                             "raise",
                                             "debugger",
                                             "debugger-send",
                                             "serve",
                                             "expect-title",
                                             "expect-modified",
                                             "expect-enabled",
                                             "expect-checked",
                                             "expect-parts",
                                             "expect-part",
                                             "expect-file",
                                             "expect-no-file",
                                             "expect-output",
                                             "expect-box",
                                             "expect-sent",
                                             "picture",
                                             "dump",
                                             "echo"};
  std::vector<std::string> names;
  for (const editor_host::CommandInfo& command : editor_host::Commands())
    names.push_back(command.name);
  EXPECT_EQ(expected, names);
}

}  // namespace

#pragma once

// The host program's script language: one command a line, split into words, and the table of the
// commands it knows (names, arguments and the help text made from them).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace editor_host {

// Bounds of one line.
constexpr std::size_t kMaxLineBytes = 64 * 1024;
constexpr std::size_t kMaxWords = 1024;

struct Word {
  std::string text;
  // Written in double quotes (a quoted word is never a part reference or a keyword).
  bool quoted = false;
};

// One line split into words: blanks separate words; a word in double quotes may hold blanks and the
// escapes \" \\ \n \t; a "#" that begins the line, or begins a word and is not followed by a digit,
// starts a comment. An empty or comment-only line gives no words. False with a reason for a line that
// is too long, holds a zero byte or an unknown escape, or ends inside quotes.
bool ParseScriptLine(const std::string& line, std::vector<Word>& words, std::string& error);

// One command of the table: its name, its arguments as the help shows them, the number of arguments it
// takes (max_args -1: no limit) and a one-line summary.
struct CommandInfo {
  const char* name;
  const char* arguments;
  int min_args;
  int max_args;
  const char* summary;
};

// Every command, in the order the help lists them.
const std::vector<CommandInfo>& Commands();
// The command of that name; null when there is none.
const CommandInfo* FindCommand(const std::string& name);
// Checks the name and the number of arguments of a parsed line (words[0] is the command); false with a
// reason.
bool CheckCommand(const std::vector<Word>& words, std::string& error);
// The text of --help: the usage, the options and every command of the table.
std::string HelpText();

// A decimal int without blanks, an optional "-" first; false when it is not one or does not fit.
bool ParseInt(const std::string& text, int& value);

// A part as a script names it: "#ID" (a repository id), "$last" (the part of the last drop) or "start".
struct PartRef {
  enum Kind { Id, Last, Start };
  Kind kind = Id;
  int id = 0;
};
bool ParsePartRef(const Word& word, PartRef& ref);

// A key as "ctrl+shift+s": modifiers ctrl, shift and alt joined by "+" with a key name (a letter, a
// digit, f1 to f12, left, up, right, down, delete, escape, enter, tab, space, backspace, home, end,
// pageup, pagedown, insert), case-insensitive. The result is the key code with the modifier bits
// (shift 0x10000, ctrl 0x20000, alt 0x40000).
bool ParseKey(const std::string& text, std::uint32_t& key_data);

// "NAME=VALUE" split at its first "="; false without "=" or with an empty name.
bool SplitNameValue(const std::string& text, std::string& name, std::string& value);

}  // namespace editor_host

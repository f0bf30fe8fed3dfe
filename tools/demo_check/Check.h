#pragma once

// The checks of a project folder that the demo script made: each program's controller program file
// (".output") against an expected chart, its design file and task images, and the names that must be
// gone. The expected charts are a small text file of the demo:
//
//   # a comment
//   program NAME              a program; key=value lines before its first part are header lines
//   part LABEL NUMBER [-> TRUE [/ FALSE]]
//                             its next part: "partsNo" NUMBER, successors by label ("-" for none)
//   key=value                 a line the last part's block holds (in the order given)
//   gone NAME                 no files, tiles or index entry of that program are left
//
// Parts are listed in the order of their blocks (ascending step numbers).

#include <cstddef>
#include <string>
#include <vector>

namespace demo_check {

// Files larger than this are refused unread.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

struct Line {
  std::string key;
  std::string value;
};

// A controller program file: its header (the lines before the first "partsNo") and one block of lines
// per part, each beginning with its "partsNo" line.
struct OutputFile {
  std::vector<Line> header;
  std::vector<std::vector<Line>> blocks;
};

// Every line "key=value" ended by CR LF, the key not empty. False with the reason (and its line).
bool ParseOutput(const std::string& text, OutputFile& file, std::string& error);

struct ExpectedPart {
  std::string label;
  int parts_no = -1;
  std::string next_true;   // a label, empty for none
  std::string next_false;  // a label, empty for none
  std::vector<Line> lines;
};

struct ExpectedProgram {
  std::string name;
  std::vector<Line> header;
  std::vector<ExpectedPart> parts;
  std::vector<std::string> gone;
};

// The expected charts in the format above; false with the reason (and its line) for an unknown word,
// a label used twice or never defined, or a successor that is the start part (it has no step number).
bool ParseExpected(const std::string& text, std::vector<ExpectedProgram>& programs, std::string& error);

// A regular file of at most kMaxFileBytes, read whole; false with the reason.
bool ReadSmallFile(const std::string& path, std::string& content, std::string& error);

// The text form of a task id: 8-4-4-4-12 lower-case hexadecimal digits.
bool IsTaskIdForm(const std::string& text);

// Every check of the project folder against the programs; one message per failure, none when all hold.
std::vector<std::string> CheckProject(const std::string& project,
                                      const std::vector<ExpectedProgram>& programs);

// The programs' ".output" files of the two folders, line by line, the task ids aside (every save gives
// a program a new one); one message per program that differs.
std::vector<std::string> CompareOutputs(const std::string& first, const std::string& second,
                                        const std::vector<ExpectedProgram>& programs);

// A PNG file (its signature); one message when it is not.
std::vector<std::string> CheckPicture(const std::string& path);

}  // namespace demo_check

#include "Check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "tavix/apl/TiiManager.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"

namespace demo_check {

namespace {

const int kStartPartNo = 0;
const int kEndPartNo = 999;

std::string At(int line) {
  return "line " + std::to_string(line) + ": ";
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && (IsBlank(text[end - 1]) || text[end - 1] == '\r'))
    --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// A decimal int, an optional "-" first, nothing else.
bool ToInt(const std::string& text, int& value) {
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= digits || text.size() > digits + 9)
    return false;
  long v = 0;
  for (std::size_t i = digits; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9')
      return false;
    v = v * 10 + (text[i] - '0');
  }
  value = static_cast<int>(digits ? -v : v);
  return true;
}

bool SplitLine(const std::string& text, Line& line) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0)
    return false;
  line.key = text.substr(0, eq);
  line.value = text.substr(eq + 1);
  return true;
}

// The value of the first line with the key, or null.
const std::string* Find(const std::vector<Line>& lines, const std::string& key) {
  for (const Line& line : lines) {
    if (line.key == key)
      return &line.value;
  }
  return nullptr;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The tile files of a program in the folder ("NAME_*.jpg").
std::vector<std::string> Tiles(const std::string& project, const std::string& name) {
  std::vector<std::string> names;
  tavix::os::ListDirectory(project, name + "_*.jpg", names);
  return names;
}

// Checks one program's blocks against its expected parts.
void CheckBlocks(const std::string& file, const OutputFile& output, const ExpectedProgram& program,
                 std::vector<std::string>& failures, std::set<int>& steps) {
  if (output.blocks.size() != program.parts.size()) {
    failures.push_back(file + ": " + std::to_string(output.blocks.size()) + " part blocks, expected " +
                       std::to_string(program.parts.size()));
    return;
  }
  std::map<std::string, int> step_of;
  int last_step = -1;
  for (std::size_t i = 0; i < program.parts.size(); ++i) {
    const ExpectedPart& part = program.parts[i];
    const std::vector<Line>& block = output.blocks[i];
    const std::string where = file + ": block " + std::to_string(i + 1) + " (" + part.label + "): ";
    if (block.front().value != std::to_string(part.parts_no))
      failures.push_back(where + "partsNo=" + block.front().value + ", expected " +
                         std::to_string(part.parts_no));
    const std::string* step = Find(block, "stepID");
    int id = -1;
    if (part.parts_no == kStartPartNo) {
      if (step)
        failures.push_back(where + "the start part has a stepID");
    } else if (!step || !ToInt(*step, id) || id < 0) {
      failures.push_back(where + "no stepID");
    } else if (id <= last_step) {
      failures.push_back(where + "stepID " + *step + " is not above the one before");
    } else {
      step_of[part.label] = id;
      steps.insert(id);
      last_step = id;
    }
    if (!Find(block, "comment"))
      failures.push_back(where + "no comment");
    // The expected lines in their order.
    std::size_t at = 0;
    for (const Line& want : part.lines) {
      while (at < block.size() && (block[at].key != want.key || block[at].value != want.value))
        ++at;
      if (at == block.size()) {
        const std::string* have = Find(block, want.key);
        failures.push_back(where + "no line " + want.key + "=" + want.value +
                           (have ? " (" + want.key + "=" + *have + ")" : std::string()) + " in its place");
        at = 0;
        continue;
      }
      ++at;
    }
  }
  for (std::size_t i = 0; i < program.parts.size(); ++i) {
    const ExpectedPart& part = program.parts[i];
    const std::vector<Line>& block = output.blocks[i];
    const std::string where = file + ": block " + std::to_string(i + 1) + " (" + part.label + "): ";
    const char* keys[] = {"next_t", "next_f"};
    const std::string* labels[] = {&part.next_true, &part.next_false};
    for (int k = 0; k < 2; ++k) {
      const std::string* value = Find(block, keys[k]);
      if (part.parts_no == kEndPartNo) {
        if (value)
          failures.push_back(where + "the end part has " + keys[k]);
        continue;
      }
      const std::string expected = labels[k]->empty()          ? "-1"
                                   : step_of.count(*labels[k]) ? std::to_string(step_of[*labels[k]])
                                                               : "the step of " + *labels[k];
      if (!value)
        failures.push_back(where + "no " + keys[k]);
      else if (*value != expected)
        failures.push_back(where + keys[k] + "=" + *value + ", expected " + expected +
                           (labels[k]->empty() ? std::string() : " (" + *labels[k] + ")"));
    }
  }
}

// The index entry of the program: tiles that exist as JPEG files and show every part.
void CheckImages(const std::string& project, const std::vector<tavix::apl::TaskImageInfo>& index,
                 const ExpectedProgram& program, const std::set<int>& steps,
                 std::vector<std::string>& failures) {
  const std::string design = program.name + ".design";
  const auto entry = std::find_if(index.begin(), index.end(), [&](const tavix::apl::TaskImageInfo& info) {
    return info.m_design_filename == design;
  });
  if (entry == index.end()) {
    failures.push_back(std::string(tavix::apl::TiiManager::kFileName) + ": no entry of " + design);
    return;
  }
  if (entry->m_image_datas.empty())
    failures.push_back(std::string(tavix::apl::TiiManager::kFileName) + ": " + design + " has no tile");
  std::set<int> shown;
  std::set<std::string> listed;
  for (const tavix::apl::TaskImageInfo::ImageData& image : entry->m_image_datas) {
    listed.insert(image.m_image_name);
    for (const tavix::apl::TaskImageInfo::PartData& part : image.m_part_datas)
      shown.insert(part.m_step_id);
    std::string content, error;
    if (!ReadSmallFile(project + "/" + image.m_image_name, content, error))
      failures.push_back("tile " + image.m_image_name + ": " + error);
    else if (content.compare(0, 3, "\xFF\xD8\xFF") != 0)
      failures.push_back("tile " + image.m_image_name + ": not a JPEG file");
  }
  for (int step : steps) {
    if (!shown.count(step))
      failures.push_back(design + ": no tile shows step " + std::to_string(step));
  }
  // The start part is shown too, under its id, which the program file does not give.
  if (shown.size() != program.parts.size())
    failures.push_back(design + ": the tiles show " + std::to_string(shown.size()) + " parts, expected " +
                       std::to_string(program.parts.size()));
  for (const std::string& tile : Tiles(project, program.name)) {
    if (!listed.count(tile))
      failures.push_back("tile " + tile + " is not in the index");
  }
}

}  // namespace

bool ParseOutput(const std::string& text, OutputFile& file, std::string& error) {
  file = OutputFile();
  std::size_t begin = 0;
  int number = 0;
  while (begin < text.size()) {
    ++number;
    const std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) {
      error = At(number) + "not ended by CR LF";
      return false;
    }
    Line line;
    if (!SplitLine(text.substr(begin, end - begin), line)) {
      error = At(number) + "not key=value";
      return false;
    }
    if (line.key.find_first_of("\r\n") != std::string::npos ||
        line.value.find_first_of("\r\n") != std::string::npos) {
      error = At(number) + "a lone CR or LF";
      return false;
    }
    if (line.key == "partsNo")
      file.blocks.emplace_back();
    (file.blocks.empty() ? file.header : file.blocks.back()).push_back(line);
    begin = end + 2;
  }
  return true;
}

bool ParseExpected(const std::string& text, std::vector<ExpectedProgram>& programs, std::string& error) {
  programs.clear();
  std::istringstream in(text);
  int number = 0;
  std::vector<std::pair<int, std::string>> uses;  // the successors named in the current program
  auto close_program = [&]() {
    if (programs.empty())
      return true;
    const ExpectedProgram& program = programs.back();
    for (const auto& use : uses) {
      const auto part = std::find_if(program.parts.begin(), program.parts.end(),
                                     [&](const ExpectedPart& p) { return p.label == use.second; });
      if (part == program.parts.end()) {
        error = At(use.first) + "no part " + use.second + " in " + program.name;
        return false;
      }
      if (part->parts_no == kStartPartNo) {
        error = At(use.first) + "the start part " + use.second + " has no step number to lead to";
        return false;
      }
    }
    uses.clear();
    return true;
  };
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = Trim(raw);
    const std::vector<std::string> words = Words(line);
    if (words.empty() || line[0] == '#')
      continue;  // blank (white space of any kind) or a comment
    if (words[0] == "program") {
      if (words.size() != 2) {
        error = At(number) + "program NAME";
        return false;
      }
      if (!close_program())
        return false;
      for (const ExpectedProgram& p : programs) {
        if (p.name == words[1]) {
          error = At(number) + "program " + words[1] + " twice";
          return false;
        }
      }
      programs.emplace_back();
      programs.back().name = words[1];
    } else if (programs.empty()) {
      error = At(number) + "before the first program";
      return false;
    } else if (words[0] == "part") {
      ExpectedPart part;
      const bool arrow = words.size() >= 5 && words[3] == "->";
      const bool branch = arrow && words.size() == 7 && words[5] == "/";
      if ((words.size() != 3 && !(arrow && words.size() == 5) && !branch) ||
          !ToInt(words[2], part.parts_no) || part.parts_no < 0) {
        error = At(number) + "part LABEL NUMBER [-> TRUE [/ FALSE]]";
        return false;
      }
      part.label = words[1];
      for (const ExpectedPart& p : programs.back().parts) {
        if (p.label == part.label) {
          error = At(number) + "part " + part.label + " twice";
          return false;
        }
      }
      if (arrow && words[4] != "-")
        part.next_true = words[4];
      if (branch && words[6] != "-")
        part.next_false = words[6];
      if (part.parts_no == kEndPartNo && (!part.next_true.empty() || !part.next_false.empty())) {
        error = At(number) + "an end part has no successor";
        return false;
      }
      for (const std::string* next : {&part.next_true, &part.next_false}) {
        if (!next->empty())
          uses.emplace_back(number, *next);
      }
      programs.back().parts.push_back(part);
    } else if (words[0] == "gone") {
      if (words.size() != 2) {
        error = At(number) + "gone NAME";
        return false;
      }
      programs.back().gone.push_back(words[1]);
    } else {
      Line entry;
      if (!SplitLine(line, entry) || entry.key.find_first_of(" \t") != std::string::npos) {
        error = At(number) + "unknown line \"" + line + "\"";
        return false;
      }
      std::vector<Line>& lines =
          programs.back().parts.empty() ? programs.back().header : programs.back().parts.back().lines;
      lines.push_back(entry);
    }
  }
  return close_program();
}

bool ReadSmallFile(const std::string& path, std::string& content, std::string& error) {
  tavix::os::File file;
  if (const int code =
          tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file)) {
    error = "cannot open " + path + ": " + std::strerror(code);
    return false;
  }
  struct stat st;
  if (::fstat(file.Descriptor(), &st) != 0 || st.st_size < 0 ||
      static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
    error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return false;
  }
  std::string text;
  if (const int code = file.ReadAll(text)) {
    error = "cannot read " + path + ": " + std::strerror(code);
    return false;
  }
  if (text.size() > kMaxFileBytes) {
    error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return false;
  }
  content.swap(text);
  return true;
}

bool IsTaskIdForm(const std::string& text) {
  static const std::size_t groups[] = {8, 4, 4, 4, 12};
  std::size_t at = 0;
  for (std::size_t g = 0; g < 5; ++g) {
    if (g > 0) {
      if (at >= text.size() || text[at] != '-')
        return false;
      ++at;
    }
    for (std::size_t i = 0; i < groups[g]; ++i, ++at) {
      if (at >= text.size() ||
          !((text[at] >= '0' && text[at] <= '9') || (text[at] >= 'a' && text[at] <= 'f')))
        return false;
    }
  }
  return at == text.size();
}

std::vector<std::string> CheckProject(const std::string& project,
                                      const std::vector<ExpectedProgram>& programs) {
  std::vector<std::string> failures;
  const std::string index_path = project + "/" + tavix::apl::TiiManager::kFileName;
  std::vector<tavix::apl::TaskImageInfo> index;
  bool have_index = false;
  {
    std::string content, error;
    if (!ReadSmallFile(index_path, content, error)) {
      failures.push_back(error);
    } else {
      try {
        index = tavix::apl::TiiManager::Parse(content);
        have_index = true;
      } catch (const std::exception& e) {
        failures.push_back(index_path + " cannot be read: " + e.what());
      }
    }
  }
  for (const ExpectedProgram& program : programs) {
    const std::string file = program.name + ".output";
    std::string content, error;
    OutputFile output;
    if (!ReadSmallFile(project + "/" + file, content, error)) {
      failures.push_back(error);
      continue;
    }
    if (!ParseOutput(content, output, error)) {
      failures.push_back(file + ": " + error);
      continue;
    }
    static const char* const header[] = {"taskID", "taskKind", "startState", "emgState"};
    bool header_ok = output.header.size() == 4;
    for (std::size_t i = 0; header_ok && i < 4; ++i)
      header_ok = output.header[i].key == header[i];
    if (!header_ok) {
      failures.push_back(file + ": the header is not taskID, taskKind, startState, emgState");
      continue;
    }
    const std::string& task_id = output.header[0].value;
    if (!IsTaskIdForm(task_id))
      failures.push_back(file + ": the first line does not give a task id (\"" + output.header[0].value +
                         "\")");
    for (const Line& want : program.header) {
      const std::string* have = Find(output.header, want.key);
      if (!have || *have != want.value)
        failures.push_back(file + ": " + want.key + "=" + (have ? *have : std::string("(none)")) +
                           ", expected " + want.value);
    }
    // The design file holds the same task id.
    std::string design;
    if (!ReadSmallFile(project + "/" + program.name + ".design", design, error))
      failures.push_back(error);
    else if (design.find("<m_uuid>" + task_id + "</m_uuid>") == std::string::npos)
      failures.push_back(program.name + ".design does not hold the task id of " + file);
    std::set<int> steps;
    CheckBlocks(file, output, program, failures, steps);
    if (have_index)
      CheckImages(project, index, program, steps, failures);
    for (const std::string& gone : program.gone) {
      for (const char* extension : {".design", ".output"}) {
        if (Exists(project + "/" + gone + extension))
          failures.push_back(gone + extension + " is still there");
      }
      for (const std::string& tile : Tiles(project, gone))
        failures.push_back("tile " + tile + " is still there");
      for (const tavix::apl::TaskImageInfo& info : index) {
        if (info.m_design_filename == gone + ".design")
          failures.push_back(std::string(tavix::apl::TiiManager::kFileName) + " still lists " + gone +
                             ".design");
      }
    }
  }
  return failures;
}

std::vector<std::string> CompareOutputs(const std::string& first, const std::string& second,
                                        const std::vector<ExpectedProgram>& programs) {
  std::vector<std::string> failures;
  for (const ExpectedProgram& program : programs) {
    const std::string file = program.name + ".output";
    std::string a, b, error;
    OutputFile x, y;
    if (!ReadSmallFile(first + "/" + file, a, error) || !ReadSmallFile(second + "/" + file, b, error)) {
      failures.push_back(error);
      continue;
    }
    if (!ParseOutput(a, x, error) || !ParseOutput(b, y, error)) {
      failures.push_back(file + ": " + error);
      continue;
    }
    // Every save gives a program a new task id: the first lines agree in their key only.
    std::vector<Line> lines[2];
    for (int i = 0; i < 2; ++i) {
      const OutputFile& f = i == 0 ? x : y;
      lines[i] = f.header;
      for (const std::vector<Line>& block : f.blocks)
        lines[i].insert(lines[i].end(), block.begin(), block.end());
      if (!lines[i].empty() && lines[i][0].key == "taskID")
        lines[i][0].value.clear();
    }
    std::size_t n = 0;
    while (n < lines[0].size() && n < lines[1].size() && lines[0][n].key == lines[1][n].key &&
           lines[0][n].value == lines[1][n].value)
      ++n;
    if (n < lines[0].size() || n < lines[1].size())
      failures.push_back(first + "/" + file + " and " + second + "/" + file + " differ from line " +
                         std::to_string(n + 1));
  }
  return failures;
}

std::vector<std::string> CheckPicture(const std::string& path) {
  std::string content, error;
  if (!ReadSmallFile(path, content, error))
    return {error};
  if (content.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0)
    return {path + " is not a PNG file"};
  return {};
}

}  // namespace demo_check

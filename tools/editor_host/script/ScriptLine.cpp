#include "script/ScriptLine.h"

#include <climits>

namespace editor_host {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(const std::string& text) {
  std::string out(text);
  for (char& c : out)
    c = Lower(c);
  return out;
}

const std::vector<CommandInfo> s_commands = {
    // Programs.
    {"new", "NAME [normal|subroutine|emergency] [startup=stop|start] [emergency=stop|continue]", 1, 4,
     "a new program through the new-program form"},
    {"open", "NAME...", 1, -1, "opens programs through the open form"},
    {"open-all", "", 0, 0, "opens every program of the project (the hub's OpenAllPrg)"},
    {"activate", "NAME", 1, 1, "brings the program's task window to the front"},
    {"close", "NAME", 1, 1, "closes the program's task window"},
    {"close-all", "", 0, 0, "closes every task window (menu)"},
    {"save", "", 0, 0, "saves the active program (tool button)"},
    {"save-as", "NAME", 1, 1, "saves the active program under a new name through the save form"},
    {"save-all", "", 0, 0, "saves every modified program (menu)"},
    {"rename", "OLD NEW", 2, 2, "renames a program through the open form"},
    {"delete-program", "NAME...", 1, -1, "deletes programs through the open form"},
    {"copy-program", "NAME", 1, 1, "copies a program through the open form"},
    {"paste-program", "normal|subroutine|emergency", 1, 1, "pastes the copied program through the open form"},
    {"import", "DIR NAME...", 2, -1, "imports programs of another project directory"},
    {"quit", "", 0, 0, "closes the main form"},
    // Editing.
    {"drop", "\"DISPLAY NAME\" X Y [via X Y]...", 3, -1, "drags a part from its part list into the view"},
    {"click", "X Y [shift]", 2, 3, "a left click in the active view"},
    {"dblclick", "X Y [shift]", 2, 3, "a left double click in the active view"},
    {"rclick", "X Y [shift]", 2, 3, "a right click in the active view"},
    {"drag", "X1 Y1 X2 Y2 [right] [steps=N] [shift]", 4, 7, "a drag in the active view"},
    {"move", "X Y", 2, 2, "moves the pointer in the active view"},
    {"wheel", "D X Y [ctrl|shift]", 3, 4, "a wheel turn over the active task window"},
    {"key", "KEY", 1, 1, "a key on the active task window (ctrl+s, delete, left, ...)"},
    {"select", "PART...", 1, -1, "clicks the first part and shift-clicks the others"},
    {"connect", "PART SIDE PART SIDE", 4, 4,
     "a connector: a click on one part's joint, then on another's (top|bottom|left|right)"},
    {"mode", "selection|connector|hand", 1, 1, "switches the mode (tool button)"},
    {"menu", "WORD", 1, 1, "clicks the menu item of a command word"},
    {"tool", "WORD", 1, 1, "clicks the tool button of a command word"},
    {"zoom", "TEXT", 1, 1, "types into the zoom box and presses Enter"},
    {"context", "X Y KEY", 3, 3,
     "a right click in the active view and its context menu item KEY (a text key such as IDS_COPY)"},
    {"undo", "", 0, 0, "the undo tool button"},
    {"redo", "", 0, 0, "the redo tool button"},
    {"param", "PART", 1, 1, "opens the part's parameter form"},
    {"set", "LABEL VALUE", 2, 2, "sets a row of the parameter form"},
    {"comment", "TEXT", 1, 1, "sets the comment of the parameter form"},
    {"axis", "NAME", 1, 1, "chooses an axis in the axis parameter form"},
    {"apply", "", 0, 0, "the parameter form's Apply button"},
    {"ok", "", 0, 0, "the parameter form's OK button"},
    {"property", "LABEL=VALUE...", 1, -1,
     "opens the property form of the selection (context menu), sets its rows by label and presses OK"},
    {"options", "NAME=VALUE...", 1, -1, "sets values in the option form and presses OK"},
    {"replace", "SECTION,KEY,NEW_KEY,NEW_VALUE... in PROGRAM...", 3, -1,
     "replaces values across programs through the replace form, confirmed"},
    // Host side.
    {"answer", "yes|no|ok|cancel [N]", 1, 2, "the answer to the next N modal calls"},
    {"tick", "[N]", 0, 1, "N ticks of the main form's timer"},
    {"paint", "NAME", 1, 1, "paints the program's task window"},
    {"resize", "NAME W H", 3, 3, "resizes the program's task window"},
    {"raise", "EVENT [ARGS]", 1, 4, "raises a host query on the event hub and prints its result"},
    {"debugger", "on|off", 1, 1, "registers or removes an in-process debugger under the debugger's name"},
    {"debugger-send", "TEXT", 1, 1, "sends a text from the in-process debugger to the editor"},
    {"serve", "MS", 1, 1, "serves copy-data messages for MS milliseconds"},
    // Checks.
    {"expect-title", "TEXT", 1, 1, "the active task window's title"},
    {"expect-modified", "NAME COUNT|yes|no", 2, 2, "the program's modified count"},
    {"expect-enabled", "WORD yes|no", 2, 2, "whether the command word's button (or menu item) is enabled"},
    {"expect-checked", "WORD yes|no", 2, 2, "whether the command word's button (or menu item) is checked"},
    {"expect-parts", "N [NAME]", 1, 2, "the number of parts of the active (or named) program"},
    {"expect-part", "PART FIELD=VALUE...", 2, -1,
     "fields of a part (type, name, x, y, width, height, selected, highlighted, breakpoint)"},
    {"expect-file", "PATH", 1, 1, "a file exists (relative paths: in the project directory)"},
    {"expect-no-file", "PATH", 1, 1, "a file does not exist"},
    {"expect-output", "NAME REGEX", 2, 2, "the program's output file holds a match"},
    {"expect-box", "REGEX", 1, 1, "a message box shown so far matches"},
    {"expect-sent", "REGEX", 1, 1, "a text the in-process debugger received matches"},
    // Output.
    {"picture", "NAME FILE.png", 2, 2, "writes the program's panel picture after a render"},
    {"dump", "[FILE]", 0, 1, "writes the state as JSON (standard output without FILE)"},
    {"echo", "TEXT...", 0, -1, "prints the words"},
};

struct KeyName {
  const char* name;
  std::uint32_t code;
};

const KeyName s_keys[] = {
    {"left", 0x25},     {"up", 0x26},        {"right", 0x27}, {"down", 0x28},   {"delete", 0x2E},
    {"escape", 0x1B},   {"esc", 0x1B},       {"enter", 0x0D}, {"return", 0x0D}, {"tab", 0x09},
    {"space", 0x20},    {"backspace", 0x08}, {"home", 0x24},  {"end", 0x23},    {"pageup", 0x21},
    {"pagedown", 0x22}, {"insert", 0x2D},
};

}  // namespace

bool ParseScriptLine(const std::string& line, std::vector<Word>& words, std::string& error) {
  words.clear();
  if (line.size() > kMaxLineBytes) {
    error = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
    return false;
  }
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#' && (words.empty() || i + 1 >= n || !IsDigit(line[i + 1])))
      break;
    if (words.size() >= kMaxWords) {
      error = "more than " + std::to_string(kMaxWords) + " words";
      words.clear();
      return false;
    }
    Word word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\0') {
          error = "zero byte in the line";
          words.clear();
          return false;
        }
        if (c != '\\') {
          word.text += c;
          continue;
        }
        if (i >= n)
          break;
        const char e = line[i++];
        switch (e) {
          case '"':
          case '\\':
            word.text += e;
            break;
          case 'n':
            word.text += '\n';
            break;
          case 't':
            word.text += '\t';
            break;
          default:
            error = std::string("unknown escape \\") + (e >= 0x20 && e < 0x7F ? std::string(1, e) : "?");
            words.clear();
            return false;
        }
      }
      if (!closed) {
        error = "missing closing quote";
        words.clear();
        return false;
      }
      if (i < n && !IsBlank(line[i])) {
        error = "a quoted word must end at a blank";
        words.clear();
        return false;
      }
    } else {
      while (i < n && !IsBlank(line[i])) {
        if (line[i] == '\0') {
          error = "zero byte in the line";
          words.clear();
          return false;
        }
        if (line[i] == '"') {
          error = "a quote inside a word";
          words.clear();
          return false;
        }
        word.text += line[i++];
      }
    }
    words.push_back(word);
  }
  return true;
}

const std::vector<CommandInfo>& Commands() {
  return s_commands;
}

const CommandInfo* FindCommand(const std::string& name) {
  for (const CommandInfo& command : s_commands) {
    if (name == command.name)
      return &command;
  }
  return nullptr;
}

bool CheckCommand(const std::vector<Word>& words, std::string& error) {
  if (words.empty()) {
    error = "no command";
    return false;
  }
  const CommandInfo* command = words[0].quoted ? nullptr : FindCommand(words[0].text);
  if (!command) {
    error = "unknown command \"" + words[0].text + "\"";
    return false;
  }
  const int args = static_cast<int>(words.size()) - 1;
  if (args < command->min_args || (command->max_args >= 0 && args > command->max_args)) {
    error = std::string("usage: ") + command->name + (*command->arguments ? " " : "") + command->arguments;
    return false;
  }
  return true;
}

std::string HelpText() {
  std::string text =
      "usage: editor_host --project DIR [--host-dir DIR] [--runtime-dir DIR] [--title TITLE]\n"
      "                   [--debugger NAME] [--mode MODE] [--texts FILE|keys] [--script FILE|-]\n"
      "                   [--strict] [--help]\n"
      "\n"
      "Starts the editor on the project directory and runs the script (without one, a prompt on\n"
      "standard input). Exit codes: 0 done, 1 a check failed, 2 a script or usage error, 3 the editor\n"
      "did not start.\n"
      "\n"
      "options:\n"
      "  --project DIR      the project directory\n"
      "  --host-dir DIR     the host program's directory (\"config.xml\", \"input.txt\", the configuration)\n"
      "  --runtime-dir DIR  the directory of the copy-data endpoints\n"
      "  --title TITLE      the main form's title and copy-data name (default \"editor_host\")\n"
      "  --debugger NAME    the debugger's name\n"
      "  --mode MODE        the start mode (\"update_input_diff\")\n"
      "  --texts FILE|keys  the text table, or keys for every text as its key\n"
      "  --script FILE|-    the script (\"-\": standard input)\n"
      "  --strict           a modal call the script did not answer is an error\n"
      "\n"
      "Script lines: one command each; \"#\" begins a comment; \"...\" quotes a word (\\\" \\\\ \\n \\t);\n"
      "parts are #ID, $last (the last drop's part) or start; positions are panel pixels.\n"
      "\n"
      "commands:\n";
  for (const CommandInfo& command : s_commands) {
    std::string head = std::string("  ") + command.name;
    if (*command.arguments)
      head += std::string(" ") + command.arguments;
    text += head + "\n      " + command.summary + "\n";
  }
  return text;
}

bool ParseInt(const std::string& text, int& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative)
    i = 1;
  if (i >= text.size())
    return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i]))
      return false;
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1)
      return false;
  }
  if (negative)
    v = -v;
  if (v < INT_MIN || v > INT_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}

bool ParsePartRef(const Word& word, PartRef& ref) {
  if (word.quoted)
    return false;
  if (word.text == "$last") {
    ref.kind = PartRef::Last;
    ref.id = 0;
    return true;
  }
  if (word.text == "start") {
    ref.kind = PartRef::Start;
    ref.id = 0;
    return true;
  }
  int id = 0;
  if (word.text.size() < 2 || word.text[0] != '#' || word.text[1] == '-' ||
      !ParseInt(word.text.substr(1), id))
    return false;
  ref.kind = PartRef::Id;
  ref.id = id;
  return true;
}

bool ParseKey(const std::string& text, std::uint32_t& key_data) {
  const std::string key = LowerText(text);
  std::uint32_t modifiers = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = key.find('+', start);
    // A "+" as the last character is the key name's part, not a separator.
    if (plus == std::string::npos || plus + 1 >= key.size())
      break;
    const std::string mod = key.substr(start, plus - start);
    std::uint32_t bit = 0;
    if (mod == "shift")
      bit = 0x10000;
    else if (mod == "ctrl" || mod == "control")
      bit = 0x20000;
    else if (mod == "alt")
      bit = 0x40000;
    else
      return false;
    if (modifiers & bit)
      return false;
    modifiers |= bit;
    start = plus + 1;
  }
  const std::string name = key.substr(start);
  std::uint32_t code = 0;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    code = static_cast<std::uint32_t>(name[0] - 'a' + 'A');
  } else if (name.size() == 1 && IsDigit(name[0])) {
    code = static_cast<std::uint32_t>(name[0]);
  } else if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    if (name[1] == '-' || !ParseInt(name.substr(1), n) || n < 1 || n > 12)
      return false;
    code = static_cast<std::uint32_t>(0x70 + n - 1);
  } else {
    for (const KeyName& key : s_keys) {
      if (name == key.name)
        code = key.code;
    }
  }
  if (code == 0)
    return false;
  key_data = code | modifiers;
  return true;
}

bool SplitNameValue(const std::string& text, std::string& name, std::string& value) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0)
    return false;
  name = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

}  // namespace editor_host

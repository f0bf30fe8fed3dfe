#include "DebuggerPeer.h"

#include <errno.h>
#include <poll.h>
#include <regex.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tavix/os/CopyData.h"
#include "tavix/os/Text.h"

namespace os = tavix::os;

namespace peer {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultWaitMs = 5000;

void Complain(const std::string& text) {
  std::fprintf(stderr, "debugger_peer: %s\n", text.c_str());
  std::fflush(stderr);
}

// A received text as one line: line breaks and backslashes escaped.
std::string AsLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else if (c == '\\')
      line += "\\\\";
    else
      line += c;
  }
  return line;
}

bool ParseMilliseconds(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::atoi(text.c_str());
  return true;
}

int MillisecondsLeft(Clock::time_point end) {
  const Clock::time_point now = Clock::now();
  if (end <= now)
    return 0;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1);
}

// An extended POSIX regular expression, searched for anywhere in a text.
class Expression {
 public:
  Expression() = default;
  ~Expression() {
    if (m_compiled)
      regfree(&m_regex);
  }
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;
  bool Compile(const std::string& pattern) {
    m_compiled = regcomp(&m_regex, pattern.c_str(), REG_EXTENDED | REG_NOSUB) == 0;
    return m_compiled;
  }
  bool Matches(const std::string& text) const {
    return m_compiled && regexec(&m_regex, text.c_str(), 0, nullptr, 0) == 0;
  }

 private:
  regex_t m_regex;
  bool m_compiled = false;
};

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--name" && has_value) {
      options.name = argv[++i];
    } else if (arg == "--editor" && has_value) {
      options.editor = argv[++i];
    } else if (arg == "--runtime-dir" && has_value) {
      options.runtime_dir = argv[++i];
    } else if (arg == "--send" && has_value) {
      options.sends.push_back(argv[++i]);
    } else if (arg == "--no-reply") {
      options.no_reply = true;
    } else if (arg == "--until-end") {
      options.until_end = true;
    } else {
      error = "unknown or incomplete argument: " + arg;
      return false;
    }
  }
  if (options.name.empty()) {
    error = "--name is required";
    return false;
  }
  return true;
}

DebuggerPeer::DebuggerPeer(const Options& options) : m_options(options) {}

DebuggerPeer::~DebuggerPeer() {
  if (m_registered)
    os::UnregisterCopyDataEndpoint(m_options.name);
}

int DebuggerPeer::Start() {
  std::string error;
  if (os::SetCopyDataDirectory(m_options.runtime_dir, &error) != 0) {
    Complain(error);
    return 3;
  }
  const int code = os::RegisterCopyDataEndpoint(m_options.name, [this](const os::CopyDataMessage& m) {
    Receive(os::CopyDataPayloadToUtf8(m.payload));
    return std::intptr_t(1);
  });
  if (code != 0) {
    Complain("cannot register as \"" + m_options.name + "\": " + strerror(code));
    return 3;
  }
  m_registered = true;
  return 0;
}

void DebuggerPeer::Receive(const std::string& text) {
  std::fputs((AsLine(text) + "\n").c_str(), stdout);
  std::fflush(stdout);
  m_unmatched.push_back(text);
  if (m_options.until_end && text == "EditorEnd")
    m_ended = true;
}

void DebuggerPeer::Send(const std::string& text) {
  if (m_options.editor.empty()) {
    Complain("no editor to send to (--editor)");
    return;
  }
  os::CopyDataMessage message;
  message.sender = m_options.name;
  try {
    message.payload = os::CopyDataPayloadFromUtf8(text);
  } catch (const os::ConversionError&) {
    Complain("not UTF-8: " + text);
    return;
  }
  if (const int code = os::SendCopyData(m_options.editor, message))
    Complain("send to \"" + m_options.editor + "\" failed: " + strerror(code));
}

bool DebuggerPeer::Serve(int timeout_ms, bool watch_input) {
  if (m_ended)
    return false;
  std::vector<pollfd> fds;
  const bool input = watch_input && m_input_open;
  if (input)
    fds.push_back({0, POLLIN, 0});
  if (!m_options.no_reply) {
    const std::vector<int> descriptors = os::GetCopyDataDescriptors();
    for (const int fd : descriptors)
      fds.push_back({fd, POLLIN, 0});
    // Beyond the listening socket, connections still being read: a stalled one is dropped once its
    // receive bound has passed, so come back by then.
    const int bound = os::GetCopyDataReceiveTimeout();
    if (descriptors.size() > 1 && (timeout_ms < 0 || timeout_ms > bound))
      timeout_ms = bound;
  }
  int n;
  do {
    n = poll(fds.data(), fds.size(), timeout_ms);
  } while (n < 0 && errno == EINTR);
  if (input && fds[0].revents != 0) {
    char buffer[4096];
    const ssize_t got = read(0, buffer, sizeof buffer);
    if (got <= 0)
      m_input_open = false;
    else
      m_input.append(buffer, static_cast<std::size_t>(got));
  }
  if (!m_options.no_reply)
    os::ServeCopyData(0);
  return !m_ended;
}

bool DebuggerPeer::Execute(const std::string& line, int* code) {
  const std::size_t blank = line.find(' ');
  const std::string command = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  if (command.empty())
    return true;
  if (command == "quit") {
    *code = 0;
    return false;
  }
  if (command == "send") {
    Send(rest);
    return !m_ended;
  }
  if (command == "sleep") {
    int ms = 0;
    if (!ParseMilliseconds(rest, ms)) {
      Complain("sleep needs milliseconds: " + line);
      *code = 2;
      return false;
    }
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (MillisecondsLeft(end) > 0) {
      if (!Serve(MillisecondsLeft(end), false)) {
        *code = 0;
        return false;
      }
    }
    return true;
  }
  if (command == "wait") {
    // "wait REGEX [MS]": the last blank-separated word is the bound when it is a number.
    std::string pattern = rest;
    int ms = kDefaultWaitMs;
    const std::size_t last = rest.rfind(' ');
    if (last != std::string::npos && ParseMilliseconds(rest.substr(last + 1), ms))
      pattern = rest.substr(0, last);
    Expression regex;
    if (!regex.Compile(pattern)) {
      Complain("bad expression: " + pattern);
      *code = 2;
      return false;
    }
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      while (!m_unmatched.empty()) {
        const std::string text = m_unmatched.front();
        m_unmatched.pop_front();
        if (regex.Matches(text))
          return true;
      }
      if (m_ended) {
        *code = 0;
        return false;
      }
      if (MillisecondsLeft(end) == 0) {
        Complain("nothing matched \"" + pattern + "\" within " + std::to_string(ms) + " ms");
        *code = 1;
        return false;
      }
      Serve(MillisecondsLeft(end), false);
    }
  }
  Complain("unknown command: " + line);
  *code = 2;
  return false;
}

int DebuggerPeer::Run() {
  for (const std::string& text : m_options.sends) {
    Send(text);
    if (m_ended)
      return 0;
  }
  for (;;) {
    std::size_t end;
    while ((end = m_input.find('\n')) != std::string::npos) {
      std::string line = m_input.substr(0, end);
      m_input.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      int code = 0;
      if (!Execute(line, &code))
        return code;
    }
    if (!m_input_open) {
      if (!m_input.empty()) {
        int code = 0;
        const std::string line = m_input;
        m_input.clear();
        if (!Execute(line, &code))
          return code;
      }
      // Without --until-end the end of input ends the program; with it, only "EditorEnd" does.
      if (!m_options.until_end)
        return 0;
    }
    if (!Serve(-1, true))
      return 0;
  }
}

}  // namespace peer

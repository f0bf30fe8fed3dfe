#pragma once

// A stand-in debugger process on the copy-data link: it registers under its name, prints every text it
// receives as one line, and sends texts to the editor.

#include <deque>
#include <string>
#include <vector>

namespace peer {

struct Options {
  std::string name;
  std::string editor;
  std::string runtime_dir;
  std::vector<std::string> sends;
  bool no_reply = false;
  bool until_end = false;
};

// Reads the command line into options; false with a message for a bad one.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

class DebuggerPeer {
 public:
  explicit DebuggerPeer(const Options& options);
  ~DebuggerPeer();
  DebuggerPeer(const DebuggerPeer&) = delete;
  DebuggerPeer& operator=(const DebuggerPeer&) = delete;

  // Registers under the name (unless it must never answer, then it only listens); the exit code of a
  // failure (with the message on standard error), else 0.
  int Start();
  // Sends the texts of the command line, then runs the commands of standard input; the exit code.
  int Run();

 private:
  // One command line of the input; false when it ends the program (with *code).
  bool Execute(const std::string& line, int* code);
  void Send(const std::string& text);
  // Serves for up to timeout_ms (negative: until input or a message arrives), also watching standard
  // input while it is open; false once "EditorEnd" ended the program.
  bool Serve(int timeout_ms, bool watch_input);
  void Receive(const std::string& text);

  Options m_options;
  bool m_registered = false;
  bool m_input_open = true;
  bool m_ended = false;
  std::string m_input;
  // Texts received and not yet matched by a wait.
  std::deque<std::string> m_unmatched;
};

}  // namespace peer

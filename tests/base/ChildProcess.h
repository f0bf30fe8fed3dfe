#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tavix {
namespace test {

// This test program started again as a separate process: /proc/self/exe --child <args...>, with pipes
// to its standard input and from its standard output.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // One line of the child's output without its line feed; empty at the end of the output.
  std::string ReadLine();
  // Closes the child's input (its signal to finish) and returns its exit code (-1 when it did not exit).
  int Wait();

 private:
  pid_t m_pid = -1;
  int m_to_child = -1;
  int m_from_child = -1;
};

// Runs a child to its end; its exit code.
int RunChild(const std::vector<std::string>& args);

// The child side, called from main for "--child": argv holds what follows "--child".
int ChildMain(int argc, char** argv);

}  // namespace test
}  // namespace tavix

#include "ChildProcess.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>

#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/Utility.h"
#include "tavix/os/File.h"

namespace tavix {
namespace test {

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  std::vector<std::string> all = {"/proc/self/exe", "--child"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all)
    argv.push_back(&a[0]);
  argv.push_back(nullptr);
  m_pid = fork();
  if (m_pid < 0)
    throw std::runtime_error("fork failed");
  if (m_pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  m_to_child = in[1];
  m_from_child = out[0];
}

ChildProcess::~ChildProcess() {
  Wait();
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char c;
  while (read(m_from_child, &c, 1) == 1 && c != '\n')
    line += c;
  return line;
}

int ChildProcess::Wait() {
  if (m_to_child >= 0)
    close(m_to_child);
  m_to_child = -1;
  if (m_pid <= 0)
    return -1;
  int status = 0;
  while (waitpid(m_pid, &status, 0) < 0) {
  }
  m_pid = -1;
  if (m_from_child >= 0)
    close(m_from_child);
  m_from_child = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunChild(const std::vector<std::string>& args) {
  ChildProcess child(args);
  return child.Wait();
}

namespace {

int LogOne(const std::string& text) {
  TAVIX_TRY {
    throw tavix::base::Exception(100, text, "src/Child.cpp", 7);
  }
  TAVIX_CATCH(;)
  return tavix::base::detail::GetLastExceptionCode();
}

void WaitForEndOfInput() {
  char c;
  while (read(0, &c, 1) > 0) {
  }
}

}  // namespace

// Modes:
//   log <config dir> <text>   logs one caught exception with the message text
//   quiet <config dir>        takes the configuration directory and logs nothing
//   hold <file>               holds file deny-write, prints "held" (or "refused"), waits for end of input
//   writable <file>           exit code 0 when FileIsWritable is true, else 1
int ChildMain(int argc, char** argv) {
  if (argc < 2)
    return 2;
  const std::string mode = argv[0];
  const std::string path = argv[1];
  if (mode == "log" && argc >= 3) {
    if (tavix::base::SetTempDirectory(path) != 0)
      return 3;
    return LogOne(argv[2]) == 100 ? 0 : 4;
  }
  if (mode == "quiet")
    return tavix::base::SetTempDirectory(path) == 0 ? 0 : 3;
  if (mode == "hold") {
    tavix::os::File file;
    const int error =
        tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, file);
    std::cout << (error == 0 ? "held" : "refused") << std::endl;
    WaitForEndOfInput();
    return 0;
  }
  if (mode == "writable")
    return tavix::base::FileIsWritable(path) ? 0 : 1;
  return 2;
}

}  // namespace test
}  // namespace tavix

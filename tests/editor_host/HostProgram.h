#pragma once

// The host program run on a script in a folder of its own: a host directory holding the shipped
// "config.xml" and "input.txt", a project directory naming its resources with that "input.txt", a copy-data
// runtime directory, and the program's exit code, standard output and standard error.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/TempDir.h"

extern char** environ;

namespace tavix {
namespace test {

struct HostRun {
  int code = -1;
  std::string out;
  std::string err;
};

class HostProgram : public ::testing::Test {
 public:
  HostProgram() {
    for (const std::string& d : {Host(), Project(), Runtime()})
      ::mkdir(d.c_str(), 0700);
    for (const char* name : {"config.xml", "input.txt"})
      WriteFile(Host() + "/" + name, ReadFile(std::string(EDITOR_HOST_DIR) + "/" + name));
    // The project names its resources with the shipped "input.txt" too.
    WriteFile(Project() + "/input.txt", ReadFile(std::string(EDITOR_HOST_DIR) + "/input.txt"));
  }

  std::string Host() const { return m_dir / "host"; }
  std::string Project() const { return m_dir / "project"; }
  std::string Runtime() const { return m_dir / "runtime"; }
  std::string Path(const std::string& name) const { return m_dir / name; }

  // The program with args, standard input from input (a file of the folder), at most two minutes.
  HostRun RunProgram(const std::vector<std::string>& args, const std::string& input = std::string()) {
    const std::string in = m_dir / "stdin.txt";
    const std::string out = m_dir / "stdout.txt";
    const std::string err = m_dir / "stderr.txt";
    WriteFile(in, input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = {EDITOR_HOST};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
      argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    HostRun run;
    const int spawned = posix_spawn(&pid, EDITOR_HOST, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(0, spawned);
    if (spawned != 0)
      return run;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    for (;;) {
      const pid_t r = ::waitpid(pid, &status, WNOHANG);
      if (r == pid)
        break;
      if (std::chrono::steady_clock::now() > end) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "editor_host did not end";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }

  // The program on a script of this folder ("script.txt") with the folder's directories.
  HostRun RunScript(const std::string& script, const std::vector<std::string>& extra = {}) {
    WriteFile(Path("script.txt"), script);
    std::vector<std::string> args = {"--project",     Project(), "--host-dir", Host(),
                                     "--runtime-dir", Runtime(), "--script",   Path("script.txt")};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(args);
  }

  static bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

 protected:
  TempDir m_dir;
};

}  // namespace test
}  // namespace tavix

// The copy-data link: 1,000 synchronous round trips of a 40-character text to an endpoint of this
// process (the sender's connection kept from one message to the next, the message read, dispatched and
// answered), against the same message and reply bytes over one connected socket pair, its receiving side
// parsing the message and encoding the reply as the endpoint does.
//
// BM_CopyDataRoundTripsTwoProcesses does the same with the receiver in another process, as the debugger
// is: a child serving its endpoint through the link's own loop (ServeCopyData), against a child reading
// and answering the same bytes over a socket pair with the parent.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace {

namespace os = tavix::os;

constexpr int kRoundTrips = 1000;

os::CopyDataMessage Message() {
  os::CopyDataMessage message;
  message.sender = "editor";
  message.payload = os::CopyDataPayloadFromUtf8("StopStep [0123456789] [0123456789] [123]");  // 40 characters
  return message;
}

bool ReadFully(int fd, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, buffer + got, size - got);
    if (n <= 0)
      return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// The receiving side of the baseline: reads one message, parses it and answers as the endpoint does;
// false at the end of the connection.
bool AnswerOverPair(int receiver, std::size_t frame_size, std::vector<char>& buffer) {
  if (!ReadFully(receiver, buffer.data(), frame_size))
    return false;
  os::CopyDataMessage message;
  if (os::ParseCopyDataFrame(buffer.data(), frame_size, message) != os::FrameStatus::Complete)
    std::abort();
  const std::string reply = os::EncodeCopyDataReply(static_cast<std::intptr_t>(message.payload.size()));
  if (write(receiver, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
    std::abort();
  return true;
}

// The sending side: the message out, the reply back, answered meanwhile by answer().
template <class Answer>
void SendOverPair(int sender, const std::string& frame, Answer answer) {
  if (write(sender, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
    std::abort();
  answer();
  char back[os::kCopyDataReplySize];
  std::intptr_t result = 0;
  if (!ReadFully(sender, back, sizeof back) || !os::ParseCopyDataReply(back, sizeof back, result))
    std::abort();
  benchmark::DoNotOptimize(result);
}

// The round trips through the link.
void SendThroughLink(const os::CopyDataMessage& message) {
  for (int i = 0; i < kRoundTrips; ++i) {
    std::intptr_t result = 0;
    if (os::SendCopyData("debugger", message, &result) != 0)
      std::abort();
    benchmark::DoNotOptimize(result);
  }
}

std::intptr_t PayloadSize(const os::CopyDataMessage& m) {
  return static_cast<std::intptr_t>(m.payload.size());
}

// A child process running body; ended with SIGKILL and reaped when this goes.
class Child {
 public:
  template <class Body>
  explicit Child(Body body) : m_pid(fork()) {
    if (m_pid < 0)
      std::abort();
    if (m_pid == 0) {
      body();
      _exit(0);
    }
  }
  ~Child() {
    kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

 private:
  pid_t m_pid;
};

void BM_CopyDataRoundTrips(benchmark::State& state) {
  static const tavix::test::TempDir s_dir("tavix-copydata-bench-");
  if (os::SetCopyDataDirectory(s_dir.path()) != 0 ||
      os::RegisterCopyDataEndpoint("debugger", &PayloadSize) != 0) {
    state.SkipWithError("no copy-data endpoint");
    return;
  }
  const os::CopyDataMessage message = Message();
  std::string frame;
  os::EncodeCopyDataFrame(message, frame);
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  std::vector<char> buffer(frame.size());
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    // Both sides of the pair in this process: the receiver answers before the sender reads.
    timer.Time([&] { SendThroughLink(message); },
               [&] {
                 for (int i = 0; i < kRoundTrips; ++i)
                   SendOverPair(pair[0], frame, [&] {
                     if (!AnswerOverPair(pair[1], frame.size(), buffer))
                       std::abort();
                   });
               });
  }
  timer.Report();
  close(pair[0]);
  close(pair[1]);
  os::UnregisterCopyDataEndpoint("debugger");
}
BENCHMARK(BM_CopyDataRoundTrips)->Unit(benchmark::kMillisecond);

void BM_CopyDataRoundTripsTwoProcesses(benchmark::State& state) {
  static const tavix::test::TempDir s_dir("tavix-copydata-bench-");
  if (os::SetCopyDataDirectory(s_dir.path()) != 0) {
    state.SkipWithError("no copy-data directory");
    return;
  }
  const os::CopyDataMessage message = Message();
  std::string frame;
  os::EncodeCopyDataFrame(message, frame);
  int pair[2], ready[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0 || pipe(ready) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  {
    Child peer([&] {
      if (os::RegisterCopyDataEndpoint("debugger", &PayloadSize) != 0 || write(ready[1], "r", 1) != 1)
        _exit(1);
      for (;;)
        os::ServeCopyData(-1);
    });
    Child plain([&] {
      close(pair[0]);
      std::vector<char> buffer(frame.size());
      while (AnswerOverPair(pair[1], frame.size(), buffer)) {
      }
    });
    char c;
    if (read(ready[0], &c, 1) != 1) {
      state.SkipWithError("the peer did not register");
      return;
    }
    tavix::bench::RatioTimer timer(state, __func__);
    for (auto _ : state) {
      timer.Time([&] { SendThroughLink(message); },
                 [&] {
                   for (int i = 0; i < kRoundTrips; ++i)
                     SendOverPair(pair[0], frame, [] {});
                 });
    }
    timer.Report();
  }
  // The killed peer's socket and lock files go with the scratch directory.
  for (const int fd : {pair[0], pair[1], ready[0], ready[1]})
    close(fd);
}
BENCHMARK(BM_CopyDataRoundTripsTwoProcesses)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();

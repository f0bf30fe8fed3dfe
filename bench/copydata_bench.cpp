// The copy-data link: 1,000 synchronous round trips of a 40-character text to an endpoint of this
// process (a connection per message, accepted, read, dispatched and answered), against the same message
// and reply bytes over one connected socket pair: the price of a connection per message.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchRatio.h"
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

// The same bytes each way over one connection that stays open; the receiving side parses the message
// and answers as the endpoint does.
void RoundTripOverPair(int sender, int receiver, const std::string& frame, std::vector<char>& buffer) {
  if (write(sender, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()) ||
      !ReadFully(receiver, buffer.data(), frame.size()))
    std::abort();
  os::CopyDataMessage message;
  if (os::ParseCopyDataFrame(buffer.data(), frame.size(), message) != os::FrameStatus::Complete)
    std::abort();
  const std::string reply = os::EncodeCopyDataReply(static_cast<std::intptr_t>(message.payload.size()));
  if (write(receiver, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
    std::abort();
  char back[os::kCopyDataReplySize];
  std::intptr_t result = 0;
  if (!ReadFully(sender, back, sizeof back) || !os::ParseCopyDataReply(back, sizeof back, result))
    std::abort();
  benchmark::DoNotOptimize(result);
}

void BM_CopyDataRoundTrips(benchmark::State& state) {
  char pattern[] = "/tmp/tavix-copydata-bench-XXXXXX";
  if (!mkdtemp(pattern) || os::SetCopyDataDirectory(pattern) != 0 ||
      os::RegisterCopyDataEndpoint("debugger", [](const os::CopyDataMessage& m) {
        return static_cast<std::intptr_t>(m.payload.size());
      }) != 0) {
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
    timer.Time(
        [&] {
          for (int i = 0; i < kRoundTrips; ++i) {
            std::intptr_t result = 0;
            if (os::SendCopyData("debugger", message, &result) != 0)
              std::abort();
            benchmark::DoNotOptimize(result);
          }
        },
        [&] {
          for (int i = 0; i < kRoundTrips; ++i)
            RoundTripOverPair(pair[0], pair[1], frame, buffer);
        });
  }
  timer.Report();
  close(pair[0]);
  close(pair[1]);
  os::UnregisterCopyDataEndpoint("debugger");
  rmdir(pattern);
}
BENCHMARK(BM_CopyDataRoundTrips)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();

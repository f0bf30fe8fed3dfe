#include <errno.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace os = tavix::os;

namespace tavix {
namespace test {

namespace {

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

os::CopyDataMessage Text(const std::string& utf8, const std::string& sender) {
  os::CopyDataMessage message;
  message.sender = sender;
  message.payload = os::CopyDataPayloadFromUtf8(utf8);
  return message;
}

// Serves until the end of standard input.
void ServeUntilEndOfInput() {
  for (;;) {
    std::vector<pollfd> fds = {{0, POLLIN, 0}};
    for (const int fd : os::GetCopyDataDescriptors())
      fds.push_back({fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR)
      return;
    if (fds[0].revents != 0) {
      char c;
      if (read(0, &c, 1) <= 0)
        return;
    }
    os::ServeCopyData(0);
  }
}

void WaitForEndOfInput() {
  char c;
  while (read(0, &c, 1) > 0) {
  }
}

bool BecomeUser(const char* uid_text) {
  const uid_t uid = static_cast<uid_t>(std::strtoul(uid_text, nullptr, 10));
  return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0;
}

int RawSocket(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

}  // namespace

// Modes:
//   peer <dir> <title> <other>  registers as title, prints "ready", then "got <sender> <text>" for every
//                               message; a text "ask X" first sends "answer X" to other and prints
//                               "nested <code> <result>"; a text "hold N" keeps the handler N ms; answers
//                               the count of UTF-16 units; serves until the end of input
//   mute <dir> <title>          registers, prints "ready" and never serves until the end of input
//   send <dir> <title> <text> <delay ms>  waits, sends the text, prints "sent <code> <result>"
//   foreign-send <uid> <socket path>      as that user, writes one well-formed message to the socket and
//                               prints "reply <bytes>" with the count of reply bytes it got
//   foreign-serve <uid> <socket path>     as that user, listens there, prints "ready" and answers every
//                               message with 99 until the end of input
int ChildMain(int argc, char** argv) {
  if (argc < 1)
    return 2;
  const std::string mode = argv[0];
  if (mode == "peer" && argc == 4) {
    if (os::SetCopyDataDirectory(argv[1]) != 0)
      return 3;
    const std::string title = argv[2];
    const std::string other = argv[3];
    const int error = os::RegisterCopyDataEndpoint(title, [&](const os::CopyDataMessage& m) {
      const std::string text = os::CopyDataPayloadToUtf8(m.payload);
      Say("got " + m.sender + " " + text);
      if (text.compare(0, 5, "hold ") == 0)
        usleep(static_cast<useconds_t>(std::atoi(text.c_str() + 5)) * 1000);
      if (text.compare(0, 4, "ask ") == 0) {
        std::intptr_t result = 0;
        const int code = os::SendCopyData(other, Text("answer " + text.substr(4), title), &result);
        Say("nested " + std::to_string(code) + " " + std::to_string(result));
      }
      return static_cast<std::intptr_t>(m.payload.size() / 2 - 1);
    });
    if (error != 0)
      return 4;
    Say("ready");
    ServeUntilEndOfInput();
    return 0;
  }
  if (mode == "mute" && argc == 3) {
    if (os::SetCopyDataDirectory(argv[1]) != 0 || os::RegisterCopyDataEndpoint(argv[2], nullptr) != 0)
      return 3;
    Say("ready");
    WaitForEndOfInput();
    return 0;
  }
  if (mode == "send" && argc == 5) {
    if (os::SetCopyDataDirectory(argv[1]) != 0)
      return 3;
    usleep(static_cast<useconds_t>(std::atoi(argv[4])) * 1000);
    std::intptr_t result = 0;
    const int code = os::SendCopyData(argv[2], Text(argv[3], "third"), &result);
    Say("sent " + std::to_string(code) + " " + std::to_string(result));
    return 0;
  }
  if (mode == "foreign-send" && argc == 3) {
    if (!BecomeUser(argv[1]))
      return 3;
    sockaddr_un address;
    const int fd = RawSocket(argv[2], address);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      Say("connect " + std::to_string(errno));
      return 0;
    }
    std::string frame;
    os::EncodeCopyDataFrame(Text("DebugStart", "intruder"), frame);
    // The receiver may close the connection before the message is written.
    if (send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size())) {
      Say("reply 0");
      return 0;
    }
    char reply[64];
    std::size_t got = 0;
    ssize_t n;
    while ((n = read(fd, reply + got, sizeof reply - got)) > 0)
      got += static_cast<std::size_t>(n);
    Say("reply " + std::to_string(got));
    return 0;
  }
  if (mode == "foreign-serve" && argc == 3) {
    if (!BecomeUser(argv[1]))
      return 3;
    sockaddr_un address;
    const int fd = RawSocket(argv[2], address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0)
      return 4;
    Say("ready");
    for (;;) {
      pollfd fds[2] = {{0, POLLIN, 0}, {fd, POLLIN, 0}};
      poll(fds, 2, -1);
      if (fds[0].revents != 0) {
        char c;
        if (read(0, &c, 1) <= 0)
          break;
      }
      if (fds[1].revents != 0) {
        const int peer = accept(fd, nullptr, nullptr);
        char buffer[1024];
        if (peer >= 0 && read(peer, buffer, sizeof buffer) > 0) {
          const std::string reply = os::EncodeCopyDataReply(99);
          if (write(peer, reply.data(), reply.size()) < 0)
            Say("write failed");
        }
        if (peer >= 0)
          close(peer);
      }
    }
    unlink(argv[2]);
    return 0;
  }
  return 2;
}

}  // namespace test
}  // namespace tavix

#include <errno.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CopyDataLink.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace tavix {
namespace os {

namespace {

using Clock = std::chrono::steady_clock;

// How long a connect waits before it tries again when the receiver's queue is full.
constexpr int kConnectRetryMs = 5;
// Connections kept open for later sends, one per socket path, the least recently used closed first.
constexpr std::size_t kKeptConnections = 8;

class Socket {
 public:
  Socket() : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  explicit Socket(int fd) : m_fd(fd) {}
  ~Socket() {
    if (m_fd >= 0)
      close(m_fd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return m_fd; }
  int Release() { return std::exchange(m_fd, -1); }

 private:
  int m_fd;
};

// Connected and checked sockets of earlier sends that were answered, by socket path; the most recent
// last. A forked child closes its copies, so that it never writes into its parent's connections.
std::vector<std::pair<std::string, int>>& Kept() {
  static std::vector<std::pair<std::string, int>> s_kept;
  static const bool s_at_fork = [] {
    pthread_atfork(nullptr, nullptr, [] {
      for (const auto& kept : Kept())
        close(kept.second);
      Kept().clear();
    });
    return true;
  }();
  (void)s_at_fork;
  return s_kept;
}

// The kept connection to path, taken out of the list; -1 when there is none.
int TakeKept(const std::string& path) {
  auto& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->first == path) {
      const int fd = it->second;
      kept.erase(it);
      return fd;
    }
  }
  return -1;
}

// Keeps an answered connection; one per path (a nested send to the same path may have kept another).
void Keep(const std::string& path, int fd) {
  auto& kept = Kept();
  if (const int other = TakeKept(path); other >= 0)
    close(other);
  if (kept.size() >= kKeptConnections) {
    close(kept.front().second);
    kept.erase(kept.begin());
  }
  kept.emplace_back(path, fd);
}

int Left(Clock::time_point deadline) {
  const Clock::time_point now = Clock::now();
  if (deadline <= now)
    return 0;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1);
}

// One attempt: 0 connected, ENOENT absent, EAGAIN queue full, else errno.
int ConnectOnce(int fd, const sockaddr_un& address) {
  int rc;
  do {
    rc = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0)
    return 0;
  if (errno == ENOENT || errno == ECONNREFUSED)
    return ENOENT;
  if (errno == EAGAIN || errno == EINPROGRESS)
    return EAGAIN;
  return errno;
}

// Waits for fd until the deadline, serving meanwhile; 0 when fd is ready or a message of this process was
// dispatched (which may have answered fd), else ETIMEDOUT.
int WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const int left = Left(deadline);
    if (left == 0)
      return ETIMEDOUT;
    bool ready = false;
    if (detail::PollAndServe(fd, events, left, &ready) > 0 || ready)
      return 0;
  }
}

// The socket path and address of a title; 0 or the title's or the directory's code.
int AddressOf(const std::string& title, std::string& path, sockaddr_un& address) {
  if (const int error = detail::CopyDataSocketPath(title, path))
    return error;
  return detail::SocketAddress(path, address) ? 0 : ENAMETOOLONG;
}

// Connects fd to the address, serving while the receiver's queue is full.
int Connect(int fd, const sockaddr_un& address, Clock::time_point deadline) {
  for (;;) {
    const int error = ConnectOnce(fd, address);
    if (error != EAGAIN)
      return error;
    const int left = Left(deadline);
    if (left == 0)
      return ETIMEDOUT;
    detail::PollAndServe(-1, 0, std::min(left, kConnectRetryMs), nullptr);
  }
}

// Writes the frame; 0, EPIPE when the receiver had closed the connection before any of it was written,
// or another code.
int Write(int fd, const std::string& frame, Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < frame.size()) {
    const ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      if (errno == EPIPE || errno == ECONNRESET)
        return sent == 0 ? EPIPE : EPROTO;
      return errno;
    }
    if (const int error = WaitFor(fd, POLLOUT, deadline))
      return error;
  }
  return 0;
}

// Reads the reply; 0 with *value, or a code.
int ReadReply(int fd, std::intptr_t& value, Clock::time_point deadline) {
  // The reply cannot be there yet: wait before reading.
  char reply[kCopyDataReplySize];
  std::size_t got = 0;
  if (const int error = WaitFor(fd, POLLIN, deadline))
    return error;
  while (got < sizeof reply) {
    const ssize_t n = recv(fd, reply + got, sizeof reply - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
      continue;
    }
    if (n == 0)
      return EPROTO;
    if (errno == EINTR)
      continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      return errno == ECONNRESET ? EPROTO : errno;
    if (const int error = WaitFor(fd, POLLIN, deadline))
      return error;
  }
  return ParseCopyDataReply(reply, got, value) ? 0 : EPROTO;
}

}  // namespace

int FindCopyDataEndpoint(const std::string& title) {
  Socket socket;
  if (socket.Fd() < 0)
    return errno;
  std::string path;
  sockaddr_un address;
  if (const int error = AddressOf(title, path, address))
    return error;
  const int error = ConnectOnce(socket.Fd(), address);
  if (error == EAGAIN)
    return ETIMEDOUT;
  if (error)
    return error;
  return detail::IsSameUser(socket.Fd()) ? 0 : EACCES;
}

// A connection answered before is used again (its peer was checked when it was made); one that its
// receiver has closed meanwhile, before taking any of the message, is replaced by a new connection.
int SendCopyData(const std::string& title, const CopyDataMessage& message, std::intptr_t* result) {
  std::string frame;
  if (const int error = EncodeCopyDataFrame(message, frame))
    return error;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(detail::SendTimeout());
  std::string path;
  sockaddr_un address;
  if (const int error = AddressOf(title, path, address))
    return error;
  std::unique_ptr<Socket> socket;
  if (const int kept = TakeKept(path); kept >= 0) {
    socket.reset(new Socket(kept));
    const int error = Write(socket->Fd(), frame, deadline);
    if (error == EPIPE)
      socket.reset();
    else if (error)
      return error;
  }
  if (!socket) {
    socket.reset(new Socket);
    const int fd = socket->Fd();
    if (fd < 0)
      return errno;
    if (const int error = Connect(fd, address, deadline))
      return error;
    if (!detail::IsSameUser(fd))
      return EACCES;
    if (const int error = Write(fd, frame, deadline))
      return error == EPIPE ? EPROTO : error;
  }
  std::intptr_t value = 0;
  if (const int error = ReadReply(socket->Fd(), value, deadline))
    return error;
  Keep(path, socket->Release());
  if (result)
    *result = value;
  return 0;
}

}  // namespace os
}  // namespace tavix

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "CopyDataLink.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace tavix {
namespace os {

namespace {

using Clock = std::chrono::steady_clock;

// How long a connect waits before it tries again when the receiver's queue is full.
constexpr int kConnectRetryMs = 5;

class Socket {
 public:
  Socket() : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (m_fd >= 0)
      close(m_fd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return m_fd; }

 private:
  int m_fd;
};

int Left(Clock::time_point deadline) {
  const Clock::time_point now = Clock::now();
  if (deadline <= now)
    return 0;
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1);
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

// The socket address of a title; 0 or the title's or the directory's code.
int AddressOf(const std::string& title, sockaddr_un& address) {
  std::string path;
  if (const int error = detail::CopyDataSocketPath(title, path))
    return error;
  return detail::SocketAddress(path, address) ? 0 : ENAMETOOLONG;
}

int Connect(int fd, const std::string& title, Clock::time_point deadline) {
  sockaddr_un address;
  if (const int error = AddressOf(title, address))
    return error;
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

}  // namespace

int FindCopyDataEndpoint(const std::string& title) {
  Socket socket;
  if (socket.Fd() < 0)
    return errno;
  sockaddr_un address;
  if (const int error = AddressOf(title, address))
    return error;
  const int error = ConnectOnce(socket.Fd(), address);
  if (error == EAGAIN)
    return ETIMEDOUT;
  if (error)
    return error;
  return detail::IsSameUser(socket.Fd()) ? 0 : EACCES;
}

int SendCopyData(const std::string& title, const CopyDataMessage& message, std::intptr_t* result) {
  std::string frame;
  if (const int error = EncodeCopyDataFrame(message, frame))
    return error;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(detail::SendTimeout());
  Socket socket;
  const int fd = socket.Fd();
  if (fd < 0)
    return errno;
  if (const int error = Connect(fd, title, deadline))
    return error;
  if (!detail::IsSameUser(fd))
    return EACCES;
  std::size_t sent = 0;
  while (sent < frame.size()) {
    const ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      return errno == EPIPE ? EPROTO : errno;
    if (const int error = WaitFor(fd, POLLOUT, deadline))
      return error;
  }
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
  std::intptr_t value = 0;
  if (!ParseCopyDataReply(reply, got, value))
    return EPROTO;
  if (result)
    *result = value;
  return 0;
}

}  // namespace os
}  // namespace tavix

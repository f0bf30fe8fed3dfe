#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CopyDataLink.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace tavix {
namespace os {

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of an idle connection: none.
constexpr Clock::time_point kIdle = Clock::time_point::max();

// Handlers that may run inside each other (a send waiting serves this process's endpoints).
constexpr int kMaxDepth = 8;
// Attempts at locking a title whose lock file its owner removes meanwhile.
constexpr int kLockAttempts = 8;

struct Endpoint {
  std::string title;
  std::string path;
  int fd = -1;
  pid_t owner = 0;
  dev_t device = 0;
  ino_t inode = 0;
  // The lock on the title, held while the endpoint lives.
  std::string lock_path;
  int lock_fd = -1;
  CopyDataHandler handler;
};

// A connection of a sender. It stays open after each answer, idle until the sender's next message; a
// message must arrive completely within the receive bound from its first byte (from the accept for the
// first message).
struct Connection {
  int fd = -1;
  std::string buffer;
  Clock::time_point deadline = kIdle;
  std::shared_ptr<Endpoint> endpoint;
  bool closed = false;
};

int s_send_timeout = 3000;
int s_receive_timeout = 1000;
int s_depth = 0;

// Closes what the process still holds at exit and removes its socket files.
struct Registry {
  std::map<std::string, std::shared_ptr<Endpoint>> endpoints;
  std::list<std::shared_ptr<Connection>> connections;
  ~Registry();
};

bool SameFile(int fd, const std::string& path) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// Takes the lock file of a title: 0 with *fd, EADDRINUSE while another endpoint holds it, else errno (EACCES
// for something that is not a regular file). A lock file is removed only by its holder, so the one locked
// must still be the one of that name.
int LockTitle(const std::string& path, int* fd) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (lock < 0)
      return errno == ELOOP ? EACCES : errno;
    struct stat st;
    if (fstat(lock, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(lock);
      return EACCES;
    }
    int rc;
    do {
      rc = flock(lock, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      const int code = errno == EWOULDBLOCK ? EADDRINUSE : errno;
      close(lock);
      return code;
    }
    if (SameFile(lock, path)) {
      *fd = lock;
      return 0;
    }
    close(lock);
  }
  return EADDRINUSE;
}

void Remove(Endpoint& endpoint) {
  // Only the files this endpoint made, not a successor's, and never from a forked copy of the process.
  const bool owner = endpoint.owner == getpid();
  if (endpoint.fd >= 0) {
    struct stat st;
    if (owner && lstat(endpoint.path.c_str(), &st) == 0 && st.st_dev == endpoint.device &&
        st.st_ino == endpoint.inode)
      unlink(endpoint.path.c_str());
    close(endpoint.fd);
    endpoint.fd = -1;
  }
  if (endpoint.lock_fd >= 0) {
    if (owner && SameFile(endpoint.lock_fd, endpoint.lock_path))
      unlink(endpoint.lock_path.c_str());
    close(endpoint.lock_fd);
    endpoint.lock_fd = -1;
  }
}

void Drop(Connection& connection) {
  if (!connection.closed && connection.fd >= 0)
    close(connection.fd);
  connection.fd = -1;
  connection.closed = true;
}

Registry::~Registry() {
  for (auto& c : connections)
    Drop(*c);
  for (auto& e : endpoints)
    Remove(*e.second);
}

Registry& TheRegistry() {
  static Registry s_registry;
  return s_registry;
}

int Milliseconds(Clock::time_point from, Clock::time_point to) {
  if (to <= from)
    return 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
  return static_cast<int>(std::min<long long>(ms + 1, 1 << 30));
}

bool SameUser(int fd) {
  struct ucred cred;
  socklen_t size = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred)
    return false;
  return cred.uid == geteuid();
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path)
    return false;
  memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Writes the whole buffer without waiting; false when the socket would block or failed.
bool WriteNow(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// One connection of a listening socket that poll found ready; nullptr when there was none or its peer is
// another user.
std::shared_ptr<Connection> Accept(const std::shared_ptr<Endpoint>& endpoint) {
  int fd;
  do {
    fd = accept4(endpoint->fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return nullptr;
  if (!SameUser(fd)) {
    close(fd);
    return nullptr;
  }
  auto connection = std::make_shared<Connection>();
  connection->fd = fd;
  connection->deadline = Clock::now() + std::chrono::milliseconds(s_receive_timeout);
  connection->endpoint = endpoint;
  TheRegistry().connections.push_back(connection);
  return connection;
}

void Forget(const std::shared_ptr<Connection>& connection) {
  Registry& registry = TheRegistry();
  registry.connections.remove(connection);
}

// Reads what arrived on a connection; dispatches a complete message and answers it. 1 when a message was
// dispatched.
int Read(const std::shared_ptr<Connection>& connection) {
  char chunk[16384];
  for (;;) {
    const std::size_t room = kCopyDataMaxFrame + 1 - connection->buffer.size();
    const ssize_t n = recv(connection->fd, chunk, std::min(room, sizeof chunk), 0);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      return 0;
    if (n <= 0)
      break;
    if (connection->deadline == kIdle)
      connection->deadline = Clock::now() + std::chrono::milliseconds(s_receive_timeout);
    connection->buffer.append(chunk, static_cast<std::size_t>(n));
    CopyDataMessage message;
    std::size_t used = 0;
    const FrameStatus status =
        ParseCopyDataFrame(connection->buffer.data(), connection->buffer.size(), message, &used);
    if (status == FrameStatus::Incomplete && connection->buffer.size() <= kCopyDataMaxFrame)
      continue;
    // One message at a time: a sender waits for the answer before it writes the next one.
    if (status != FrameStatus::Complete || used != connection->buffer.size())
      break;
    // A sender that has given up (its send timed out) gets nothing done on its behalf.
    char probe;
    if (recv(connection->fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
      break;
    // Out of the table before the handler runs, so that nested serving leaves it alone.
    Forget(connection);
    const int fd = connection->fd;
    connection->fd = -1;
    connection->closed = true;
    std::shared_ptr<Endpoint> endpoint = connection->endpoint;
    CopyDataHandler handler = endpoint->handler;
    std::intptr_t result = 0;
    ++s_depth;
    try {
      if (handler)
        result = handler(message);
    } catch (...) {
      --s_depth;
      close(fd);
      throw;
    }
    --s_depth;
    // Kept for the sender's next message while its endpoint is still registered.
    Registry& registry = TheRegistry();
    const auto registered = registry.endpoints.find(endpoint->title);
    if (WriteNow(fd, EncodeCopyDataReply(result)) && registered != registry.endpoints.end() &&
        registered->second == endpoint) {
      connection->fd = fd;
      connection->closed = false;
      connection->buffer.clear();
      connection->deadline = kIdle;
      registry.connections.push_back(connection);
    } else {
      close(fd);
    }
    return 1;
  }
  Forget(connection);
  Drop(*connection);
  return 0;
}

void Expire() {
  Registry& registry = TheRegistry();
  const Clock::time_point now = Clock::now();
  for (auto it = registry.connections.begin(); it != registry.connections.end();) {
    if ((*it)->deadline <= now) {
      Drop(**it);
      it = registry.connections.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

namespace detail {

// Waits up to timeout_ms (negative: no limit) for the descriptor fd (when >= 0) to be ready for events,
// serving this process's endpoints meanwhile unless the nesting bound is reached. Returns the messages
// dispatched; *ready tells whether fd became ready.
int PollAndServe(int fd, short events, int timeout_ms, bool* ready) {
  Registry& registry = TheRegistry();
  std::vector<pollfd> fds;
  std::vector<std::shared_ptr<Endpoint>> listening;
  std::vector<std::shared_ptr<Connection>> reading;
  if (fd >= 0)
    fds.push_back({fd, events, 0});
  const bool serve = s_depth < kMaxDepth;
  Clock::time_point now = Clock::now();
  if (serve) {
    for (auto& e : registry.endpoints) {
      listening.push_back(e.second);
      fds.push_back({e.second->fd, POLLIN, 0});
    }
    for (auto& c : registry.connections) {
      reading.push_back(c);
      fds.push_back({c->fd, POLLIN, 0});
      if (c->deadline == kIdle)
        continue;
      const int left = Milliseconds(now, c->deadline);
      if (timeout_ms < 0 || left < timeout_ms)
        timeout_ms = left;
    }
  }
  if (ready)
    *ready = false;
  if (fds.empty())
    return 0;
  int n;
  do {
    n = poll(fds.data(), fds.size(), timeout_ms);
  } while (n < 0 && errno == EINTR);
  if (n < 0)
    return 0;
  std::size_t at = 0;
  if (fd >= 0) {
    if (ready)
      *ready = fds[0].revents != 0;
    at = 1;
  }
  int dispatched = 0;
  if (serve) {
    // A sender writes its message right after connecting: read it at once, before waiting again.
    for (std::size_t i = 0; i < listening.size(); ++i, ++at) {
      if (fds[at].revents == 0)
        continue;
      if (const std::shared_ptr<Connection> connection = Accept(listening[i]))
        dispatched += Read(connection);
    }
    for (std::size_t i = 0; i < reading.size(); ++i, ++at) {
      if (fds[at].revents != 0 && !reading[i]->closed)
        dispatched += Read(reading[i]);
    }
    Expire();
  }
  return dispatched;
}

int SendTimeout() {
  return s_send_timeout;
}

bool IsSameUser(int fd) {
  return SameUser(fd);
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  return FillAddress(path, address);
}

}  // namespace detail

int RegisterCopyDataEndpoint(const std::string& title, CopyDataHandler handler) {
  std::string path, lock_path;
  if (const int error = detail::CopyDataSocketPath(title, path))
    return error;
  if (const int error = detail::CopyDataLockPath(title, lock_path))
    return error;
  Registry& registry = TheRegistry();
  if (registry.endpoints.count(title))
    return EADDRINUSE;
  sockaddr_un address;
  if (!FillAddress(path, address))
    return ENAMETOOLONG;
  auto endpoint = std::make_shared<Endpoint>();
  endpoint->title = title;
  endpoint->path = path;
  endpoint->lock_path = lock_path;
  endpoint->owner = getpid();
  endpoint->handler = std::move(handler);
  // The lock makes the title ours until Remove: whatever socket file is there is a dead process's.
  if (const int error = LockTitle(lock_path, &endpoint->lock_fd))
    return error;
  endpoint->fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (endpoint->fd < 0) {
    const int code = errno;
    Remove(*endpoint);
    return code;
  }
  int code = 0;
  if (bind(endpoint->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    code = errno;
    if (code == EADDRINUSE) {
      // Left by a dead process, unless somebody listens on it without the lock: then it stays.
      const int probe = FindCopyDataEndpoint(title);
      struct stat st;
      if (probe == ENOENT && lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) &&
          unlink(path.c_str()) == 0)
        code = bind(endpoint->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    }
  }
  if (code != 0) {
    // The socket file is not ours: only the lock goes.
    close(endpoint->fd);
    endpoint->fd = -1;
    Remove(*endpoint);
    return code;
  }
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    endpoint->device = st.st_dev;
    endpoint->inode = st.st_ino;
  }
  if (listen(endpoint->fd, 64) != 0) {
    code = errno;
    Remove(*endpoint);
    return code;
  }
  registry.endpoints[title] = endpoint;
  return 0;
}

int UnregisterCopyDataEndpoint(const std::string& title) {
  Registry& registry = TheRegistry();
  auto it = registry.endpoints.find(title);
  if (it == registry.endpoints.end())
    return ENOENT;
  std::shared_ptr<Endpoint> endpoint = it->second;
  registry.endpoints.erase(it);
  // Messages of this endpoint still being read are dropped unanswered.
  for (auto c = registry.connections.begin(); c != registry.connections.end();) {
    if ((*c)->endpoint == endpoint) {
      Drop(**c);
      c = registry.connections.erase(c);
    } else {
      ++c;
    }
  }
  Remove(*endpoint);
  return 0;
}

bool IsCopyDataEndpointRegistered(const std::string& title) {
  return TheRegistry().endpoints.count(title) != 0;
}

void SetCopyDataSendTimeout(int milliseconds) {
  s_send_timeout = std::max(milliseconds, 1);
}

int GetCopyDataSendTimeout() {
  return s_send_timeout;
}

void SetCopyDataReceiveTimeout(int milliseconds) {
  s_receive_timeout = std::max(milliseconds, 1);
}

int GetCopyDataReceiveTimeout() {
  return s_receive_timeout;
}

std::vector<int> GetCopyDataDescriptors() {
  Registry& registry = TheRegistry();
  std::vector<int> fds;
  for (auto& e : registry.endpoints)
    fds.push_back(e.second->fd);
  for (auto& c : registry.connections)
    fds.push_back(c->fd);
  return fds;
}

int ServeCopyData(int timeout_ms) {
  Registry& registry = TheRegistry();
  if (s_depth >= kMaxDepth)
    return 0;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  int dispatched = 0;
  for (;;) {
    if (registry.endpoints.empty() && registry.connections.empty())
      return dispatched;
    const int left = timeout_ms < 0 ? -1 : Milliseconds(Clock::now(), end);
    dispatched += detail::PollAndServe(-1, 0, left, nullptr);
    if (dispatched > 0 || (timeout_ms >= 0 && Clock::now() >= end))
      return dispatched;
  }
}

}  // namespace os
}  // namespace tavix

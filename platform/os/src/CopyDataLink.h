#pragma once

// What the parts of the copy-data link share: the directory in use and the path of a title's socket.

#include <sys/un.h>

#include <string>

namespace tavix {
namespace os {
namespace detail {

// The checked directory (setting the default first when none was set); 0 or the code of its refusal.
int CopyDataDirectoryInUse(std::string& directory);

// The socket path of a title in the directory in use; 0 or the code of CopyDataSocketName or the
// directory's.
int CopyDataSocketPath(const std::string& title, std::string& path);
// The path of the lock file beside it, held by the endpoint that owns the title.
int CopyDataLockPath(const std::string& title, std::string& path);

// Waits up to timeout_ms (negative: no limit) for fd (when >= 0) to be ready for events, serving this
// process's endpoints meanwhile unless handlers are nested to the bound. The messages dispatched; *ready
// tells whether fd became ready.
int PollAndServe(int fd, short events, int timeout_ms, bool* ready);

int SendTimeout();
// The peer of a connected socket runs as the effective user.
bool IsSameUser(int fd);
// False when the path does not fit.
bool SocketAddress(const std::string& path, sockaddr_un& address);

}  // namespace detail
}  // namespace os
}  // namespace tavix

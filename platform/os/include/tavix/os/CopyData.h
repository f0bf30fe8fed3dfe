#pragma once

// Copy-data messages between processes: endpoints named by a window title, each one Unix-domain socket in
// a private runtime directory, and a synchronous send that waits for the receiver's result.
//
// Result codes are 0 or an errno value:
//   ENOENT        no endpoint of that title (no socket file, or nobody listening on it)
//   ETIMEDOUT     the endpoint did not answer within the send's bound (busy, not gone)
//   EACCES        the endpoint belongs to another user, or the runtime directory is unfit
//   EINVAL        an unfit title (empty) or a malformed message
//   ENAMETOOLONG  a title too long for a socket address, or a sender title over 255 bytes
//   EMSGSIZE      a payload over 64 KiB
//   EADDRINUSE    the title is registered by a live endpoint
//   EPROTO        a malformed reply
//
// Handlers run on the thread that calls ServeCopyData or SendCopyData; the link starts no threads and
// is meant for one thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tavix/os/Message.h"

namespace tavix {
namespace os {

// One message: its code (WM_COPYDATA), the data word, the sender's title and the payload, UTF-16LE bytes
// whose last unit is zero. A received payload always ends in a zero unit.
struct CopyDataMessage {
  unsigned int message = WM_COPYDATA;
  std::uint64_t data = 0;
  std::string sender;
  std::string payload;
};

// The receiver's answer to one message; passed back to the sender as the send's result.
using CopyDataHandler = std::function<std::intptr_t(const CopyDataMessage&)>;

// Bounds of the link.
constexpr std::size_t kCopyDataMaxPayload = 64 * 1024;
constexpr std::size_t kCopyDataMaxSender = 255;

// The directory of the link's sockets. Empty names the default: "$XDG_RUNTIME_DIR/tavix-copydata", or
// "/tmp/tavix-copydata-<uid>" when XDG_RUNTIME_DIR is unset. Missing levels are made with mode 0700; the
// directory must then be a directory (not a symbolic link) owned by the effective user, without any group
// or other permission bits. On failure the link is off (every call fails with the code) and *error, when
// given, holds a text for the log; nothing existing is changed. Endpoints registered in the previous
// directory stay where they are. Called implicitly with "" by the first call that needs a directory.
int SetCopyDataDirectory(const std::string& directory, std::string* error = nullptr);
// The directory in use; empty while none was set (or the last one was refused).
std::string GetCopyDataDirectory();

// The socket file of a title within the directory: a fixed prefix and the title's bytes percent-encoded
// (all but ASCII letters, digits, "-", "_" and "."). 0 or EINVAL (empty), ENAMETOOLONG (the path would not
// fit a socket address); never truncated.
int CopyDataSocketName(const std::string& title, std::string& file_name);

// Registers an endpoint of this process under title; its handler serves every message that arrives.
// A socket file left by a dead process is taken over; a live one gives EADDRINUSE.
int RegisterCopyDataEndpoint(const std::string& title, CopyDataHandler handler);
// Removes the endpoint and its socket file; ENOENT when this process has none of that title.
int UnregisterCopyDataEndpoint(const std::string& title);
bool IsCopyDataEndpointRegistered(const std::string& title);

// Looks a title up: 0 (present), ENOENT (absent), ETIMEDOUT (present but not accepting), EACCES (another
// user's), or a title or directory error. Does not dispatch anything at the endpoint.
int FindCopyDataEndpoint(const std::string& title);

// Sends one message to the endpoint of title and waits for its result (*result, when given). Connecting,
// writing and waiting for the reply take at most the send timeout in all; meanwhile this process's own
// endpoints are served (nested sends allowed up to a bounded depth, beyond which the wait only waits).
int SendCopyData(const std::string& title, const CopyDataMessage& message, std::intptr_t* result = nullptr);

// The whole bound of one send in milliseconds (default 3000), and the bound within which a received
// message must arrive completely once its connection was accepted (default 1000). Values < 1 become 1.
void SetCopyDataSendTimeout(int milliseconds);
int GetCopyDataSendTimeout();
void SetCopyDataReceiveTimeout(int milliseconds);
int GetCopyDataReceiveTimeout();

// A message is dispatched only while its sender still waits for the result: one whose sender has closed
// its connection (a send that timed out) is dropped.
//
// For the host's loop: the descriptors to wait on for reading (listening sockets and open connections,
// idle ones included), and the call that serves what arrived. ServeCopyData waits at most timeout_ms (0: does
// not wait, negative: until something is served) and returns the number of messages dispatched. A loop that
// waits on the descriptors itself calls ServeCopyData(0) when one is ready and at least once per receive
// timeout while connections are open, so that a stalled one is dropped in time.
std::vector<int> GetCopyDataDescriptors();
int ServeCopyData(int timeout_ms = 0);

// Text conversions for payloads: UTF-8 to UTF-16LE bytes with the terminating zero unit (throws
// ConversionError on invalid UTF-8), and back up to the first zero unit, unpaired surrogates as U+FFFD.
std::string CopyDataPayloadFromUtf8(const std::string& text);
std::string CopyDataPayloadToUtf8(const std::string& payload);

}  // namespace os
}  // namespace tavix

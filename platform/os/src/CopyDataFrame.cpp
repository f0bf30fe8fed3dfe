#include "tavix/os/CopyDataFrame.h"

#include <errno.h>

#include <algorithm>
#include <cstring>

namespace tavix {
namespace os {

namespace {

const char kMessageMagic[4] = {'T', 'V', 'C', 'D'};
const char kReplyMagic[4] = {'T', 'V', 'C', 'R'};

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t GetNumber(const unsigned char* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i)
    value = (value << 8) | p[i];
  return value;
}

// 0 or the code for a payload that may not travel.
int CheckPayload(const std::string& payload) {
  if (payload.size() > kCopyDataMaxPayload)
    return EMSGSIZE;
  if (payload.size() < 2 || payload.size() % 2 != 0)
    return EINVAL;
  if (payload[payload.size() - 2] != 0 || payload[payload.size() - 1] != 0)
    return EINVAL;
  return 0;
}

}  // namespace

int EncodeCopyDataFrame(const CopyDataMessage& message, std::string& bytes) {
  if (message.sender.size() > kCopyDataMaxSender)
    return ENAMETOOLONG;
  if (const int error = CheckPayload(message.payload))
    return error;
  std::string out;
  out.reserve(kCopyDataFrameOverhead + message.sender.size() + message.payload.size());
  out.append(kMessageMagic, sizeof kMessageMagic);
  PutNumber(out, kCopyDataVersion, 2);
  PutNumber(out, message.message, 4);
  PutNumber(out, message.data, 8);
  PutNumber(out, message.sender.size(), 1);
  out += message.sender;
  PutNumber(out, message.payload.size(), 4);
  out += message.payload;
  bytes.swap(out);
  return 0;
}

FrameStatus ParseCopyDataFrame(const void* data, std::size_t size, CopyDataMessage& out, std::size_t* used) {
  if (size == 0)
    return FrameStatus::Incomplete;
  const unsigned char* p = static_cast<const unsigned char*>(data);
  // Each field is checked as soon as its bytes are there, so that a bad prefix is refused early.
  const std::size_t magic = std::min(size, sizeof kMessageMagic);
  if (std::memcmp(p, kMessageMagic, magic) != 0)
    return FrameStatus::Malformed;
  if (size < 6)
    return FrameStatus::Incomplete;
  if (GetNumber(p + 4, 2) != kCopyDataVersion)
    return FrameStatus::Malformed;
  const std::size_t sender_at = 4 + 2 + 4 + 8 + 1;
  if (size < sender_at)
    return FrameStatus::Incomplete;
  const std::size_t sender_size = p[sender_at - 1];
  const std::size_t length_at = sender_at + sender_size;
  if (size < length_at + 4)
    return FrameStatus::Incomplete;
  const std::uint64_t payload_size = GetNumber(p + length_at, 4);
  if (payload_size > kCopyDataMaxPayload || payload_size < 2 || payload_size % 2 != 0)
    return FrameStatus::Malformed;
  const std::size_t payload_at = length_at + 4;
  const std::size_t end = payload_at + static_cast<std::size_t>(payload_size);
  if (size < end)
    return FrameStatus::Incomplete;
  if (p[end - 2] != 0 || p[end - 1] != 0)
    return FrameStatus::Malformed;
  CopyDataMessage message;
  message.message = static_cast<unsigned int>(GetNumber(p + 6, 4));
  message.data = GetNumber(p + 10, 8);
  message.sender.assign(reinterpret_cast<const char*>(p + sender_at), sender_size);
  message.payload.assign(reinterpret_cast<const char*>(p + payload_at),
                         static_cast<std::size_t>(payload_size));
  out = std::move(message);
  if (used)
    *used = end;
  return FrameStatus::Complete;
}

std::string EncodeCopyDataReply(std::intptr_t result) {
  std::string out(kReplyMagic, sizeof kReplyMagic);
  PutNumber(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(result)), 8);
  return out;
}

bool ParseCopyDataReply(const void* data, std::size_t size, std::intptr_t& result) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  if (!p || size != kCopyDataReplySize || std::memcmp(p, kReplyMagic, sizeof kReplyMagic) != 0)
    return false;
  result = static_cast<std::intptr_t>(static_cast<std::int64_t>(GetNumber(p + 4, 8)));
  return true;
}

}  // namespace os
}  // namespace tavix

#pragma once

// The byte form of copy-data messages, apart from the sockets. All numbers are little-endian.
//   message: magic "TVCD", version (2 bytes, 1), message code (4), data word (8), sender length (1),
//            sender bytes, payload length (4), payload bytes
//   reply:   magic "TVCR", result (8, signed)
// A payload has an even length of at most 64 KiB (at least one unit) and ends in a zero UTF-16 unit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tavix/os/CopyData.h"

namespace tavix {
namespace os {

constexpr std::uint16_t kCopyDataVersion = 1;
// The fixed part of a message around the sender and the payload, and the largest message.
constexpr std::size_t kCopyDataFrameOverhead = 4 + 2 + 4 + 8 + 1 + 4;
constexpr std::size_t kCopyDataMaxFrame = kCopyDataFrameOverhead + kCopyDataMaxSender + kCopyDataMaxPayload;
constexpr std::size_t kCopyDataReplySize = 4 + 8;

enum class FrameStatus { Complete, Incomplete, Malformed };

// The bytes of a message; 0, ENAMETOOLONG (sender), EMSGSIZE (payload too long) or EINVAL (payload empty,
// odd or without its final zero unit).
int EncodeCopyDataFrame(const CopyDataMessage& message, std::string& bytes);

// Reads one message from the start of data. Complete: out holds it and *used (when given) its length;
// Incomplete: a prefix of a message that may still become well-formed; Malformed: it never will. Never
// reads beyond size.
FrameStatus ParseCopyDataFrame(const void* data, std::size_t size, CopyDataMessage& out,
                               std::size_t* used = nullptr);

std::string EncodeCopyDataReply(std::intptr_t result);
// Exactly kCopyDataReplySize bytes with the reply magic; false otherwise.
bool ParseCopyDataReply(const void* data, std::size_t size, std::intptr_t& result);

}  // namespace os
}  // namespace tavix

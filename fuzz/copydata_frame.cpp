// Reads arbitrary bytes as a copy-data message and as a reply: the parser never reads beyond the bytes,
// a message it accepts keeps every bound and encodes back to the bytes it came from, and the payload's
// text conversion never fails.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace os = tavix::os;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  os::CopyDataMessage message;
  std::size_t used = 0;
  const os::FrameStatus status = os::ParseCopyDataFrame(data, size, message, &used);
  if (status == os::FrameStatus::Complete) {
    if (used > size || used > os::kCopyDataMaxFrame)
      __builtin_trap();
    const std::string& payload = message.payload;
    if (message.sender.size() > os::kCopyDataMaxSender || payload.size() > os::kCopyDataMaxPayload ||
        payload.size() < 2 || payload.size() % 2 != 0 || payload[payload.size() - 1] != 0 ||
        payload[payload.size() - 2] != 0)
      __builtin_trap();
    std::string bytes;
    if (os::EncodeCopyDataFrame(message, bytes) != 0 || bytes.size() != used ||
        std::memcmp(bytes.data(), data, used) != 0)
      __builtin_trap();
    // One byte less is never a message.
    os::CopyDataMessage shorter;
    if (os::ParseCopyDataFrame(data, used - 1, shorter) != os::FrameStatus::Incomplete)
      __builtin_trap();
    os::CopyDataPayloadToUtf8(payload);
  }
  std::intptr_t result = 0;
  if (os::ParseCopyDataReply(data, size, result) && size != os::kCopyDataReplySize)
    __builtin_trap();
  return 0;
}

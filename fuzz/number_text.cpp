// Reads arbitrary bytes as a number text: neither check crashes or reads out of bounds, and a text that
// is an integer is always a number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ldr/Api.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool numeric = ldr::Api::IsNumeric(text);
  const bool integer = ldr::Api::IsInteger(text);
  if (integer && !numeric)
    std::abort();
  return 0;
}

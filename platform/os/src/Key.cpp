#include "tavix/os/Key.h"

#include <atomic>

namespace tavix {
namespace os {
namespace {

std::atomic<bool> s_down[256];

}  // namespace

void SetKeyState(int vk, bool down) {
  if (0 <= vk && vk < 256)
    s_down[vk].store(down);
}

void ResetKeyStates() {
  for (auto& key : s_down)
    key.store(false);
}

short GetKeyState(int vk) {
  if (0 <= vk && vk < 256 && s_down[vk].load())
    return static_cast<short>(0x8000);
  return 0;
}

}  // namespace os
}  // namespace tavix

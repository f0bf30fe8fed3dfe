#include "tavix/core/Command.h"

namespace tavix {
namespace core {

Command::Command() = default;

Command::~Command() = default;

bool Command::IsValid() {
  return true;
}

}  // namespace core
}  // namespace tavix

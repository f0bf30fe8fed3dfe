#include "FileStepFault.h"

namespace tavix {
namespace apl {
namespace detail {

namespace {

int s_failing_step = 0;

}  // namespace

void SetFailingStep(int n) {
  s_failing_step = n;
}

bool StepFails() {
  if (s_failing_step <= 0)
    return false;
  return --s_failing_step == 0;
}

}  // namespace detail
}  // namespace apl
}  // namespace tavix

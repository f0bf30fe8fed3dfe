#pragma once

// Failure injection for the tests of the program-file operations. Every step of those operations that
// changes a file asks StepFails() first; SetFailingStep(n) makes the n-th step asked from then on fail
// (once), 0 makes none fail.

namespace tavix {
namespace apl {
namespace detail {

void SetFailingStep(int n);
// Counts one step; true when it is the one to fail.
bool StepFails();

}  // namespace detail
}  // namespace apl
}  // namespace tavix

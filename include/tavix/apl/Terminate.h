#pragma once

namespace tavix {
namespace apl {

// Tears the library down: the input cache, the document manager (and the documents it holds) and the
// settings are destroyed without saving, then the drawing library's font cache and the error log are
// released.
void Terminate();

}  // namespace apl
}  // namespace tavix

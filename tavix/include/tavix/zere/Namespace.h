#pragma once

// The drawing library's names live in tavix::glps (fonts in tavix::glps::fg); tavix::zere names the same
// namespace.
namespace tavix {
namespace glps {
namespace fg {}
}  // namespace glps
namespace zere = glps;
}  // namespace tavix

#include "tavix/apl/TextMode.h"

#include "tavix/base/TextMode.h"

namespace tavix {
namespace apl {

std::string ToTextMode(const std::string& text) {
  std::string stored;
  stored.reserve(text.size() + text.size() / 16);
  tavix::base::AppendTextMode(stored, text.data(), text.data() + text.size());
  return stored;
}

// In place: every kept byte moves down over the carriage returns dropped before it.
std::string FromTextMode(std::string stored) {
  const std::string::size_type size = stored.size();
  std::string::size_type out = 0;
  for (std::string::size_type i = 0; i < size; ++i)
    if (!(stored[i] == '\r' && i + 1 < size && stored[i + 1] == '\n'))
      stored[out++] = stored[i];
  stored.resize(out);
  return stored;
}

}  // namespace apl
}  // namespace tavix

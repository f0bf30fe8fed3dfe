#include "tavix/apl/TextMode.h"

namespace tavix {
namespace apl {

std::string ToTextMode(const std::string& text) {
  std::string stored;
  stored.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n')
      stored += '\r';
    stored += c;
  }
  return stored;
}

std::string FromTextMode(const std::string& stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::string::size_type i = 0; i < stored.size(); ++i)
    if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n'))
      text += stored[i];
  return text;
}

}  // namespace apl
}  // namespace tavix

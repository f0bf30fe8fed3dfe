#include "tavix/base/TextMode.h"

#include <cstring>

namespace tavix {
namespace base {

void AppendTextMode(std::string& stored, const char* begin, const char* end) {
  while (begin < end) {
    const char* lf =
        static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    if (!lf) {
      stored.append(begin, end);
      return;
    }
    stored.append(begin, lf);
    stored.append("\r\n", 2);
    begin = lf + 1;
  }
}

}  // namespace base
}  // namespace tavix

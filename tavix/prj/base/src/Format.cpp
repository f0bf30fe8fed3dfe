#include <locale.h>
#include <stdarg.h>
#include <stdio.h>

#include <new>

#include "tavix/base/Format.h"

namespace tavix {
namespace base {

namespace {

// Formats in the classic locale for the calling thread, whatever the process locale is.
class ClassicLocaleScope {
 public:
  ClassicLocaleScope() {
    static const locale_t s_classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    m_previous = s_classic ? uselocale(s_classic) : static_cast<locale_t>(0);
  }
  ~ClassicLocaleScope() {
    if (m_previous)
      uselocale(m_previous);
  }
  ClassicLocaleScope(const ClassicLocaleScope&) = delete;
  ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

 private:
  locale_t m_previous;
};

}  // namespace

std::string Format(const char* format, ...) {
  ClassicLocaleScope classic;
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) {
    va_end(args);
    return std::string();
  }
  std::string result(static_cast<size_t>(length), '\0');
  vsnprintf(&result[0], result.size() + 1, format, args);
  va_end(args);
  return result;
}

}  // namespace base
}  // namespace tavix

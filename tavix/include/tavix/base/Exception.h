#pragma once

#include <exception>
#include <string>

namespace tavix {
namespace base {

// The one exception type the system throws itself.
struct Exception : public std::exception {
  Exception(int code, const std::string& message, const std::string& file, unsigned int line);
  Exception(const Exception& other);
  Exception& operator=(const Exception& other);
  ~Exception() override;
  const char* what() const noexcept override;

  int code;
  std::string message;
  std::string file;
  unsigned int line;
};

}  // namespace base
}  // namespace tavix

// Assertions. The prefixes are padded to 30 characters; the expression is evaluated once.
#define TAVIX_PRE_CONDITION(expr)                                                                    \
  do {                                                                                               \
    if (!(expr))                                                                                     \
      throw ::tavix::base::Exception(-50, "TAVIX PRE-CONDITION VIOLATION : [ " #expr " ]", __FILE__, \
                                     __LINE__);                                                      \
  } while (0)

#define TAVIX_GENERAL_CHECK(expr)                                                                    \
  do {                                                                                               \
    if (!(expr))                                                                                     \
      throw ::tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ " #expr " ]", __FILE__, \
                                     __LINE__);                                                      \
  } while (0)

#define TAVIX_RC_CHECK(expr)                                                                               \
  do {                                                                                                     \
    const auto tavix_rc_value_ = (expr);                                                                   \
    if (tavix_rc_value_ != 0)                                                                              \
      throw ::tavix::base::Exception(static_cast<int>(tavix_rc_value_),                                    \
                                     "TAVIX RC ERROR                : [ " #expr " ]", __FILE__, __LINE__); \
  } while (0)

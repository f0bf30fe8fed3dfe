#include "tavix/base/Exception.h"

namespace tavix {
namespace base {

Exception::Exception(int code_, const std::string& message_, const std::string& file_, unsigned int line_)
    : code(code_), message(message_), file(file_), line(line_) {}

Exception::Exception(const Exception& other) = default;

Exception& Exception::operator=(const Exception& other) = default;

Exception::~Exception() = default;

const char* Exception::what() const noexcept {
  return message.c_str();
}

}  // namespace base
}  // namespace tavix

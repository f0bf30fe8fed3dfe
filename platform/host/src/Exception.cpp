#include "hst/Exception.h"

namespace hst {

Exception::Exception(const std::string& message) : m_message(message) {}

Exception::~Exception() = default;

}  // namespace hst

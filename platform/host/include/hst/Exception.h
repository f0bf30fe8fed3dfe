#pragma once

#include <string>

namespace hst {

// The runtime's one exception type. It is deliberately no std::exception, so that handlers catch it in
// a clause of its own, as they catch the runtime's exceptions apart from the native ones.
class Exception {
 public:
  explicit Exception(const std::string& message);
  virtual ~Exception();

  const std::string& Message() const { return m_message; }

 private:
  std::string m_message;
};

}  // namespace hst

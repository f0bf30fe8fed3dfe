#pragma once

#include <exception>

#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"

namespace gui {
namespace vpc {

// Logs the exception being handled with the catching site; call it only inside a handler.
inline void LogCurrentException(const char* file, unsigned int line) noexcept {
  try {
    throw;
  } catch (tavix::base::Exception& e) {
    tavix::base::detail::ExceptionProc(e, file, line);
  } catch (std::exception& e) {
    tavix::base::detail::ExceptionProc(e, file, line);
  } catch (...) {
    tavix::base::detail::ExceptionProc(file, line);
  }
}

}  // namespace vpc
}  // namespace gui

#pragma once

#include <exception>
#include <string>

#include "tavix/base/Exception.h"

namespace tavix {
namespace base {
namespace detail {

// Resets the last exception code. (Structured exceptions have no counterpart here.)
void InitializeExceptionProc();

// Log one caught exception with the catching site's file and line and store its code.
// None of them throws.
void ExceptionProc(Exception& e, const std::string& file, unsigned int line) noexcept;
void ExceptionProc(std::exception& e, const std::string& file, unsigned int line) noexcept;
void ExceptionProc(const std::string& file, unsigned int line) noexcept;
void ExceptionProc(const std::string& text, const std::string& file, unsigned int line) noexcept;

// The code stored by the last ExceptionProc since the last InitializeExceptionProc (0 = success).
int GetLastExceptionCode();

}  // namespace detail
}  // namespace base
}  // namespace tavix

// The catch pattern of every boundary function:
//
//   int Foo() {
//     TAVIX_TRY { ... }
//     TAVIX_CATCH(;)
//     return tavix::base::detail::GetLastExceptionCode();
//   }
//
//   bool Bar() {
//     TAVIX_TRY { ...; return true; }
//     TAVIX_CATCH(return false);
//   }
//
// All handlers of one site are on one line, so they log the same file and line. on_error runs after
// the exception was logged. TAVIX_CATCH_WITH inserts extra handlers (for foreign exception types)
// between the standard ones and the catch-all; they must log through the text overload themselves.
#define TAVIX_TRY                                   \
  ::tavix::base::detail::InitializeExceptionProc(); \
  try

#define TAVIX_CATCH(on_error) TAVIX_CATCH_WITH(, on_error)

#define TAVIX_CATCH_WITH(extra_handlers, on_error)                           \
  catch (::tavix::base::Exception & tavix_caught_) {                         \
    ::tavix::base::detail::ExceptionProc(tavix_caught_, __FILE__, __LINE__); \
    on_error;                                                                \
  }                                                                          \
  catch (::std::exception & tavix_caught_) {                                 \
    ::tavix::base::detail::ExceptionProc(tavix_caught_, __FILE__, __LINE__); \
    on_error;                                                                \
  }                                                                          \
  extra_handlers catch (...) {                                               \
    ::tavix::base::detail::ExceptionProc(__FILE__, __LINE__);                \
    on_error;                                                                \
  }

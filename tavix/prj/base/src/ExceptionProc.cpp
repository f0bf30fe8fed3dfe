#include "tavix/base/ExceptionProc.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "tavix/base/Format.h"
#include "tavix/base/LogTracer.h"

namespace tavix {
namespace base {
namespace detail {

namespace {

// One value for the whole process, as the host calls on one thread.
int s_last_code = 0;

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Writes one entry; a failure (out of memory included) loses the entry, never throws.
template <class MakeLine>
void Log(MakeLine make_line) noexcept {
  try {
    const std::string text = make_line();
    LogTracer::Instance()->Write(text.c_str());
  } catch (...) {
  }
}

}  // namespace

void InitializeExceptionProc() {
  s_last_code = 0;
}

void ExceptionProc(Exception& e, const std::string& file, unsigned int line) noexcept {
  Log([&] {
    return Format("Caught at (file : %s, line : %u) : [%s, code : %d], [file : %s, line : %u]", file.c_str(),
                  line, e.what(), e.code, e.file.c_str(), e.line);
  });
  s_last_code = e.code;
}

void ExceptionProc(std::exception& e, const std::string& file, unsigned int line) noexcept {
  Log([&] {
    return Format("Caught at (file : %s, line : %u) : [%s : %s]", file.c_str(), line, e.what(),
                  TypeName(typeid(e)).c_str());
  });
  s_last_code = 51;
}

void ExceptionProc(const std::string& file, unsigned int line) noexcept {
  Log([&] {
    return Format("Caught at (file : %s, line : %u) : [TAVIX Unknown Exception]", file.c_str(), line);
  });
  s_last_code = 101;
}

void ExceptionProc(const std::string& text, const std::string& file, unsigned int line) noexcept {
  Log([&] {
    return Format("%s, Caught at (file : %s, line : %u) : [TAVIX Unknown Exception]", text.c_str(),
                  file.c_str(), line);
  });
  s_last_code = 101;
}

int GetLastExceptionCode() {
  return s_last_code;
}

}  // namespace detail
}  // namespace base
}  // namespace tavix

#pragma once

#include <ctime>

#include <boost/noncopyable.hpp>

namespace tavix {
namespace base {

// The error log: "error.log" in the configuration directory, opened at the first entry of a process.
struct LogTracer : private boost::noncopyable {
  virtual void Open() = 0;
  virtual void Write(const char* text) = 0;

  // The process-wide log; created (rotated, time-stamped) on first use.
  static LogTracer* Instance();

 protected:
  ~LogTracer() = default;
};

// Releases the error log; a later entry opens (and rotates) it again.
void Terminate();

// The clock whose local time stamps each generation of the log; null restores time().
void SetLogClock(std::time_t (*clock)());

}  // namespace base
}  // namespace tavix

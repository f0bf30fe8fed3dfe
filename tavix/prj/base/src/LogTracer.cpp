#include "tavix/base/LogTracer.h"

#include <time.h>

#include <cstring>
#include <new>
#include <string>

#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/TextMode.h"
#include "tavix/os/File.h"

namespace tavix {
namespace base {

namespace {

const char kLogName[] = "error.log";
const char kLogExtension[] = ".log";
const long kGenerations = 2;

std::time_t (*s_clock)() = nullptr;

struct LogTracerImpl final : public LogTracer {
  LogTracerImpl() { Open(); }

  // Takes the path, rotates the older generations and writes the time stamp. Never throws.
  void Open() override {
    try {
      m_path = GetTempDirectory() + "/" + kLogName;
      Rotate();
      Write(TimeStamp().c_str());
    } catch (...) {
    }
  }

  // Appends text and a line end; every line feed becomes CR LF. Never throws; a failure loses the entry.
  void Write(const char* text) override {
    try {
      std::string line;
      if (text)
        AppendTextMode(line, text, text + std::strlen(text));
      line += "\r\n";
      tavix::os::File file;
      if (tavix::os::OpenFile(m_path, tavix::os::OpenMode::Append, tavix::os::Share::DenyNone, file) != 0)
        return;
      file.Write(line);
      file.Close();
    } catch (...) {
    }
  }

  std::string Generation(const std::string& stem, long k) const {
    return Format("%s%ld", stem.c_str(), k) + kLogExtension;
  }

  // error2.log is dropped, error1.log becomes error2.log, error.log becomes error1.log; each step only
  // when its file exists, failures ignored.
  void Rotate() const {
    std::string stem = m_path;
    const std::string extension = kLogExtension;
    if (stem.size() >= extension.size() &&
        stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0)
      stem.erase(stem.size() - extension.size());
    const std::string oldest = Generation(stem, kGenerations);
    if (FileExists(oldest.c_str()))
      tavix::os::RemoveFile(oldest);
    for (long k = kGenerations - 1; k >= 0; --k) {
      const std::string from = k == 0 ? m_path : Generation(stem, k);
      if (FileExists(from.c_str()))
        tavix::os::RenameNoReplace(from, Generation(stem, k + 1));
    }
  }

  static std::string TimeStamp() {
    const time_t now = s_clock ? s_clock() : time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    return Format("%2d/%2d/%2d %d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
  }

  std::string m_path;
};

// Stands in when the log itself cannot be allocated: entries are dropped.
struct NullLogTracer final : public LogTracer {
  void Open() override {}
  void Write(const char*) override {}
};

LogTracerImpl* s_log = nullptr;

}  // namespace

LogTracer* LogTracer::Instance() {
  if (!s_log)
    s_log = new (std::nothrow) LogTracerImpl;
  if (s_log)
    return s_log;
  static NullLogTracer s_null;
  return &s_null;
}

void Terminate() {
  delete s_log;
  s_log = nullptr;
}

void SetLogClock(std::time_t (*clock)()) {
  s_clock = clock;
}

}  // namespace base
}  // namespace tavix

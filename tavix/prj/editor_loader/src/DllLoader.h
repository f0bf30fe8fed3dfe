#pragma once

#include <string>

namespace ldr {

// The handle of one library by path: the module already loaded under that path, else the library
// loaded now. Never unloads it (the process keeps it).
class DllLoader {
 public:
  explicit DllLoader(const std::string& path);
  DllLoader(const DllLoader&) = delete;
  DllLoader& operator=(const DllLoader&) = delete;

  void* Handle() const { return m_handle; }
  // The named export; null when missing.
  void* Symbol(const char* name) const;

 private:
  void* m_handle = nullptr;
};

}  // namespace ldr

#include "DllLoader.h"

#include <dlfcn.h>

namespace ldr {

DllLoader::DllLoader(const std::string& path) {
  // Only an absolute path: no search path, no current directory.
  if (path.empty() || path[0] != '/')
    return;
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  if (m_handle == nullptr)
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
}

void* DllLoader::Symbol(const char* name) const {
  return m_handle == nullptr ? nullptr : dlsym(m_handle, name);
}

}  // namespace ldr

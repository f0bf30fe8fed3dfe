#include "tavix/os/PickNameTable.h"

namespace tavix {
namespace os {

void PickNameTable::Clear() {
  m_objects.clear();
  m_names.clear();
}

unsigned int PickNameTable::GetName(void* object) {
  if (!object)
    return 0;
  const auto it = m_names.find(object);
  if (it != m_names.end())
    return it->second;
  m_objects.push_back(object);
  const unsigned int name = static_cast<unsigned int>(m_objects.size());
  m_names.emplace(object, name);
  return name;
}

void* PickNameTable::GetObject(unsigned int name) const {
  if (name == 0 || name > m_objects.size())
    return nullptr;
  return m_objects[name - 1];
}

}  // namespace os
}  // namespace tavix

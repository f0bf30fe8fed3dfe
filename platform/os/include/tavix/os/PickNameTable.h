#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace tavix {
namespace os {

// GL names of one selection pass: small unsigned integers handed out for objects in the order they ask,
// mapped back to the objects after the pass. Name 0 is never handed out; it means "no object".
class PickNameTable {
 public:
  // Forgets every name; the next pass starts again at 1.
  void Clear();
  // The name of object in this pass, a new one on its first request; 0 for a null object.
  unsigned int GetName(void* object);
  // The object of a name handed out in this pass; null for 0 and for names never handed out.
  void* GetObject(unsigned int name) const;
  std::size_t GetSize() const { return m_objects.size(); }

 private:
  std::vector<void*> m_objects;  // name - 1 -> object
  std::unordered_map<void*, unsigned int> m_names;
};

}  // namespace os
}  // namespace tavix

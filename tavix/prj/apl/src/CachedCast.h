#pragma once

// Casts of many objects of a few classes to one of their interfaces, such as a chart's entities on a save.
// A dynamic cast between shared libraries walks the class tree comparing type names, so the answer is
// asked once per dynamic type and the downcast is static from then on. From must be a single,
// non-virtual base of the classes met.

#include <typeinfo>
#include <utility>
#include <vector>

namespace tavix {
namespace apl {
namespace detail {

template <class T, class From>
class CachedCast {
 public:
  // The object as a T, or null when it is none (or null).
  T* operator()(From* object) {
    if (!object)
      return nullptr;
    const std::type_info* type = &typeid(*object);
    for (const std::pair<const std::type_info*, bool>& known : m_known)
      if (known.first == type)
        return known.second ? static_cast<T*>(object) : nullptr;
    T* cast = dynamic_cast<T*>(object);
    m_known.emplace_back(type, cast != nullptr);
    return cast;
  }

 private:
  // Each dynamic type met, and whether it is a T.
  std::vector<std::pair<const std::type_info*, bool> > m_known;
};

}  // namespace detail
}  // namespace apl
}  // namespace tavix

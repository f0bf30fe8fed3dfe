#pragma once

// A host-runtime object that keeps one native value, so that shared pointers can live in the host's
// collections (tags, list items). Disposal releases the value.

#include <memory>

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include "hst/Component.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/WinView.h"

namespace gui {

// The native holder of one copy of any value.
typedef boost::any Any;

template <class T>
class AnyWrapper : public hst::Component {
 public:
  static boost::shared_ptr<AnyWrapper> New(const T& value) {
    return boost::shared_ptr<AnyWrapper>(new AnyWrapper(value));
  }

  // A copy of the held value; an empty value once disposed.
  T Get() const {
    if (!m_any)
      return T();
    const T* value = boost::any_cast<T>(m_any.get());
    return value ? *value : T();
  }

 protected:
  explicit AnyWrapper(const T& value) : m_any(new Any(value)) {}
  void DisposeCore() override {
    m_any.reset();
    hst::Component::DisposeCore();
  }

 private:
  std::unique_ptr<Any> m_any;
};

extern template class AnyWrapper<boost::shared_ptr<tavix::apl::WinView> >;
extern template class AnyWrapper<boost::shared_ptr<tavix::apl::PartInfo> >;

}  // namespace gui

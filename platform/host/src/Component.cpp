#include "hst/Component.h"

namespace hst {

Component::Component() = default;

Component::~Component() = default;

void Component::Dispose() {
  if (m_disposed)
    return;
  boost::shared_ptr<Component> keep = Keep();
  DisposeCore();
  EventArgs e;
  Disposed.Raise(*this, e);
  m_disposed = true;
}

void Component::DisposeCore() {}

}  // namespace hst

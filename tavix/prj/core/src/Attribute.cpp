#include "tavix/core/Attribute.h"

namespace tavix {
namespace core {

struct Attribute::Flags {
  bool visible = true;
  bool pickable = true;
};

Attribute::Attribute() : m_flags(new Flags) {}

Attribute::~Attribute() = default;

bool Attribute::IsVisible() const {
  return m_flags->visible;
}

bool Attribute::IsPickable() const {
  return m_flags->pickable;
}

void Attribute::SetVisible(bool visible) {
  m_flags->visible = visible;
}

void Attribute::SetPickable(bool pickable) {
  m_flags->pickable = pickable;
}

}  // namespace core
}  // namespace tavix

#pragma once

#include <memory>

#include "tavix/base/Interface.h"

namespace tavix {
namespace core {

// Display attributes of an entity: whether it is drawn and whether it can be picked.
class Attribute : public tavix::base::Interface {
 public:
  Attribute();
  ~Attribute() override = 0;

  bool IsVisible() const;
  bool IsPickable() const;
  void SetVisible(bool visible);
  void SetPickable(bool pickable);

 private:
  struct Flags;
  std::unique_ptr<Flags> m_flags;
};

}  // namespace core
}  // namespace tavix

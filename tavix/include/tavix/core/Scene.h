#pragma once

#include "tavix/base/Interface.h"
#include "tavix/os/Types.h"

namespace tavix {
namespace core {

class View;

// Something a view draws and picks.
class Scene : public tavix::base::Interface {
 public:
  struct Context {
    View* m_view;
    tavix::os::HDC m_dc;
  };

  Scene();
  ~Scene() override;

  virtual void Draw(Context& context) = 0;
  // By default a scene is picked by drawing it.
  virtual void Pick(Context& context);
};

}  // namespace core
}  // namespace tavix

#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/core/Scene.h"
#include "tavix/zere/Panel.h"

namespace tavix {
namespace glps {

// A scene that draws the shapes of its root panel in the window pixels of the view that renders it,
// ignoring the view's camera: canvas point p lands at pixel origin + scale x p. Draw and Pick read only
// the view's viewport size and pixel size; the canvas loads no selection names itself.
struct Canvas : public tavix::core::Scene {
  // Scale 1, the given origin and a new empty root panel.
  static boost::shared_ptr<Canvas> New(const tavix::base::Point2<int>& origin);

  ~Canvas() override {}
  void Draw(Context& context) override = 0;
  void Pick(Context& context) override = 0;
  // The root panel; the reference stays valid for the canvas's lifetime.
  virtual Panel& GetPanel() = 0;
  virtual const Panel& GetPanel() const = 0;
  virtual tavix::base::Point2<int> GetOrigin() const = 0;
  virtual void SetOrigin(const tavix::base::Point2<int>& origin) = 0;
  virtual double GetScale() const = 0;
  // Pixels per canvas unit. Pre-condition: 0 < scale (NaN refused).
  virtual void SetScale(double scale) = 0;
};

}  // namespace glps
}  // namespace tavix

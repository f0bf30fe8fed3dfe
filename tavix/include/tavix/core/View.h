#pragma once

#include <boost/shared_ptr.hpp>
#include <vector>

#include "tavix/base/Geometry2.h"
#include "tavix/base/Geometry3.h"
#include "tavix/base/Interface.h"
#include "tavix/core/Scene.h"
#include "tavix/os/Types.h"

namespace tavix {
namespace core {

// Shows a list of scenes through an orthographic OpenGL camera, converts between window pixels (origin
// top-left, y down) and world coordinates, and picks scenes under the mouse. Every operation that
// draws or picks expects the caller's GL context to be current.
class View : public tavix::base::Interface {
 public:
  // What a document stores about its view.
  struct Setting {
    tavix::base::Size2<int> screen_size;        // viewport size in pixels
    tavix::base::Cacosys3<double> viewing_pos;  // camera; its origin is the world point at the centre
    double viewing_size;                        // scale: world half-extent of the shorter side
    double std_viewing_size;                    // the scale that ResetZoom restores

    Setting();
    Setting(const tavix::base::Size2<int>& size, double scale);
    Setting(const Setting& other);
    Setting& operator=(const Setting& other);
  };

  typedef std::vector<boost::shared_ptr<Scene> > Scenes;

  // A view with the default setting and an empty scene list; makes GL calls in the current context.
  static boost::shared_ptr<View> New();
  ~View() override;

  virtual void SetSetting(const Setting& setting) = 0;
  virtual void GetSetting(Setting& out) const = 0;
  virtual tavix::base::Cacosys3<double> GetCacosys() const = 0;
  virtual void SetCacosys(const tavix::base::Cacosys3<double>& cacosys) = 0;
  virtual double GetScale() const = 0;
  virtual void SetScale(double scale) = 0;
  virtual tavix::base::Size2<int> GetViewportSize() const = 0;
  // Sets the GL viewport and keeps the world point under the top-left pixel and the world size of a
  // pixel. A size with a side below 1 only marks the view minimized.
  virtual void Resize(const tavix::base::Size2<int>& size) = 0;
  // World units per pixel.
  virtual double GetPixelSize() const = 0;
  // scale := scale / factor
  virtual void Zoom(double factor) = 0;
  virtual void ResetZoom() = 0;
  virtual void Fit(const tavix::base::Box3<double>& box) = 0;
  // Throws code 100 for a radius that is not positive, changing nothing.
  virtual void FitSphere(const tavix::base::Point3<double>& centre, double radius) = 0;
  virtual void FitAll() = 0;
  virtual void Rotate(double axis_x, double axis_y, double axis_z, double angle) = 0;
  // Moves the camera so that a point shown at pixel p is then shown at p - delta.
  virtual void Pan(const tavix::base::Vector2<int>& delta) = 0;
  // The live list that Render draws in order.
  virtual boost::shared_ptr<Scenes> GetScenes() = 0;
  virtual void Render(tavix::os::HDC dc) = 0;
  // The scene nearest to the viewer under a size x size pixel square around pixel; null for none.
  virtual Scene* Pick(const tavix::base::Point2<int>& pixel, int size, tavix::os::HDC dc) = 0;
  // Appends the scene of every hit record in the area grown by margin (null for records of no scene).
  virtual void PickArea(const tavix::base::Box2<int>& area, int margin, tavix::os::HDC dc,
                        std::vector<Scene*>& out) = 0;
  virtual tavix::base::Point3<double> ScreenToViewPlane(const tavix::base::Point2<int>& pixel) const = 0;
  virtual tavix::base::Point3<double> ScreenToWorld(const tavix::base::Point2<int>& pixel) const = 0;
  virtual tavix::base::Point2<int> WorldToScreen(const tavix::base::Point3<double>& point) const = 0;
  // The background of the next Render, alpha 1.
  virtual void SetClearColor(float red, float green, float blue) = 0;
  // The GL name of scene in the selection pass in progress; 0 outside a pass or for a null scene.
  virtual unsigned int GetPickName(Scene* scene) = 0;

 protected:
  View();
};

// For a scene's Pick: loads the pass's name of scene onto the GL name stack, so that hits of the
// geometry drawn next are reported as that scene. Returns the name; outside a pass it loads nothing and
// returns 0.
unsigned int LoadPickName(Scene::Context& context, Scene* scene);

}  // namespace core
}  // namespace tavix

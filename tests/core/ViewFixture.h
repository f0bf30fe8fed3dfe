#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/GlCheck.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace test {

// A rectangle in the world's x-y plane at height z. When named it loads its pick name before drawing.
class RectScene : public tavix::core::Scene {
 public:
  RectScene(double x0, double y0, double x1, double y1, double z = 0, bool named = true)
      : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1), m_z(z), m_named(named) {}

  void Draw(Context&) override {
    glColor3f(m_red, m_green, m_blue);
    glBegin(GL_QUADS);
    glVertex3d(m_x0, m_y0, m_z);
    glVertex3d(m_x1, m_y0, m_z);
    glVertex3d(m_x1, m_y1, m_z);
    glVertex3d(m_x0, m_y1, m_z);
    glEnd();
  }
  void Pick(Context& context) override {
    if (m_named)
      tavix::core::LoadPickName(context, this);
    Draw(context);
  }
  void SetColor(float r, float g, float b) { m_red = r, m_green = g, m_blue = b; }

 private:
  double m_x0, m_y0, m_x1, m_y1, m_z;
  bool m_named;
  float m_red = 1, m_green = 1, m_blue = 1;
};

// A scene that runs a function when drawn or picked.
class CallScene : public tavix::core::Scene {
 public:
  explicit CallScene(std::function<void(Context&)> f) : m_f(std::move(f)) {}
  void Draw(Context& context) override { m_f(context); }

 private:
  std::function<void(Context&)> m_f;
};

// A 200 x 100 window with a current context and a view of it in which world (x, -y) is shown at
// pixel (x, y): one world unit a pixel, y up.
class ViewTestBase : public testing::Test {
 protected:
  ViewTestBase() : m_window(200, 100), m_view(tavix::core::View::New()) {
    tavix::core::View::Setting setting(tavix::base::Size2<int>(200, 100), 50);
    setting.viewing_pos.m_o = tavix::base::Point3<double>(100, -50, 0);
    m_view->SetSetting(setting);
    m_view->Resize(tavix::base::Size2<int>(200, 100));
  }
  void SetUp() override { ASSERT_TRUE(m_window.ok()); }

  // A rectangle of pixels [x0, x1) x [y0, y1), y counted from the top, appended to the scene list.
  boost::shared_ptr<RectScene> AddRect(int x0, int y0, int x1, int y1, double z = 0, bool named = true) {
    boost::shared_ptr<RectScene> scene(new RectScene(x0, -y0, x1, -y1, z, named));
    m_view->GetScenes()->push_back(scene);
    return scene;
  }
  void Add(const boost::shared_ptr<tavix::core::Scene>& scene) { m_view->GetScenes()->push_back(scene); }

  GlWindow m_window;
  boost::shared_ptr<tavix::core::View> m_view;
};

// The exception that body throws; a failure when it throws none.
inline tavix::base::Exception CatchException(const std::function<void()>& body) {
  try {
    body();
  } catch (const tavix::base::Exception& e) {
    return e;
  }
  ADD_FAILURE() << "no exception thrown";
  return tavix::base::Exception(0, "", "", 0);
}

inline GLint GetGlInteger(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

}  // namespace test
}  // namespace tavix

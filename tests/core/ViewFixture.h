#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/CatchException.h"
#include "fixtures/GlCheck.h"
#include "fixtures/ViewScenes.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace test {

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

inline GLint GetGlInteger(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

}  // namespace test
}  // namespace tavix

#pragma once

// Task views in windows of their own, with programs in a scratch project directory, and small visible
// entities that the scene list draws.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "DocumentFiles.h"
#include "DocumentFixture.h"
#include "fixtures/PartSamples.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/core/Attribute.h"
#include "tavix/core/Repository.h"
#include "tavix/core/VisibleEntity.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/Message.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace test {

// A task view that counts its renders and can be terminated early.
class TestView : public tavix::apl::WinView {
 public:
  using tavix::apl::WinView::WinView;
  void Render() override {
    ++m_renders;
    tavix::apl::WinView::Render();
  }
  void Stop() { Terminate(); }
  int m_renders = 0;
};

// A plain attribute: visible and pickable until changed.
struct PlainAttribute : public tavix::core::Attribute {};

// A visible entity whose scene fills a world rectangle in one colour and logs its name on every draw
// and pick; its box is the rectangle.
class FillEntity : public tavix::core::VisibleEntity {
 public:
  class FillScene : public EScene {
   public:
    explicit FillScene(FillEntity* owner) : m_owner(owner) {}
    boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override {
      return boost::dynamic_pointer_cast<tavix::core::VisibleEntity>(m_owner->shared_from_this());
    }
    void Draw(Context&) override {
      if (m_owner->m_log)
        m_owner->m_log->push_back("d:" + m_owner->m_name);
      Fill();
    }
    void Pick(Context&) override {
      if (m_owner->m_log)
        m_owner->m_log->push_back("p:" + m_owner->m_name);
      Fill();
    }
    void Fill() {
      glColor3ub(m_owner->m_rgb[0], m_owner->m_rgb[1], m_owner->m_rgb[2]);
      glRectd(m_owner->m_x0, m_owner->m_y0, m_owner->m_x1, m_owner->m_y1);
    }

   private:
    FillEntity* m_owner;
  };

  FillEntity(std::string name, std::vector<std::string>* log, double x0 = -1e4, double y0 = -1e4,
             double x1 = 1e4, double y1 = 1e4)
      : m_name(std::move(name)), m_log(log), m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {
    m_scene.reset(new FillScene(this));
    m_attribute.reset(new PlainAttribute);
  }

  boost::weak_ptr<EScene> GetScene() override { return m_scene; }
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override { return m_attribute; }
  tavix::base::Box3<double> BoundingBox() const override {
    return tavix::base::Box3<double>(tavix::base::Point3<double>(m_x0, m_y0, 0),
                                     tavix::base::Point3<double>(m_x1, m_y1, 0));
  }

  std::string m_name;
  std::vector<std::string>* m_log;
  double m_x0, m_y0, m_x1, m_y1;
  std::array<unsigned char, 3> m_rgb{{200, 10, 10}};
  boost::shared_ptr<EScene> m_scene;
  boost::shared_ptr<tavix::core::Attribute> m_attribute;
};

// The RGB bytes of a window's front image at (x, y), y from the top.
inline std::array<int, 3> FrontPixel(tavix::os::HWND hwnd, int x, int y) {
  tavix::os::Image image;
  if (!tavix::os::GetFrontImage(hwnd, image) || x >= image.width || y >= image.height)
    return {{-1, -1, -1}};
  const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {{p[0], p[1], p[2]}};
}

// Runs f from inside the view's input, where its context is current.
inline void InInput(tavix::apl::WinView& view, std::function<void(tavix::apl::WinView&)> f) {
  struct Call : public tavix::apl::WinView::Handler {
    bool OnLButtonDown(tavix::apl::WinView* v, const tavix::apl::WinView::MouseEventArg&) override {
      m_f(*v);
      return true;
    }
    std::function<void(tavix::apl::WinView&)> m_f;
  } call;
  call.m_f = std::move(f);
  tavix::apl::WinView::PushHandler(&call);
  view.WindowProc(tavix::os::WM_LBUTTONDOWN, tavix::apl::WinView::MouseEventArg());
  tavix::apl::WinView::PopHandler();
}

// The entities of the view's repository by kind.
struct Kinds {
  explicit Kinds(tavix::apl::WinView& view) {
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    view.GetDocument()->GetRepository()->GetAll(entities);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
      if (auto p = boost::dynamic_pointer_cast<tavix::apl::SketchPlane>(entity))
        planes.push_back(p);
      if (auto p = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
        parts.push_back(p);
      if (auto p = boost::dynamic_pointer_cast<tavix::apl::Connector>(entity))
        connectors.push_back(p);
      if (auto p = boost::dynamic_pointer_cast<tavix::apl::ForegroundLayer>(entity))
        layers.push_back(p);
    }
  }
  std::vector<boost::shared_ptr<tavix::apl::SketchPlane> > planes;
  std::vector<boost::shared_ptr<tavix::apl::Part> > parts;
  std::vector<boost::shared_ptr<tavix::apl::Connector> > connectors;
  std::vector<boost::shared_ptr<tavix::apl::ForegroundLayer> > layers;
};

// Windows of 200 x 100 pixels with task views on programs of a scratch project; everything goes at
// the end of the test, views before windows.
class WinViewFixture : public ::testing::Test {
 protected:
  WinViewFixture() {
    tavix::apl::SetDefaultFontname("DejaVu Sans");
    tavix::apl::SetGeneratePartInfoFunction(&GenerateStartOnly);
  }
  ~WinViewFixture() override {
    m_views.clear();
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
    for (tavix::os::HWND hwnd : m_windows)
      tavix::os::DestroyWindow(hwnd);
    tavix::apl::Setting::Destroy();
  }

  tavix::os::HWND NewWindow(int width = kWidth, int height = kHeight) {
    m_windows.push_back(tavix::os::CreateWindow(width, height, "task " + std::to_string(m_windows.size())));
    return m_windows.back();
  }

  // A view of a new window on the program name, not yet initialized.
  boost::shared_ptr<TestView> NewView(const std::string& name) {
    boost::shared_ptr<TestView> view(new TestView(NewWindow(), m_files.Design(name)));
    m_views.push_back(view);
    return view;
  }

  // A view initialized with the window's size and resized to it, as the front end does.
  boost::shared_ptr<TestView> OpenView(const std::string& name) {
    boost::shared_ptr<TestView> view = NewView(name);
    tavix::base::Size2<int> stored(-1, -1);
    EXPECT_TRUE(view->Initialize(tavix::base::Size2<int>(kWidth, kHeight), stored, nullptr));
    view->OnSize(kWidth, kHeight);
    return view;
  }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

  ManagerScope m_scope;
  DocumentFiles m_files;
  std::vector<tavix::os::HWND> m_windows;
  std::vector<boost::shared_ptr<TestView> > m_views;
};

}  // namespace test
}  // namespace tavix

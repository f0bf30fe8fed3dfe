// A canvas of 1,000 labelled parts rendered through the view, against a minimal program that draws the
// same primitives and glyphs with plain GL and the glyph-font library at one fixed size. Sub-benchmarks
// split the time between shapes and labels.
#include <FTGL/ftgl.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tavix/core/View.h"
#include "tavix/os/Fonts.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"
#include "tavix/zere/Shapes.h"

namespace {

using tavix::base::Color4;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
namespace zere = tavix::zere;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 parts
constexpr int kCell = 40;
constexpr int kPartWidth = 36;
constexpr int kPartHeight = 24;
constexpr double kRadius = 4;
constexpr int kStrokeWidth = 1;
constexpr int kFontSize = 10;
const char kFont[] = "DejaVu Sans";
const std::string kFontFile = "/DejaVuSans.ttf";

const Color4<unsigned char> kFill(230, 240, 255, 255);
const Color4<unsigned char> kStroke(40, 40, 120, 255);
const Color4<unsigned char> kText(0, 0, 0, 255);

std::string Label(int i) {
  return "P" + std::to_string(i);
}

// One window, context and view; the view's camera shows world (x, -y) at pixel (x, y).
struct Stage {
  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
  boost::shared_ptr<tavix::core::View> view;

  Stage() {
    hwnd = tavix::os::CreateWindow(kWidth, kHeight, "canvas bench");
    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    if (!rc || !tavix::os::MakeCurrent(dc, rc)) {
      std::fprintf(stderr, "no GL context\n");
      std::exit(1);
    }
    view = tavix::core::View::New();
    tavix::core::View::Setting setting(Size2<int>(kWidth, kHeight), kHeight * 0.5);
    setting.viewing_pos.m_o = Point3<double>(kWidth * 0.5, -kHeight * 0.5, 0);
    view->SetSetting(setting);
    view->Resize(Size2<int>(kWidth, kHeight));
    view->SetClearColor(1, 1, 1);
  }
};

Stage& GetStage() {
  static Stage stage;
  return stage;
}

// The canvas: per part a rounded rectangle with a stroke and, optionally, a text box label.
boost::shared_ptr<zere::Canvas> MakeCanvas(bool shapes, bool labels) {
  boost::shared_ptr<zere::Canvas> canvas = zere::Canvas::New(Point2<int>(0, 0));
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int x = (i % kColumns) * kCell + 2, y = (i / kColumns) * kCell + 8;
    const boost::shared_ptr<zere::Panel> part = zere::Panel::New();
    part->SetPosition(Point2<int>(x, y));
    if (shapes) {
      const boost::shared_ptr<zere::Rectangle> body = zere::Rectangle::New();
      body->SetWidth(kPartWidth);
      body->SetHeight(kPartHeight);
      body->SetRadius(kRadius);
      body->SetFill(zere::Fill(zere::Color(kFill)));
      body->SetStroke(zere::Stroke(zere::Color(kStroke), kStrokeWidth));
      part->Add(body);
    }
    if (labels) {
      const boost::shared_ptr<zere::TextBox> label = zere::TextBox::New(kFont);
      label->SetFontSize(kFontSize);
      label->SetStroke(zere::Stroke(zere::Color(), 0));
      label->SetTextColor(zere::Color(kText));
      label->SetText(Label(i));
      label->SetPosition(Point2<int>(3, 5));
      part->Add(label);
    }
    canvas->GetPanel().Add(part);
  }
  return canvas;
}

void RenderCanvas(benchmark::State& state, bool shapes, bool labels) {
  Stage& stage = GetStage();
  stage.view->GetScenes()->clear();
  stage.view->GetScenes()->push_back(MakeCanvas(shapes, labels));
  for (auto _ : state) {
    stage.view->Render(stage.dc);
    glFinish();
  }
  stage.view->GetScenes()->clear();
}

void BM_CanvasThroughView(benchmark::State& state) {
  RenderCanvas(state, true, true);
}
void BM_CanvasShapesOnly(benchmark::State& state) {
  RenderCanvas(state, true, false);
}
void BM_CanvasLabelsOnly(benchmark::State& state) {
  RenderCanvas(state, false, true);
}

// The minimal program: pixel projection, the part outlines computed once, immediate-mode GL and one
// pixmap font at one size.
struct Plain {
  std::vector<Point2<double> > outer, inner;  // of a part at (0, 0)
  std::unique_ptr<FTPixmapFont> font;
  std::vector<std::wstring> labels;

  Plain() {
    zere::GenerateRectangleRVertices(
        kRadius, tavix::base::Box2<int>(Point2<int>(0, 0), Point2<int>(kPartWidth, kPartHeight)), outer);
    zere::GenerateRectangleRVertices(
        kRadius - kStrokeWidth,
        tavix::base::Box2<int>(Point2<int>(kStrokeWidth, kStrokeWidth),
                               Point2<int>(kPartWidth - kStrokeWidth, kPartHeight - kStrokeWidth)),
        inner);
    std::vector<std::string> files;
    tavix::os::ListFontFiles(files);
    for (const std::string& f : files)
      if (f.size() >= kFontFile.size() &&
          f.compare(f.size() - kFontFile.size(), kFontFile.size(), kFontFile) == 0)
        font.reset(new FTPixmapFont(f.c_str()));
    if (!font || font->Error()) {
      std::fprintf(stderr, "no DejaVuSans.ttf\n");
      std::exit(1);
    }
    font->FaceSize(kFontSize, 72);
    for (int i = 0; i < kColumns * kRows; ++i) {
      const std::string l = Label(i);
      labels.push_back(std::wstring(l.begin(), l.end()));
    }
  }

  void Draw(bool shapes, bool labels_on) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float ascender = font->Ascender();
    for (int i = 0; i < kColumns * kRows; ++i) {
      const double x = (i % kColumns) * kCell + 2, y = (i / kColumns) * kCell + 8;
      if (shapes) {
        glColor4ubv(kFill.ptr());
        glBegin(GL_POLYGON);
        for (const auto& p : inner)
          glVertex2d(x + p.x, y + p.y);
        glEnd();
        glColor4ubv(kStroke.ptr());
        for (std::size_t k = 0; k < outer.size(); ++k) {
          const std::size_t n = (k + 1) % outer.size();
          glBegin(GL_QUADS);
          glVertex2d(x + inner[k].x, y + inner[k].y);
          glVertex2d(x + inner[n].x, y + inner[n].y);
          glVertex2d(x + outer[n].x, y + outer[n].y);
          glVertex2d(x + outer[k].x, y + outer[k].y);
          glEnd();
        }
      }
      if (labels_on) {
        glColor4ubv(kText.ptr());
        glRasterPos2f(static_cast<float>(x + 3), static_cast<float>(y + 5 + static_cast<int>(ascender)));
        font->Render(labels[i].c_str());
      }
    }
  }
};

void RenderPlain(benchmark::State& state, bool shapes, bool labels) {
  GetStage();
  static Plain plain;
  for (auto _ : state) {
    plain.Draw(shapes, labels);
    glFinish();
  }
}

void BM_PlainGlAndFonts(benchmark::State& state) {
  RenderPlain(state, true, true);
}
void BM_PlainShapesOnly(benchmark::State& state) {
  RenderPlain(state, true, false);
}
void BM_PlainLabelsOnly(benchmark::State& state) {
  RenderPlain(state, false, true);
}

// The canvas walk without GL work: the same tree drawn in feedback mode into a buffer that is too
// small, so that GL discards the vertices early.
void BM_CanvasWalkFeedback(benchmark::State& state) {
  Stage& stage = GetStage();
  const boost::shared_ptr<zere::Canvas> canvas = MakeCanvas(true, true);
  tavix::core::Scene::Context context{stage.view.get(), stage.dc};
  GLfloat buffer[4];
  for (auto _ : state) {
    glFeedbackBuffer(4, GL_2D, buffer);
    glRenderMode(GL_FEEDBACK);
    canvas->Draw(context);
    glRenderMode(GL_RENDER);
  }
}

}  // namespace

BENCHMARK(BM_CanvasThroughView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainGlAndFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasShapesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainShapesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasLabelsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLabelsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasWalkFeedback)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// A canvas of 1,000 labelled parts rendered through the view, against a minimal program that draws the
// same primitives and glyphs with plain GL and the glyph-font library at one fixed size, its outlines
// computed once and each part's stroke quads in one batch. Sub-benchmarks split the time between shapes
// and labels. Goals: the whole canvas at most 1.1 times the plain program, shapes alone at most 1.15.
#include <FTGL/ftgl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"
#include "tavix/zere/Shapes.h"

#include "../tavix/prj/zere/src/fg/FontManager.h"
#include "BenchRatio.h"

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
    // The file that the canvas draws the family with.
    tavix::glps::fg::FontRef ref;
    if (tavix::glps::fg::FontManager::Instance()->Find(kFont, &ref))
      font.reset(new FTPixmapFont(ref.m_path.c_str()));
    if (!font || font->Error()) {
      std::fprintf(stderr, "no font file for %s\n", kFont);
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
        glBegin(GL_QUADS);
        for (std::size_t k = 0; k < outer.size(); ++k) {
          const std::size_t n = (k + 1) % outer.size();
          glVertex2d(x + inner[k].x, y + inner[k].y);
          glVertex2d(x + inner[n].x, y + inner[n].y);
          glVertex2d(x + outer[n].x, y + outer[n].y);
          glVertex2d(x + outer[k].x, y + outer[k].y);
        }
        glEnd();
      }
      if (labels_on) {
        glColor4ubv(kText.ptr());
        glRasterPos2f(static_cast<float>(x + 3), static_cast<float>(y + 5 + static_cast<int>(ascender)));
        font->Render(labels[i].c_str());
      }
    }
  }
};

Plain& GetPlain() {
  static Plain s_plain;
  return s_plain;
}

std::vector<unsigned char> ReadFrame() {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The canvas through the view against the plain program, both finished before the clock stops. The
// counter "differing_pixels" tells whether both draw the same picture.
void CanvasAgainstPlain(benchmark::State& state, const char* name, bool shapes, bool labels) {
  Stage& stage = GetStage();
  Plain& plain = GetPlain();
  stage.view->GetScenes()->clear();
  stage.view->GetScenes()->push_back(MakeCanvas(shapes, labels));
  stage.view->Render(stage.dc);
  const std::vector<unsigned char> ours = ReadFrame();
  plain.Draw(shapes, labels);
  const std::vector<unsigned char> base = ReadFrame();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < ours.size(); i += 4)
    differing += std::equal(&ours[i], &ours[i] + 4, &base[i]) ? 0 : 1;
  state.counters["differing_pixels"] = static_cast<double>(differing);
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state) {
    timer.Time(
        [&] {
          stage.view->Render(stage.dc);
          glFinish();
        },
        [&] {
          plain.Draw(shapes, labels);
          glFinish();
        });
  }
  timer.Report();
  stage.view->GetScenes()->clear();
}

void BM_Canvas(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, true, true);
}
void BM_CanvasShapesOnly(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, true, false);
}
void BM_CanvasLabelsOnly(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, false, true);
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

BENCHMARK(BM_Canvas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasShapesOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasLabelsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasWalkFeedback)->Unit(benchmark::kMillisecond);

TAVIX_BENCH_MAIN();

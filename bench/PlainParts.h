#pragma once

// The minimal program that the benchmarks of labelled parts measure against: a pixel projection, the part
// outlines computed once, immediate-mode GL batched across all parts (one pass of the dashed lines, one of
// every part's fill as the triangle fan that GL makes of its polygon, one of every part's stroke quads)
// and one pixmap font of the glyph-font library at one fixed size. Parts stand in a grid of cells that
// they do not leave, labelled "P0", "P1", ... in order, so drawing all shapes before all labels gives the
// picture that drawing part by part gives.

#include <FTGL/ftgl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tavix/base/Geometry2.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Shapes.h"

#include "fg/FontManager.h"

namespace tavix {
namespace bench {

struct PartGrid {
  int columns = 40;
  int rows = 25;  // 1,000 parts
  int cell = 40;
  tavix::base::Point2<int> offset{2, 8};  // of a part's top-left corner in its cell
  int part_width = 36;
  int part_height = 24;
  double radius = 4;
  int stroke_width = 1;
  int font_size = 10;
  const char* font = "DejaVu Sans";
  tavix::base::Color4<unsigned char> fill{230, 240, 255, 255};
  tavix::base::Color4<unsigned char> stroke{40, 40, 120, 255};
  tavix::base::Color4<unsigned char> text{0, 0, 0, 255};

  int Count() const { return columns * rows; }
  tavix::base::Point2<int> Origin(int i) const {
    return tavix::base::Point2<int>((i % columns) * cell + offset.x, (i / columns) * cell + offset.y);
  }
};

inline std::string PartLabel(int i) {
  return "P" + std::to_string(i);
}

// A dashed line of a stipple factor and width in a colour that may be translucent.
struct DashedLine {
  tavix::base::Point2<int> start, end;
  tavix::base::Color4<unsigned char> color;
  int width;
  int factor;
};

class PlainParts {
 public:
  PlainParts(const PartGrid& grid, int width, int height) : m_grid(grid), m_width(width), m_height(height) {
    const int w = grid.part_width, h = grid.part_height, s = grid.stroke_width;
    using tavix::base::Box2;
    using tavix::base::Point2;
    if (grid.radius > 0) {
      tavix::zere::GenerateRectangleRVertices(grid.radius, Box2<int>(Point2<int>(0, 0), Point2<int>(w, h)),
                                              m_outer);
      tavix::zere::GenerateRectangleRVertices(
          grid.radius - s, Box2<int>(Point2<int>(s, s), Point2<int>(w - s, h - s)), m_inner);
    } else {
      m_outer = {{0.0, 0.0}, {double(w), 0.0}, {double(w), double(h)}, {0.0, double(h)}};
      m_inner = {{double(s), double(s)},
                 {double(w - s), double(s)},
                 {double(w - s), double(h - s)},
                 {double(s), double(h - s)}};
    }
    // The file that the canvas draws the family with.
    tavix::glps::fg::FontRef ref;
    if (tavix::glps::fg::FontManager::Instance()->Find(grid.font, &ref))
      m_font.reset(new FTPixmapFont(ref.m_path.c_str()));
    if (!m_font || m_font->Error()) {
      std::fprintf(stderr, "no font file for %s\n", grid.font);
      std::exit(1);
    }
    m_font->FaceSize(grid.font_size, 72);
    for (int i = 0; i < grid.Count(); ++i) {
      const std::string l = PartLabel(i);
      m_labels.push_back(std::wstring(l.begin(), l.end()));
      m_drawn.push_back(i);
    }
    PlaceLabelsAt(tavix::base::Point2<int>(0, 0));
  }

  // Each label's box (its text's extent plus a frame of frame_width on every side) at the offset from
  // its part's corner; the text starts inside the frame, its baseline an ascender below the top.
  void PlaceLabelsAt(const tavix::base::Point2<int>& offset, int frame_width = 0) {
    m_label_at.assign(m_labels.size(), LabelPosition(offset, frame_width));
  }
  // Each label's box centred in its part, positions truncated toward zero.
  void CentreLabels(int frame_width) {
    m_label_at.clear();
    const int ascender = static_cast<int>(m_font->Ascender());
    const int height = ascender + static_cast<int>(std::abs(m_font->Descender())) + 2 * frame_width;
    for (const std::wstring& label : m_labels) {
      const int width = static_cast<int>(m_font->Advance(label.c_str())) + 2 * frame_width;
      const tavix::base::Point2<int> offset(static_cast<int>((m_grid.part_width - width) * 0.5),
                                            static_cast<int>((m_grid.part_height - height) * 0.5));
      m_label_at.push_back(LabelPosition(offset, frame_width));
    }
  }

  void SetClearColor(const tavix::base::Color4<unsigned char>& color) { m_clear = color; }
  // Draws only the parts of the first columns of the first rows, those that a window shows, as a
  // program that knows its grid finds them.
  void DrawOnlyCells(int columns, int rows) {
    m_drawn.clear();
    for (int row = 0; row < std::min(rows, m_grid.rows); ++row)
      for (int column = 0; column < std::min(columns, m_grid.columns); ++column)
        m_drawn.push_back(row * m_grid.columns + column);
  }
  std::vector<DashedLine>& Lines() { return m_lines; }

  void Draw(bool shapes, bool labels) {
    glClearColor(m_clear.r() / 255.0f, m_clear.g() / 255.0f, m_clear.b() / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, m_width, m_height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The dashed lines in one pass while they share colour, width and stipple (the stipple restarts at
    // every segment of GL_LINES, as it does at every line drawn apart).
    if (!m_lines.empty()) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glEnable(GL_LINE_STIPPLE);
      const DashedLine* state = nullptr;
      for (const DashedLine& line : m_lines) {
        if (!state || !(line.color == state->color) || line.width != state->width ||
            line.factor != state->factor) {
          if (state)
            glEnd();
          glColor4ubv(line.color.ptr());
          glLineWidth(static_cast<float>(line.width));
          glLineStipple(line.factor, 0xAAAA);
          glBegin(GL_LINES);
          state = &line;
        }
        glVertex2i(line.start.x, line.start.y);
        glVertex2i(line.end.x, line.end.y);
      }
      glEnd();
      glDisable(GL_LINE_STIPPLE);
      glDisable(GL_BLEND);
    }
    if (shapes) {
      glColor4ubv(m_grid.fill.ptr());
      glBegin(GL_TRIANGLES);
      for (const int i : m_drawn) {
        const tavix::base::Point2<int> origin = m_grid.Origin(i);
        const double x = origin.x, y = origin.y;
        for (std::size_t k = 1; k + 1 < m_inner.size(); ++k) {
          glVertex2d(x + m_inner[0].x, y + m_inner[0].y);
          glVertex2d(x + m_inner[k].x, y + m_inner[k].y);
          glVertex2d(x + m_inner[k + 1].x, y + m_inner[k + 1].y);
        }
      }
      glEnd();
      glColor4ubv(m_grid.stroke.ptr());
      glBegin(GL_QUADS);
      for (const int i : m_drawn) {
        const tavix::base::Point2<int> origin = m_grid.Origin(i);
        const double x = origin.x, y = origin.y;
        for (std::size_t k = 0; k < m_outer.size(); ++k) {
          const std::size_t n = (k + 1) % m_outer.size();
          glVertex2d(x + m_inner[k].x, y + m_inner[k].y);
          glVertex2d(x + m_inner[n].x, y + m_inner[n].y);
          glVertex2d(x + m_outer[n].x, y + m_outer[n].y);
          glVertex2d(x + m_outer[k].x, y + m_outer[k].y);
        }
      }
      glEnd();
    }
    if (labels) {
      glColor4ubv(m_grid.text.ptr());
      for (const int i : m_drawn) {
        const tavix::base::Point2<int> origin = m_grid.Origin(i);
        glRasterPos2f(static_cast<float>(origin.x + m_label_at[i].x),
                      static_cast<float>(origin.y + m_label_at[i].y));
        m_font->Render(m_labels[i].c_str());
      }
    }
  }

 private:
  tavix::base::Point2<int> LabelPosition(const tavix::base::Point2<int>& offset, int frame_width) const {
    return tavix::base::Point2<int>(offset.x + frame_width,
                                    offset.y + frame_width + static_cast<int>(m_font->Ascender()));
  }

  PartGrid m_grid;
  int m_width, m_height;
  std::vector<tavix::base::Point2<double> > m_outer, m_inner;  // of a part at (0, 0)
  std::unique_ptr<FTPixmapFont> m_font;
  std::vector<std::wstring> m_labels;
  std::vector<tavix::base::Point2<int> > m_label_at;  // raster positions from the part's corner
  std::vector<int> m_drawn;                           // the parts drawn, by index
  tavix::base::Color4<unsigned char> m_clear{255, 255, 255, 255};
  std::vector<DashedLine> m_lines;
};

}  // namespace bench
}  // namespace tavix

#pragma once

// The colour, fill and stroke values that shapes are painted with. Plain values: no validation inside.

#include "tavix/base/Color.h"
#include "tavix/zere/Namespace.h"

extern template struct tavix::base::Color4<unsigned char>;

namespace tavix {
namespace glps {

// One RGBA colour; alpha 0 is not drawn, an alpha below 255 is drawn blended.
struct Color {
  tavix::base::Color4<unsigned char> rgba;

  Color() = default;
  Color(const tavix::base::Color4<unsigned char>& c) : rgba(c) {}
  // Opaque.
  Color(const tavix::base::Color3<unsigned char>& c) : rgba(c.r(), c.g(), c.b(), 255) {}

  bool IsVisible() const { return rgba.a() != 0; }
  bool IsOpaque() const { return rgba.a() == 255; }
  bool operator==(const Color& o) const { return rgba == o.rgba; }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

// How the inside of a region is painted; the default colour (alpha 0) paints nothing.
struct Fill {
  Color color;

  Fill() = default;
  Fill(const Color& c) : color(c) {}

  bool operator==(const Fill& o) const { return color == o.color; }
  bool operator!=(const Fill& o) const { return !(*this == o); }
};

// How an outline or a line is painted; the width is in canvas units. Shapes refuse a negative width.
struct Stroke {
  Color color;
  int width = 1;

  Stroke() = default;
  Stroke(const Color& c) : color(c) {}
  Stroke(const Color& c, int w) : color(c), width(w) {}

  bool operator==(const Stroke& o) const { return color == o.color && width == o.width; }
  bool operator!=(const Stroke& o) const { return !(*this == o); }
};

}  // namespace glps
}  // namespace tavix

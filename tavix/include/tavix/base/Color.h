#pragma once

namespace tavix {
namespace base {

template <class T>
struct Color3 {
  T c[3];

  Color3() : c{0, 0, 0} {}
  Color3(T r_, T g_, T b_) : c{r_, g_, b_} {}

  T& r() { return c[0]; }
  T& g() { return c[1]; }
  T& b() { return c[2]; }
  const T& r() const { return c[0]; }
  const T& g() const { return c[1]; }
  const T& b() const { return c[2]; }
  T* ptr() { return c; }
  const T* ptr() const { return c; }
  bool operator==(const Color3& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
};

// Red, green, blue, alpha; contiguous in this order for OpenGL calls.
template <class T>
struct Color4 {
  T c[4];

  Color4() : c{0, 0, 0, 0} {}
  Color4(T r_, T g_, T b_, T a_) : c{r_, g_, b_, a_} {}

  T& r() { return c[0]; }
  T& g() { return c[1]; }
  T& b() { return c[2]; }
  T& a() { return c[3]; }
  const T& r() const { return c[0]; }
  const T& g() const { return c[1]; }
  const T& b() const { return c[2]; }
  const T& a() const { return c[3]; }
  T* ptr() { return c; }
  const T* ptr() const { return c; }
  bool operator==(const Color4& o) const {
    return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2] && c[3] == o.c[3];
  }
  bool operator!=(const Color4& o) const { return !(*this == o); }
};

}  // namespace base
}  // namespace tavix

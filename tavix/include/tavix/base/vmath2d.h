#pragma once

#include <cmath>

// Small 2-D vector math on which the geometry value types build.
namespace vmath2d {

template <class T>
struct Tuple2 {
  T x;
  T y;

  Tuple2() : x(0), y(0) {}
  Tuple2(T x_, T y_) : x(x_), y(y_) {}

  void set(const Tuple2& t) { x = t.x, y = t.y; }
  void add(const Tuple2& t) { x += t.x, y += t.y; }
  void sub(const Tuple2& t) { x -= t.x, y -= t.y; }
  void scale(T s) { x *= s, y *= s; }
  bool equals(const Tuple2& t) const { return x == t.x && y == t.y; }

  Tuple2& operator+=(const Tuple2& t) { return add(t), *this; }
  Tuple2& operator-=(const Tuple2& t) { return sub(t), *this; }
  Tuple2& operator*=(T s) { return scale(s), *this; }
  Tuple2 operator+(const Tuple2& t) const { return Tuple2(x + t.x, y + t.y); }
  Tuple2 operator-(const Tuple2& t) const { return Tuple2(x - t.x, y - t.y); }
  Tuple2 operator*(T s) const { return Tuple2(x * s, y * s); }
  bool operator==(const Tuple2& t) const { return equals(t); }
  bool operator!=(const Tuple2& t) const { return !equals(t); }
};

template <class T>
struct Point2 : public Tuple2<T> {
  Point2() = default;
  Point2(T x_, T y_) : Tuple2<T>(x_, y_) {}
  Point2(const Tuple2<T>& t) : Tuple2<T>(t) {}

  T distanceSquared(const Point2& p) const {
    const T dx = this->x - p.x, dy = this->y - p.y;
    return dx * dx + dy * dy;
  }
  T distance(const Point2& p) const { return static_cast<T>(std::sqrt(distanceSquared(p))); }
};

template <class T>
struct Vector2 : public Tuple2<T> {
  Vector2() = default;
  Vector2(T x_, T y_) : Tuple2<T>(x_, y_) {}
  Vector2(const Tuple2<T>& t) : Tuple2<T>(t) {}
};

}  // namespace vmath2d

#pragma once

#include <algorithm>
#include <limits>

#include "tavix/base/vmath2d.h"

namespace tavix {
namespace base {

template <class T>
struct Point2 : public vmath2d::Point2<T> {
  Point2() = default;
  Point2(T x_, T y_) : vmath2d::Point2<T>(x_, y_) {}
  Point2(const vmath2d::Tuple2<T>& t) : vmath2d::Point2<T>(t) {}
};

template <class T>
struct Vector2 : public vmath2d::Vector2<T> {
  Vector2() = default;
  Vector2(T x_, T y_) : vmath2d::Vector2<T>(x_, y_) {}
  Vector2(const vmath2d::Tuple2<T>& t) : vmath2d::Vector2<T>(t) {}
};

template <class T>
Vector2<T> operator-(const Point2<T>& p, const Point2<T>& q) {
  return Vector2<T>(p.x - q.x, p.y - q.y);
}

template <class T>
Point2<T> operator+(const Point2<T>& p, const Vector2<T>& v) {
  return Point2<T>(p.x + v.x, p.y + v.y);
}

template <class T>
Point2<T> operator-(const Point2<T>& p, const Vector2<T>& v) {
  return Point2<T>(p.x - v.x, p.y - v.y);
}

inline Vector2<int> operator*(int k, const Vector2<int>& v) {
  return Vector2<int>(k * v.x, k * v.y);
}

// x is the width, y the height.
template <class T>
struct Size2 : public vmath2d::Tuple2<T> {
  Size2() = default;
  Size2(T width_, T height_) : vmath2d::Tuple2<T>(width_, height_) {}

  T width() const { return this->x; }
  T height() const { return this->y; }
};

// Axis-aligned box; the default box is empty (null) and neutral for add(Box2).
template <class T>
struct Box2 {
  Point2<T> m_lower;
  Point2<T> m_upper;

  Box2()
      : m_lower(std::numeric_limits<T>::max(), std::numeric_limits<T>::max()),
        m_upper(-std::numeric_limits<T>::max(), -std::numeric_limits<T>::max()) {}
  Box2(const Point2<T>& p, const Point2<T>& q)
      : m_lower(std::min(p.x, q.x), std::min(p.y, q.y)), m_upper(std::max(p.x, q.x), std::max(p.y, q.y)) {}

  const Point2<T>& lower() const { return m_lower; }
  const Point2<T>& upper() const { return m_upper; }
  T width() const { return m_upper.x - m_lower.x; }
  T height() const { return m_upper.y - m_lower.y; }
  Point2<T> center() const {
    return Point2<T>(static_cast<T>(0.5 * (static_cast<double>(m_lower.x) + static_cast<double>(m_upper.x))),
                     static_cast<T>(0.5 * (static_cast<double>(m_lower.y) + static_cast<double>(m_upper.y))));
  }
  bool is_null() const { return m_upper.x < m_lower.x; }

  void add(const Point2<T>& p) {
    if (is_null()) {
      m_lower = m_upper = p;
      return;
    }
    if (p.x < m_lower.x)
      m_lower.x = p.x;
    else if (m_upper.x < p.x)
      m_upper.x = p.x;
    if (p.y < m_lower.y)
      m_lower.y = p.y;
    else if (m_upper.y < p.y)
      m_upper.y = p.y;
  }
  void add(const Box2& b) {
    m_lower = Point2<T>(std::min(m_lower.x, b.m_lower.x), std::min(m_lower.y, b.m_lower.y));
    m_upper = Point2<T>(std::max(m_upper.x, b.m_upper.x), std::max(m_upper.y, b.m_upper.y));
  }
  // The upper edges lie outside.
  bool includes(const Point2<T>& p) const {
    return m_lower.x <= p.x && p.x < m_upper.x && m_lower.y <= p.y && p.y < m_upper.y;
  }
  bool operator==(const Box2& b) const { return m_lower == b.m_lower && m_upper == b.m_upper; }
  bool operator!=(const Box2& b) const { return !(*this == b); }
};

}  // namespace base
}  // namespace tavix

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavix {
namespace base {

// A 3-D point, also used for directions.
template <class T>
struct Point3 {
  T x;
  T y;
  T z;

  Point3() : x(0), y(0), z(0) {}
  Point3(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

  Point3& operator+=(const Point3& p) { return x += p.x, y += p.y, z += p.z, *this; }
  Point3& operator-=(const Point3& p) { return x -= p.x, y -= p.y, z -= p.z, *this; }
  Point3& operator*=(T s) { return x *= s, y *= s, z *= s, *this; }
  Point3 operator+(const Point3& p) const { return Point3(x + p.x, y + p.y, z + p.z); }
  Point3 operator-(const Point3& p) const { return Point3(x - p.x, y - p.y, z - p.z); }
  Point3 operator*(T s) const { return Point3(x * s, y * s, z * s); }
  bool operator==(const Point3& p) const { return x == p.x && y == p.y && z == p.z; }
  bool operator!=(const Point3& p) const { return !(*this == p); }

  T lengthSquared() const { return x * x + y * y + z * z; }
  T length() const { return std::sqrt(lengthSquared()); }
  T distanceSquared(const Point3& p) const { return (*this - p).lengthSquared(); }
  T distance(const Point3& p) const { return (*this - p).length(); }
};

template <class T>
Point3<T> Cross(const Point3<T>& a, const Point3<T>& b) {
  return Point3<T>(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// t1 + alpha (t2 - t1), computed as (1 - alpha) t1 + alpha t2.
template <class T>
Point3<T> Interpolate(const Point3<T>& t1, const Point3<T>& t2, T alpha) {
  return t1 * (1 - alpha) + t2 * alpha;
}

// Axis-aligned 3-D box; the default box is empty and neutral for add.
template <class T>
struct Box3 {
  Point3<T> m_lower;
  Point3<T> m_upper;

  Box3()
      : m_lower(std::numeric_limits<T>::max(), std::numeric_limits<T>::max(), std::numeric_limits<T>::max()),
        m_upper(-std::numeric_limits<T>::max(), -std::numeric_limits<T>::max(),
                -std::numeric_limits<T>::max()) {}
  Box3(const Point3<T>& p, const Point3<T>& q)
      : m_lower(std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)),
        m_upper(std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)) {}

  const Point3<T>& lower() const { return m_lower; }
  const Point3<T>& upper() const { return m_upper; }
  Point3<T> center() const { return (m_lower + m_upper) * static_cast<T>(0.5); }
  bool is_null() const { return m_upper.x < m_lower.x; }

  void add(const Box3& b) {
    m_lower = Point3<T>(std::min(m_lower.x, b.m_lower.x), std::min(m_lower.y, b.m_lower.y),
                        std::min(m_lower.z, b.m_lower.z));
    m_upper = Point3<T>(std::max(m_upper.x, b.m_upper.x), std::max(m_upper.y, b.m_upper.y),
                        std::max(m_upper.z, b.m_upper.z));
  }
  bool operator==(const Box3& b) const { return m_lower == b.m_lower && m_upper == b.m_upper; }
};

// Quaternion: vector part (x, y, z), scalar part w. Need not be of unit length: every use divides
// by the squared norm.
template <class T>
struct Quat4 {
  T x;
  T y;
  T z;
  T w;

  Quat4() : x(0), y(0), z(0), w(1) {}
  Quat4(T x_, T y_, T z_, T w_) : x(x_), y(y_), z(z_), w(w_) {}

  // Rotation by angle (radians) about axis; the axis is not normalised, so the result carries |axis|.
  static Quat4 FromAxisAngle(const Point3<T>& axis, T angle) {
    const T s = std::sin(angle / 2);
    return Quat4(axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2) * axis.length());
  }

  T norm() const { return x * x + y * y + z * z + w * w; }
  Quat4 conjugate() const { return Quat4(-x, -y, -z, w); }

  // this := this * q
  Quat4& operator*=(const Quat4& q) {
    const Quat4 p = *this;
    x = p.w * q.x + q.w * p.x + (p.y * q.z - p.z * q.y);
    y = p.w * q.y + q.w * p.y + (p.z * q.x - p.x * q.z);
    z = p.w * q.z + q.w * p.z + (p.x * q.y - p.y * q.x);
    w = p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z;
    return *this;
  }
  Quat4 operator*(const Quat4& q) const { return Quat4(*this) *= q; }

  // Vector part of q (v, 0) conj(q), divided by |q|^2.
  Point3<T> rotate(const Point3<T>& v) const {
    const Quat4 r = *this * Quat4(v.x, v.y, v.z, 0) * conjugate();
    const T n = norm();
    return Point3<T>(r.x / n, r.y / n, r.z / n);
  }

  // 4 x 4, rows first, scaled by the norm (which the homogeneous element n cancels).
  void GetMatrix(T m[16]) const {
    const T n = norm();
    const T xx = x * x, yy = y * y, zz = z * z, ww = w * w;
    m[0] = ww + xx - yy - zz, m[1] = 2 * (x * y - w * z), m[2] = 2 * (x * z + w * y), m[3] = 0;
    m[4] = 2 * (x * y + w * z), m[5] = ww - xx + yy - zz, m[6] = 2 * (y * z - w * x), m[7] = 0;
    m[8] = 2 * (x * z - w * y), m[9] = 2 * (y * z + w * x), m[10] = ww - xx - yy + zz, m[11] = 0;
    m[12] = 0, m[13] = 0, m[14] = 0, m[15] = n;
  }
  bool operator==(const Quat4& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
};

template <class T>
struct Rotation3 {
  Quat4<T> q;

  Rotation3() = default;
  explicit Rotation3(const Quat4<T>& q_) : q(q_) {}
  Rotation3(const Point3<T>& axis, T angle) : q(Quat4<T>::FromAxisAngle(axis, angle)) {}

  Rotation3 inverse() const { return Rotation3(q.conjugate()); }
  Rotation3& operator*=(const Rotation3& r) { return q *= r.q, *this; }
  Rotation3 operator*(const Rotation3& r) const { return Rotation3(q * r.q); }
  Point3<T> rotate(const Point3<T>& v) const { return q.rotate(v); }
  bool operator==(const Rotation3& r) const { return q == r.q; }
};

// A frame (the camera): rotation m_r and origin m_o.
template <class T>
struct Cacosys3 {
  Rotation3<T> m_r;
  Point3<T> m_o;

  Cacosys3() = default;
  Cacosys3(const Rotation3<T>& r, const Point3<T>& o) : m_r(r), m_o(o) {}

  Point3<T> ToWorld(const Point3<T>& local) const { return m_r.rotate(local) + m_o; }
  Point3<T> ToLocal(const Point3<T>& world) const { return m_r.inverse().rotate(world - m_o); }

  // World-to-local transform, 4 x 4 rows first: the conjugate's rotation matrix with the fourth
  // column -n * (origin rotated by the conjugate).
  void GetWorldToLocalMatrix(T m[16]) const {
    const Quat4<T> c = m_r.q.conjugate();
    c.GetMatrix(m);
    const T n = c.norm();
    const Point3<T> o = c.rotate(m_o);
    m[3] = -n * o.x, m[7] = -n * o.y, m[11] = -n * o.z;
  }
  bool operator==(const Cacosys3& c) const { return m_r == c.m_r && m_o == c.m_o; }
};

}  // namespace base
}  // namespace tavix

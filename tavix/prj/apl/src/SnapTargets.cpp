#include "tavix/apl/SnapTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tavix/apl/Geometry.h"

namespace tavix {
namespace apl {

namespace {

typedef tavix::base::Point2<int> PointI;
typedef tavix::base::Point2<double> PointD;
typedef tavix::base::Box2<int> BoxI;
typedef tavix::base::Vector2<int> VectorI;

PointD ToDouble(const PointI& p) {
  return PointD(static_cast<double>(p.x), static_cast<double>(p.y));
}

double Distance(int a, int b) {
  return std::fabs(static_cast<double>(a) - static_cast<double>(b));
}

// A guide line to q is vertical (x aligns) when q lies more above or below p than beside it.
bool IsVertical(const PointI& p, const PointI& q) {
  return Distance(q.x, p.x) < Distance(q.y, p.y);
}

// The range of sorted (ascending by key) whose keys lie in [low, high].
template <class T, class Key>
std::pair<typename std::vector<T>::const_iterator, typename std::vector<T>::const_iterator> Band(
    const std::vector<T>& sorted, Key key, double low, double high) {
  const auto first = std::partition_point(sorted.begin(), sorted.end(),
                                          [&](const T& t) { return static_cast<double>(key(t)) < low; });
  const auto last = std::partition_point(first, sorted.end(),
                                         [&](const T& t) { return static_cast<double>(key(t)) <= high; });
  return std::make_pair(first, last);
}

// Rectangles as obstacles, sorted by the y and by the x of their centres: a vertical guide line can
// only meet the horizontal middle line of a rectangle whose centre y lies within the line's span, and a
// horizontal one only the vertical middle line of one whose centre x does.
class Obstacles {
 public:
  explicit Obstacles(const std::vector<BoxI>& boxes) {
    m_items.reserve(boxes.size());
    for (const BoxI& box : boxes)
      m_items.push_back(Item{box, SnapCentre(box)});
    m_by_x = m_by_y = m_items;
    std::stable_sort(m_by_x.begin(), m_by_x.end(),
                     [](const Item& a, const Item& b) { return a.centre.x < b.centre.x; });
    std::stable_sort(m_by_y.begin(), m_by_y.end(),
                     [](const Item& a, const Item& b) { return a.centre.y < b.centre.y; });
  }

  // The guide line of p towards q crosses or touches the middle line of a rectangle whose centre is
  // neither q nor skip (when given).
  bool Blocks(const PointI& p, const PointI& q, const PointI* skip) const {
    const bool vertical = IsVertical(p, q);
    const PointD end = ToDouble(q);
    const PointD start =
        vertical ? PointD(end.x, static_cast<double>(p.y)) : PointD(static_cast<double>(p.x), end.y);
    const std::vector<Item>& sorted = vertical ? m_by_y : m_by_x;
    const double low = vertical ? std::min(start.y, end.y) : std::min(start.x, end.x);
    const double high = vertical ? std::max(start.y, end.y) : std::max(start.x, end.x);
    const auto centre_y = [](const Item& i) { return i.centre.y; };
    const auto centre_x = [](const Item& i) { return i.centre.x; };
    const auto band = vertical ? Band(sorted, centre_y, low, high) : Band(sorted, centre_x, low, high);
    for (auto it = band.first; it != band.second; ++it) {
      if (it->centre == q || (skip && it->centre == *skip))
        continue;
      const PointD c = ToDouble(it->centre);
      const PointD a = vertical ? PointD(static_cast<double>(it->box.lower().x), c.y)
                                : PointD(c.x, static_cast<double>(it->box.lower().y));
      const PointD b = vertical ? PointD(static_cast<double>(it->box.upper().x), c.y)
                                : PointD(c.x, static_cast<double>(it->box.upper().y));
      PointD crossing;
      if (IntersectSegments(start, end, a, b, &crossing))
        return true;
    }
    return false;
  }

 private:
  struct Item {
    BoxI box;
    PointI centre;
  };

  std::vector<Item> m_items;
  std::vector<Item> m_by_x;
  std::vector<Item> m_by_y;
};

struct Candidate {
  PointI point;
  std::size_t order;
};

// Length of a guide line; the squares are summed in 64 bits.
double LineLength(const SnapLine& line) {
  const std::int64_t dx = static_cast<std::int64_t>(line.m_start.x) - line.m_end.x;
  const std::int64_t dy = static_cast<std::int64_t>(line.m_start.y) - line.m_end.y;
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

}  // namespace

struct SnapTargets::Index {
  std::vector<Candidate> by_x;  // the points then the rectangle centres, sorted by x
  std::vector<Candidate> by_y;  // the same, sorted by y
  Obstacles obstacles;

  explicit Index(const SnapTargets& targets) : obstacles(targets.m_rectangles) {
    std::size_t order = 0;
    for (const PointI& p : targets.m_points)
      by_x.push_back(Candidate{p, order++});
    for (const BoxI& box : targets.m_rectangles)
      by_x.push_back(Candidate{SnapCentre(box), order++});
    by_y = by_x;
    std::sort(by_x.begin(), by_x.end(),
              [](const Candidate& a, const Candidate& b) { return a.point.x < b.point.x; });
    std::sort(by_y.begin(), by_y.end(),
              [](const Candidate& a, const Candidate& b) { return a.point.y < b.point.y; });
  }

  // The nearest unblocked target that aligns p along one axis: vertical ones (dx < dy, dx within range)
  // by their distance dy, the others (dx >= dy, dy within range) by dx; the first registered among equals.
  bool Nearest(double range, const PointI& p, bool vertical, PointI* target) const {
    const std::vector<Candidate>& sorted = vertical ? by_x : by_y;
    const double centre = static_cast<double>(vertical ? p.x : p.y);
    const auto point_x = [](const Candidate& c) { return c.point.x; };
    const auto point_y = [](const Candidate& c) { return c.point.y; };
    const auto band = vertical ? Band(sorted, point_x, centre - range, centre + range)
                               : Band(sorted, point_y, centre - range, centre + range);
    std::vector<std::pair<double, std::size_t> > keyed;
    for (auto it = band.first; it != band.second; ++it) {
      const double dx = Distance(it->point.x, p.x), dy = Distance(it->point.y, p.y);
      if (vertical ? (dx < dy && dx <= range) : (dx >= dy && dy <= range))
        keyed.push_back(std::make_pair(vertical ? dy : dx, static_cast<std::size_t>(it - sorted.begin())));
    }
    std::sort(keyed.begin(), keyed.end(),
              [&](const std::pair<double, std::size_t>& a, const std::pair<double, std::size_t>& b) {
                if (a.first != b.first)
                  return a.first < b.first;
                return sorted[a.second].order < sorted[b.second].order;
              });
    for (const std::pair<double, std::size_t>& k : keyed) {
      const PointI& q = sorted[k.second].point;
      if (!obstacles.Blocks(p, q, nullptr)) {
        *target = q;
        return true;
      }
    }
    return false;
  }
};

PointI SnapCentre(const BoxI& box) {
  return PointI(static_cast<int>((static_cast<double>(box.lower().x) + box.upper().x) * 0.5),
                static_cast<int>((static_cast<double>(box.lower().y) + box.upper().y) * 0.5));
}

SnapTargets::SnapTargets() = default;

SnapTargets::~SnapTargets() = default;

void SnapTargets::AddPoint(const PointI& point) {
  m_points.push_back(point);
  m_index.reset();
}

void SnapTargets::AddRectangle(const BoxI& box) {
  m_rectangles.push_back(box);
  m_index.reset();
}

void SnapTargets::Clear() {
  m_points.clear();
  m_rectangles.clear();
  m_index.reset();
}

const SnapTargets::Index& SnapTargets::GetIndex() const {
  if (!m_index)
    m_index.reset(new Index(*this));
  return *m_index;
}

VectorI SnapTargets::SearchPoint(double range, const PointI& point, std::vector<SnapLine>* lines) const {
  lines->clear();
  const Index& index = GetIndex();
  PointI a, b;
  const bool found_a = index.Nearest(range, point, true, &a);
  const bool found_b = index.Nearest(range, point, false, &b);
  const PointI snapped(found_a ? a.x : point.x, found_b ? b.y : point.y);
  if (found_a)
    lines->push_back(SnapLine(snapped, a));
  if (found_b)
    lines->push_back(SnapLine(snapped, b));
  return snapped - point;
}

VectorI SnapTargets::SearchBoxes(double range, const std::vector<BoxI>& boxes,
                                 std::vector<SnapLine>* lines) const {
  lines->clear();
  VectorI result(0, 0);
  double best = std::numeric_limits<double>::max();
  const Obstacles others(boxes);
  std::vector<SnapLine> found;
  for (const BoxI& box : boxes) {
    const PointI centre = SnapCentre(box);
    const VectorI displacement = SearchPoint(range, centre, &found);
    if (found.empty())
      continue;
    bool blocked = false;
    double total = 0.0;
    for (const SnapLine& line : found) {
      blocked = blocked || others.Blocks(line.m_start, line.m_end, &centre);
      total += LineLength(line);
    }
    if (blocked || !(total < best))
      continue;
    best = total;
    result = displacement;
    lines->swap(found);
  }
  return result;
}

}  // namespace apl
}  // namespace tavix

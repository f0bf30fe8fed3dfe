#pragma once

// The alignment targets of one drag and the searches over them: for a dragged point, the nearest target
// straight above or below and the nearest straight beside it within a range; for dragged boxes, the box
// whose centre needs the shortest guide lines. Rectangles are targets through their centres and obstacles
// that guide lines may not cross. The targets are indexed by x and by y, so a search looks only at the
// candidates within range and at the rectangles a guide line could reach.

#include <memory>
#include <vector>

#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

// A guide line from the snapped position to the target it aligns with.
struct SnapLine {
  tavix::base::Point2<int> m_start;
  tavix::base::Point2<int> m_end;

  SnapLine() = default;
  SnapLine(const tavix::base::Point2<int>& start, const tavix::base::Point2<int>& end)
      : m_start(start), m_end(end) {}
  bool operator==(const SnapLine& line) const { return m_start == line.m_start && m_end == line.m_end; }
};

// Centre of a box, each coordinate truncated toward zero.
tavix::base::Point2<int> SnapCentre(const tavix::base::Box2<int>& box);

class SnapTargets {
 public:
  SnapTargets();
  ~SnapTargets();
  SnapTargets(const SnapTargets&) = delete;
  SnapTargets& operator=(const SnapTargets&) = delete;

  // Registration order is kept (duplicates too): among equally near targets the first registered wins,
  // points before rectangles.
  void AddPoint(const tavix::base::Point2<int>& point);
  void AddRectangle(const tavix::base::Box2<int>& box);
  void Clear();

  const std::vector<tavix::base::Point2<int> >& GetPoints() const { return m_points; }
  const std::vector<tavix::base::Box2<int> >& GetRectangles() const { return m_rectangles; }

  // The displacement that aligns point with the nearest unblocked targets, zero when none; the guide
  // lines (vertical alignment first) replace the contents of lines.
  tavix::base::Vector2<int> SearchPoint(double range, const tavix::base::Point2<int>& point,
                                        std::vector<SnapLine>* lines) const;
  // The displacement of the box whose centre needs the shortest guide lines (the first among equals),
  // skipping a box whose lines would cross another of the given boxes; zero when none aligns.
  tavix::base::Vector2<int> SearchBoxes(double range, const std::vector<tavix::base::Box2<int> >& boxes,
                                        std::vector<SnapLine>* lines) const;

 private:
  struct Index;

  const Index& GetIndex() const;

  std::vector<tavix::base::Point2<int> > m_points;
  std::vector<tavix::base::Box2<int> > m_rectangles;
  mutable std::unique_ptr<Index> m_index;
};

}  // namespace apl
}  // namespace tavix

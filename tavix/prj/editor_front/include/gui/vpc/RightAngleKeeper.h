#pragma once

// Keeps the orthogonal bends of the connectors attached to moved objects orthogonal: after a move it
// slides the node next to a moved end, and the end of a straight connector that meets another one at a
// right angle along its target, each correction a command of the open session.

#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {
namespace vpc {

// Each watched connector with a copy of it as it was before the move, in ascending entity id.
typedef std::vector<
    std::pair<boost::shared_ptr<tavix::apl::Connector>, boost::shared_ptr<tavix::apl::Connector> > >
    ConnectorBackups;

namespace rightanglekeeper__ {

// A bend next to a moved end: the end's vertex, the node after it and the vertex after that.
struct RightAngleInfo0 {
  // Whether the end keeps a right angle that it had: the bend must be vertical then horizontal, or
  // horizontal then vertical, with both legs of some length.
  static bool Generate(bool as_src, const tavix::apl::Connector& clone,
                       const boost::shared_ptr<tavix::apl::Connector>& current, RightAngleInfo0& info);
  // The move of the node that makes the bend orthogonal again; false when none is needed or it would
  // put the corner inside the part the end is centred on.
  bool CalcDir(tavix::base::Vector2<int>& dir) const;

  bool as_src = true;
  tavix::base::Point2<int> p0, p1, p2;
  boost::shared_ptr<tavix::apl::Part> part;
  boost::shared_ptr<tavix::apl::Connector> connector;
};

// A straight connector that met a segment of the connector it ends on at a right angle.
struct RightAngleInfo1 {
  static bool Generate(const ConnectorBackups& backups,
                       const boost::shared_ptr<tavix::apl::Connector>& current,
                       const tavix::apl::Connector& clone, RightAngleInfo1& info);
  // The terminal on the target that makes the connector straight again; false when it still is or no
  // such point of the target lies on its line.
  bool CalcTerminal(tavix::apl::ConnectorTerminal& terminal) const;

  bool vertical = false;
  boost::shared_ptr<tavix::apl::Connector> connector;
};

// Vertices 0, 1, 2 (as_src) or the last three from the end. Code -50 for fewer than 3 vertices.
void Get3Vertices(bool as_src, const tavix::apl::Connector& connector, tavix::base::Point2<int> (&points)[3]);

void GetRightAngleCorrectionInfo(const ConnectorBackups& backups, std::vector<RightAngleInfo0>& list0,
                                 std::vector<RightAngleInfo1>& list1);

}  // namespace rightanglekeeper__

class RightAngleKeeper {
 public:
  // Watches every connector attached (through chains too) to the moved objects, except the excluded.
  void Initialize(tavix::apl::WinView* view,
                  const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& moved,
                  const std::vector<boost::shared_ptr<tavix::apl::Connector> >& excluded =
                      std::vector<boost::shared_ptr<tavix::apl::Connector> >());
  bool IsEmpty() const { return m_move_backup.empty(); }
  void Clear() { m_move_backup.clear(); }
  // Applies the corrections as commands, in up to 10 passes.
  void Execute();

 private:
  int m_entity_count = 0;
  ConnectorBackups m_move_backup;
  tavix::apl::WinView* m_view = nullptr;
};

}  // namespace vpc
}  // namespace gui

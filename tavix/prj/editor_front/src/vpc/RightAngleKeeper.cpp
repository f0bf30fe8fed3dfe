#include "gui/vpc/RightAngleKeeper.h"

#include <algorithm>

#include "gui/ConnectorRouting.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"

namespace gui {
namespace vpc {

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::base::Point2;
using tavix::base::Vector2;

const int kMaxPasses = 10;

bool IsZero(const Vector2<int>& v) {
  return v.x == 0 && v.y == 0;
}

// Vertical then horizontal, or horizontal then vertical.
bool IsRightAngle(const Vector2<int>& d1, const Vector2<int>& d2) {
  return (d1.x == 0 && d2.y == 0) || (d1.y == 0 && d2.x == 0);
}

// The vertices of the target's segment that the terminal names; false when the index (read from a
// file) is not a segment of the target's route.
bool SegmentOf(const Connector& target, const ConnectorTerminal& terminal, Point2<int>& t0, Point2<int>& t1) {
  const int index = terminal.m_connector_data.m_vertex_id;
  if (index < 0 || index >= target.VertexSize() - 1)
    return false;
  t0 = target.GetVertex(index);
  t1 = target.GetVertex(index + 1);
  return true;
}

const boost::shared_ptr<Connector>* FindBackup(const ConnectorBackups& backups, const Connector* connector) {
  for (const auto& entry : backups)
    if (entry.first.get() == connector)
      return &entry.second;
  return nullptr;
}

}  // namespace

namespace rightanglekeeper__ {

void Get3Vertices(bool as_src, const Connector& connector, Point2<int> (&points)[3]) {
  TAVIX_PRE_CONDITION(3 <= connector.VertexSize());
  const int n = connector.VertexSize();
  for (int i = 0; i < 3; ++i)
    points[i] = connector.GetVertex(as_src ? i : n - 1 - i);
}

bool RightAngleInfo0::Generate(bool as_src, const Connector& clone,
                               const boost::shared_ptr<Connector>& current, RightAngleInfo0& info) {
  if (current->VertexSize() <= 2 || clone.VertexSize() <= 2)
    return false;
  info.as_src = as_src;
  info.connector = current;
  const ConnectorTerminal end = as_src ? current->GetSrcTerminal() : current->GetDstTerminal();
  info.part.reset();
  if (end.m_type == ConnectorTerminal::TYPE_PART &&
      end.m_part_data.m_joint == ConnectorTerminal::JOINT_CENTER_CENTER)
    info.part = end.m_part_data.m_ptr.lock();
  Point2<int> p[3];
  Get3Vertices(as_src, clone, p);
  info.p0 = p[0];
  info.p1 = p[1];
  info.p2 = p[2];
  const Vector2<int> d1 = p[1] - p[0];
  const Vector2<int> d2 = p[2] - p[1];
  return !IsZero(d1) && !IsZero(d2) && IsRightAngle(d1, d2);
}

bool RightAngleInfo0::CalcDir(Vector2<int>& dir) const {
  Point2<int> c[3];
  Get3Vertices(as_src, *connector, c);
  const Vector2<int> d1 = p1 - p0;
  const Point2<int> target = d1.x == 0 ? Point2<int>(c[0].x, c[2].y) : Point2<int>(c[2].x, c[0].y);
  if (part && part->GetBox().includes(target))
    return false;
  dir = target - c[1];
  return !IsZero(dir) && target != c[0] && target != c[2];
}

bool RightAngleInfo1::Generate(const ConnectorBackups& backups, const boost::shared_ptr<Connector>& current,
                               const Connector& clone, RightAngleInfo1& info) {
  const ConnectorTerminal dst = clone.GetDstTerminal();
  if (dst.m_type != ConnectorTerminal::TYPE_CONNECTOR || clone.VertexSize() < 2)
    return false;
  boost::shared_ptr<Connector> target = dst.m_connector_data.m_ptr.lock();
  if (!target)
    return false;
  if (const boost::shared_ptr<Connector>* backup = FindBackup(backups, target.get()))
    target = *backup;
  Point2<int> t0, t1;
  if (!SegmentOf(*target, dst, t0, t1))
    return false;
  const Vector2<int> d1 = clone.GetVertex(clone.VertexSize() - 1) - clone.GetVertex(0);
  const Vector2<int> d2 = t1 - t0;
  if (IsZero(d1) || IsZero(d2))
    return false;
  if (d1.x == 0 && d2.y == 0)
    info.vertical = true;
  else if (d1.y == 0 && d2.x == 0)
    info.vertical = false;
  else
    return false;
  info.connector = current;
  return true;
}

bool RightAngleInfo1::CalcTerminal(ConnectorTerminal& terminal) const {
  TAVIX_PRE_CONDITION(2 == connector->VertexSize());
  const ConnectorTerminal dst = connector->GetDstTerminal();
  TAVIX_GENERAL_CHECK(tavix::apl::ConnectorTerminal::TYPE_CONNECTOR == dst.m_type);
  const boost::shared_ptr<Connector> target = dst.m_connector_data.m_ptr.lock();
  Point2<int> t0, t1;
  if (!target || !SegmentOf(*target, dst, t0, t1))
    return false;
  const Point2<int> a = connector->GetVertex(0);
  const Point2<int> b = connector->GetVertex(1);
  const Vector2<int> d1 = b - a;
  const Vector2<int> d2 = t1 - t0;
  if (IsZero(d1) || IsZero(d2) || IsRightAngle(d1, d2))
    return false;
  const Point2<int> wanted = vertical ? Point2<int>(a.x, b.y) : Point2<int>(b.x, a.y);
  Connector::FindResult hit;
  target->Find(wanted, hit, false);
  if (hit.m_type != Connector::FindResult::TYPE_VERTEX && hit.m_type != Connector::FindResult::TYPE_SEGMENT)
    return false;
  ConnectorTerminal moved = dst;
  moved.m_connector_data.m_vertex_id = hit.m_vertex_id;
  moved.m_connector_data.m_param = hit.m_type == Connector::FindResult::TYPE_VERTEX ? 0.0 : hit.m_param;
  Point2<int> s0, s1;
  if (!SegmentOf(*target, moved, s0, s1))
    return false;
  const Point2<int> from = ConnectorTerminal::CalcPosition(dst.m_connector_data);
  const Point2<int> to = ConnectorTerminal::CalcPosition(moved.m_connector_data);
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  if (dx * dx + dy * dy < 0.01)
    return false;
  if (vertical ? to.x != a.x : to.y != a.y)
    return false;
  terminal = moved;
  return true;
}

void GetRightAngleCorrectionInfo(const ConnectorBackups& backups, std::vector<RightAngleInfo0>& list0,
                                 std::vector<RightAngleInfo1>& list1) {
  for (const auto& entry : backups) {
    const boost::shared_ptr<Connector>& current = entry.first;
    const Connector& clone = *entry.second;
    TAVIX_GENERAL_CHECK(2 <= current->VertexSize());
    const int n = current->VertexSize();
    if (n == 2) {
      RightAngleInfo1 info;
      if (RightAngleInfo1::Generate(backups, current, clone, info))
        list1.push_back(info);
      continue;
    }
    if (n == 3) {
      const int last = n - 1;
      const int clone_last = clone.VertexSize() - 1;
      if (clone_last < 0)
        continue;
      const Vector2<int> src_move = current->GetVertex(0) - clone.GetVertex(0);
      const Vector2<int> dst_move = current->GetVertex(last) - clone.GetVertex(clone_last);
      const double src =
          static_cast<double>(src_move.x) * src_move.x + static_cast<double>(src_move.y) * src_move.y;
      const double dst =
          static_cast<double>(dst_move.x) * dst_move.x + static_cast<double>(dst_move.y) * dst_move.y;
      const bool first_src = src >= dst;
      RightAngleInfo0 info;
      if (RightAngleInfo0::Generate(first_src, clone, current, info) ||
          RightAngleInfo0::Generate(!first_src, clone, current, info))
        list0.push_back(info);
      continue;
    }
    for (bool as_src : {true, false}) {
      RightAngleInfo0 info;
      if (RightAngleInfo0::Generate(as_src, clone, current, info))
        list0.push_back(info);
    }
  }
}

}  // namespace rightanglekeeper__

void RightAngleKeeper::Initialize(tavix::apl::WinView* view,
                                  const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& moved,
                                  const std::vector<boost::shared_ptr<Connector> >& excluded) {
  m_view = view;
  m_move_backup.clear();
  boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
  m_entity_count = CountEntities(*repository);
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository->GetAll(entities);
  ConnectorSet affected;
  CollectAffected(entities, moved, affected);
  for (const boost::shared_ptr<Connector>& connector : affected) {
    if (std::find(excluded.begin(), excluded.end(), connector) != excluded.end())
      continue;
    boost::shared_ptr<Connector> clone = boost::dynamic_pointer_cast<Connector>(connector->Clone());
    if (clone)
      m_move_backup.push_back(std::make_pair(connector, clone));
  }
}

void RightAngleKeeper::Execute() {
  using namespace rightanglekeeper__;
  std::vector<RightAngleInfo0> list0;
  std::vector<RightAngleInfo1> list1;
  GetRightAngleCorrectionInfo(m_move_backup, list0, list1);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool corrected = false;
    for (const RightAngleInfo0& info : list0) {
      Vector2<int> dir;
      if (!info.CalcDir(dir))
        continue;
      const int node = info.as_src ? 0 : info.connector->NodeSize() - 1;
      TranslateNode(info.connector, node, dir, false);
      corrected = true;
    }
    for (const RightAngleInfo0& info : list0)
      if (!UpdateRecursively(m_entity_count, 0, info.connector))
        return;
    for (const RightAngleInfo1& info : list1) {
      ConnectorTerminal terminal;
      if (!info.CalcTerminal(terminal))
        continue;
      const boost::shared_ptr<Connector>* found = FindBackup(m_move_backup, info.connector.get());
      TAVIX_GENERAL_CHECK(found);
      ModifyDst(info.connector, (*found)->GetDstTerminal(), terminal, false);
      corrected = true;
    }
    for (const RightAngleInfo0& info : list0)
      if (!UpdateRecursively(m_entity_count, 0, info.connector))
        return;
    if (!corrected)
      break;
  }
}

}  // namespace vpc
}  // namespace gui

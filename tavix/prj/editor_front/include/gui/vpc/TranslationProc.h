#pragma once

// Moving the selection with the mouse: while the mouse moves, the objects are shifted directly (a
// preview snapped to the snap lines or the grid); at the release the preview is taken back and the
// whole move is done once as a command, followed by the right-angle corrections.

#include <set>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/vpc/RightAngleKeeper.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {
namespace vpc {

namespace translationproc__ {
// The selection is exactly one part.
bool CheckSinglePart();
// The live selected objects, ascending entity id.
std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > GetSelected();
}  // namespace translationproc__

class TranslationProc {
 public:
  explicit TranslationProc(tavix::apl::WinView* view);
  // Takes an unexecuted preview back.
  ~TranslationProc();
  TranslationProc(const TranslationProc&) = delete;
  TranslationProc& operator=(const TranslationProc&) = delete;

  // The pointer moved from previous to current (sheet points) while dragging target.
  void OnMouseMove(const boost::shared_ptr<tavix::apl::PlanarObject>& target,
                   const tavix::base::Point2<int>& previous, const tavix::base::Point2<int>& current);
  // The release: the move as one command and its corrections; no command when it moves nothing.
  void Execute(const boost::shared_ptr<tavix::apl::PlanarObject>& target);
  // Takes the preview back.
  void Cancel();

  // Moves the objects by vector as a command with the corrections; the caller commits.
  static void Execute(tavix::apl::WinView* view,
                      const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& objects,
                      const tavix::base::Vector2<int>& vector, bool flag);

 private:
  void InitializeSinglePart(const boost::shared_ptr<tavix::apl::Part>& part);
  void InitializeOther();
  // The vector that moves the selection's boxes by the drag vector and snaps them.
  tavix::base::Vector2<int> SnappedMove();
  void Translate(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
                 const tavix::base::Vector2<int>& v);
  // Shifts every moved object back by the applied vector.
  void TakeBack();
  // Collects the connectors that follow the moved objects.
  void CollectFollowers();
  // Routes them for the objects' current places.
  void RouteFollowers();

  bool m_executed = false;
  bool m_initialized = false;
  bool m_single = false;
  std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > m_moved;
  std::set<const tavix::apl::PlanarObject*> m_moved_set;
  std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > m_selected;
  tavix::base::Vector2<int> m_drag;
  tavix::base::Vector2<int> m_applied;
  tavix::base::Box2<int> m_box;
  std::vector<tavix::base::Box2<int> > m_part_boxes;
  std::vector<boost::shared_ptr<tavix::apl::Connector> > m_followers;
  int m_entity_count = 0;
  tavix::apl::WinView* m_view;
  boost::shared_ptr<tavix::apl::Navigator> m_navigator;
  RightAngleKeeper m_keeper;
};

}  // namespace vpc
}  // namespace gui

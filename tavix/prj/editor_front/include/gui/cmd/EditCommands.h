#pragma once

// The commands that change which objects a chart holds and where they are.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/ConnectorRouting.h"
#include "gui/cmd/ViewCommand.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace gui {
namespace cmd {

typedef std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > PlanarObjects;

// Adds parts and connectors to the view's document and scene list; redo selects them.
class PutCommand : public ViewCommand {
 public:
  PutCommand(const boost::shared_ptr<tavix::apl::PlanarObject>& object, tavix::apl::WinView* win_view);
  PutCommand(const PlanarObjects& objects, tavix::apl::WinView* win_view);
  ~PutCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void ExecuteImpl();
  void Update();

  PlanarObjects m_objects;
};

// Removes parts and connectors; undo brings the same objects back, selected.
class DeleteCommand : public ViewCommand {
 public:
  DeleteCommand(const PlanarObjects& objects, tavix::apl::WinView* win_view);
  ~DeleteCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void ExecuteImpl();

  PlanarObjects m_objects;
};

// Moves parts and the nodes of connectors by a vector and re-routes every connector attached to them;
// the moved objects end up selected.
class TranslateCommand : public ViewCommand {
 public:
  TranslateCommand(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
                   const tavix::base::Vector2<int>& dir, tavix::apl::WinView* win_view);
  // The flag is not used.
  TranslateCommand(const PlanarObjects& objects, const tavix::base::Vector2<int>& dir, bool flag,
                   tavix::apl::WinView* win_view);
  ~TranslateCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void Collect();
  void ExecuteImpl(const tavix::base::Vector2<int>& v);

  tavix::base::Vector2<int> m_dir;
  PlanarObjects m_objects;
  int m_entity_count;
  ConnectorSet m_affected;
};

}  // namespace cmd
}  // namespace gui

#pragma once

#include <unordered_set>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Cloner.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"

namespace tavix {
namespace apl {

class ClonerImpl : public Cloner {
 public:
  // The objects the copy rules accept so far.
  typedef std::unordered_set<const PlanarObject*> AcceptedSet;

  ClonerImpl();
  ~ClonerImpl() override;

  void Add(boost::shared_ptr<PlanarObject> object) override;
  void Snapshot() override;
  tavix::base::Box2<int> GetBox() override;
  void CloneInto(std::vector<boost::shared_ptr<PlanarObject> >& objects) override;
  bool HasObjects() override;
  void Clear() override;
  void ResetPasteCount() override;
  void IncrementPasteCount() override;
  int GetPasteCount() override;
  // The lower corner of GetBox.
  virtual tavix::base::Point2<int> GetOrigin();

  // destination := copies of the sources that the copy rules accept, in the order of the sources (an
  // object listed twice is copied once), with every copied connector's ends moved onto the copies of
  // their targets. Parts of the start type, connectors with an end outside the copy, and objects that
  // are neither parts nor connectors are left out. When a clone throws, destination is unchanged.
  static void CloneObjects(const std::vector<boost::shared_ptr<PlanarObject> >& sources,
                           std::vector<boost::shared_ptr<PlanarObject> >& destination);
  // Both ends of the connector pass IsTerminalCopyable.
  static bool IsConnectorCopyable(const Connector& connector, const AcceptedSet& accepted);
  // A part or connector end whose target still lives and is accepted; any other end.
  static bool IsTerminalCopyable(const ConnectorTerminal& terminal, const AcceptedSet& accepted);

 private:
  std::vector<boost::shared_ptr<PlanarObject> > m_sources;
  std::vector<boost::shared_ptr<PlanarObject> > m_objects;
  int m_paste_count;
};

}  // namespace apl
}  // namespace tavix

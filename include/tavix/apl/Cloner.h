#pragma once

// The clipboard: deep copies of parts and connectors, shared by every program. The start part is never
// copied; a connector is copied only when each of its ends is a copied part or connector, or a free
// point, and its copy is re-attached to those copies.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"

namespace tavix {
namespace apl {

class Cloner : public tavix::base::Interface {
 public:
  // Both lists empty, paste count -1.
  static boost::shared_ptr<Cloner> New();
  // Whether the copy rules leave at least one of the objects; a clone that throws passes to the caller.
  static bool ValidExists(const std::vector<boost::shared_ptr<PlanarObject> >& objects);

  ~Cloner() override;

  // Adds an object to copy at the next Snapshot.
  virtual void Add(boost::shared_ptr<PlanarObject> object) = 0;
  // The copies of the added objects become the content and the added objects are forgotten; when a
  // clone throws, the content and the added objects stay as they were.
  virtual void Snapshot() = 0;
  // The union of the content's boxes in sheet units; the empty box when there is no content.
  virtual tavix::base::Box2<int> GetBox() = 0;
  // objects := fresh copies of the content for one paste; unchanged when a clone throws.
  virtual void CloneInto(std::vector<boost::shared_ptr<PlanarObject> >& objects) = 0;
  virtual bool HasObjects() = 0;
  // Empties the content and the added objects; paste count -1.
  virtual void Clear() = 0;
  // Paste count 0.
  virtual void ResetPasteCount() = 0;
  virtual void IncrementPasteCount() = 0;
  virtual int GetPasteCount() = 0;

 protected:
  Cloner();
};

}  // namespace apl
}  // namespace tavix

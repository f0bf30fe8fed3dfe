#pragma once

// The successor lines of a chart, for numbering its steps: which connector leaves each part on its true
// and on its false branch, and which part a connector leads to.

#include <unordered_map>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/Part.h"
#include "tavix/core/Entity.h"

namespace tavix {
namespace apl {

// The connectors that leave one part: a normal or true connector is its true branch, a false connector
// its false branch. Either may be empty.
struct TFConnector {
  // From the first connector found for the part; one of unknown type sets neither branch.
  explicit TFConnector(const boost::shared_ptr<Connector>& connector);

  // A further connector of the same part: a true or false one replaces its branch's connector, one of
  // unknown type changes nothing, a normal one is refused (code 100 "[ 0 ]"): a part has one plain
  // successor line and nothing beside it.
  void Add(const boost::shared_ptr<Connector>& connector);

  boost::shared_ptr<Connector> m_true;
  boost::shared_ptr<Connector> m_false;

 private:
  // A normal or true connector becomes the true branch's, a false one the false branch's.
  void Assign(const boost::shared_ptr<Connector>& connector);
};

// The connectors leaving each part of a chart.
class PCTree {
 public:
  // Every connector of entities (in their order) that starts at a part becomes part of that part's
  // entry; connectors from a free point contribute nothing. A later connector of a branch replaces an
  // earlier one. The part a connector ends on is taken as it is now: the tree describes the chart at
  // the time of the build.
  void Build(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities);
  // One connector of such a list, after those before it.
  void Add(const boost::shared_ptr<Connector>& connector);

  // The parts that follow part on its two branches. False, with both left as they are, when no
  // connector leaves part; otherwise whether either was found. A branch whose connector leads to no part
  // (a free point, a loop, a connector or part that is gone) throws code 100 "[ next_t ]" or
  // "[ next_f ]".
  bool Lookup(int limit, const boost::shared_ptr<Part>& part, boost::shared_ptr<Part>& next_t,
              boost::shared_ptr<Part>& next_f) const;

  // The part that connector leads to, following connectors that end on other connectors for at most
  // limit steps; empty when the walk ends anywhere but at a part that still exists.
  static boost::shared_ptr<Part> FindDstPart(int limit, const boost::shared_ptr<Connector>& connector);

 private:
  // A part's connectors and, for a branch whose connector ends on a part, that part, found while
  // building, when the connector is at hand anyway.
  struct Branches {
    explicit Branches(const boost::shared_ptr<Connector>& connector) : m_tf(connector) {}
    TFConnector m_tf;
    bool m_direct_true = false;
    bool m_direct_false = false;
    boost::weak_ptr<Part> m_to_true;
    boost::weak_ptr<Part> m_to_false;
  };

  std::unordered_map<const Part*, Branches> m_tree;
};

}  // namespace apl
}  // namespace tavix

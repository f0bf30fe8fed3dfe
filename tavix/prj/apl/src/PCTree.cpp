#include "tavix/apl/PCTree.h"

#include <boost/pointer_cast.hpp>

#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {

TFConnector::TFConnector(const boost::shared_ptr<Connector>& connector) {
  TAVIX_PRE_CONDITION(connector);
  Assign(connector);
}

void TFConnector::Add(const boost::shared_ptr<Connector>& connector) {
  TAVIX_PRE_CONDITION(connector);
  if (Connector::TYPE_NORMAL == connector->GetType())
    TAVIX_GENERAL_CHECK(0);
  Assign(connector);
}

void TFConnector::Assign(const boost::shared_ptr<Connector>& connector) {
  switch (connector->GetType()) {
    case Connector::TYPE_NORMAL:
    case Connector::TYPE_TRUE:
      m_true = connector;
      break;
    case Connector::TYPE_FALSE:
      m_false = connector;
      break;
    default:
      break;
  }
}

void PCTree::Build(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities) {
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
    const boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(entity);
    if (!connector)
      continue;
    const ConnectorTerminal src = connector->GetSrcTerminal();
    if (ConnectorTerminal::TYPE_PART != src.m_type)
      continue;
    const boost::shared_ptr<Part> part = src.m_part_data.m_ptr.lock();
    if (!part)
      continue;
    const auto found = m_tree.find(part.get());
    if (found == m_tree.end())
      m_tree.emplace(part.get(), TFConnector(connector));
    else
      found->second.Add(connector);
  }
}

bool PCTree::Lookup(int limit, const boost::shared_ptr<Part>& part, boost::shared_ptr<Part>& next_t,
                    boost::shared_ptr<Part>& next_f) const {
  const auto found = m_tree.find(part.get());
  if (found == m_tree.end())
    return false;
  const TFConnector& tf = found->second;
  if (tf.m_true) {
    next_t = FindDstPart(limit, tf.m_true);
    TAVIX_GENERAL_CHECK(next_t);
  }
  if (tf.m_false) {
    next_f = FindDstPart(limit, tf.m_false);
    TAVIX_GENERAL_CHECK(next_f);
  }
  return next_t || next_f;
}

boost::shared_ptr<Part> PCTree::FindDstPart(int limit, boost::shared_ptr<Connector> connector) {
  TAVIX_PRE_CONDITION(connector);
  ConnectorTerminal term = connector->GetDstTerminal();
  for (int hops = 0; ConnectorTerminal::TYPE_PART != term.m_type; ++hops) {
    // A free point leads nowhere, and so does a connector that is gone or a chain that loops.
    if (ConnectorTerminal::TYPE_CONNECTOR != term.m_type)
      return boost::shared_ptr<Part>();
    connector = term.m_connector_data.m_ptr.lock();
    if (!connector || hops >= limit)
      return boost::shared_ptr<Part>();
    term = connector->GetDstTerminal();
  }
  return term.m_part_data.m_ptr.lock();
}

}  // namespace apl
}  // namespace tavix

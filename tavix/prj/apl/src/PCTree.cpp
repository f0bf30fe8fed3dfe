#include "tavix/apl/PCTree.h"

#include "CachedCast.h"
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

namespace {

// Whether the connector ends on a part, and which.
void FindDirect(const Connector& connector, bool& direct, boost::weak_ptr<Part>& to) {
  const ConnectorTerminal dst = connector.GetDstTerminal();
  direct = ConnectorTerminal::TYPE_PART == dst.m_type;
  to = direct ? dst.m_part_data.m_ptr : boost::weak_ptr<Part>();
}

}  // namespace

void PCTree::Build(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities) {
  detail::CachedCast<Connector, tavix::core::Entity> as_connector;
  m_tree.reserve(m_tree.size() + entities.size());
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (Connector* const connector = as_connector(entity.get()))
      Add(boost::shared_ptr<Connector>(entity, connector));
}

void PCTree::Add(const boost::shared_ptr<Connector>& connector) {
  TAVIX_PRE_CONDITION(connector);
  const ConnectorTerminal src = connector->GetSrcTerminal();
  if (ConnectorTerminal::TYPE_PART != src.m_type)
    return;
  const boost::shared_ptr<Part> part = src.m_part_data.m_ptr.lock();
  if (!part)
    return;
  auto found = m_tree.find(part.get());
  if (found == m_tree.end())
    found = m_tree.emplace(part.get(), Branches(connector)).first;
  else
    found->second.m_tf.Add(connector);
  Branches& branches = found->second;
  if (branches.m_tf.m_true == connector)
    FindDirect(*connector, branches.m_direct_true, branches.m_to_true);
  if (branches.m_tf.m_false == connector)
    FindDirect(*connector, branches.m_direct_false, branches.m_to_false);
}

bool PCTree::Lookup(int limit, const boost::shared_ptr<Part>& part, boost::shared_ptr<Part>& next_t,
                    boost::shared_ptr<Part>& next_f) const {
  const auto found = m_tree.find(part.get());
  if (found == m_tree.end())
    return false;
  const Branches& branches = found->second;
  const TFConnector& tf = branches.m_tf;
  if (tf.m_true) {
    next_t = branches.m_direct_true ? branches.m_to_true.lock() : FindDstPart(limit, tf.m_true);
    TAVIX_GENERAL_CHECK(next_t);
  }
  if (tf.m_false) {
    next_f = branches.m_direct_false ? branches.m_to_false.lock() : FindDstPart(limit, tf.m_false);
    TAVIX_GENERAL_CHECK(next_f);
  }
  return next_t || next_f;
}

boost::shared_ptr<Part> PCTree::FindDstPart(int limit, const boost::shared_ptr<Connector>& connector) {
  TAVIX_PRE_CONDITION(connector);
  ConnectorTerminal term = connector->GetDstTerminal();
  boost::shared_ptr<Connector> via;
  for (int hops = 0; ConnectorTerminal::TYPE_PART != term.m_type; ++hops) {
    // A free point leads nowhere, and so does a connector that is gone or a chain that loops.
    if (ConnectorTerminal::TYPE_CONNECTOR != term.m_type)
      return boost::shared_ptr<Part>();
    via = term.m_connector_data.m_ptr.lock();
    if (!via || hops >= limit)
      return boost::shared_ptr<Part>();
    term = via->GetDstTerminal();
  }
  return term.m_part_data.m_ptr.lock();
}

}  // namespace apl
}  // namespace tavix

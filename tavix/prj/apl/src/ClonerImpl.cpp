#include "tavix/apl/ClonerImpl.h"

#include <unordered_map>
#include <utility>

#include <boost/pointer_cast.hpp>

#include "tavix/apl/Part.h"
#include "tavix/apl/PartType.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {

namespace {

typedef std::unordered_map<const PlanarObject*, boost::shared_ptr<PlanarObject> > CloneMap;

bool IsCopyablePart(const boost::shared_ptr<PlanarObject>& object) {
  const boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object);
  if (!part)
    return false;
  const boost::shared_ptr<PartInfo> info = part->GetPartInfo();
  return info && PartType::PT_OTHER_START != info->m_ptype;
}

// Points the end at the copy of its target; false for an end without a live target.
bool MoveOntoClone(ConnectorTerminal& terminal, const CloneMap& clones) {
  const boost::shared_ptr<PlanarObject> target = terminal.GetReference().lock();
  if (!target)
    return false;
  const CloneMap::const_iterator it = clones.find(target.get());
  TAVIX_GENERAL_CHECK(clones.end() != it);
  terminal.SetReference(it->second);
  return true;
}

}  // namespace

ClonerImpl::ClonerImpl() : m_paste_count(-1) {}

ClonerImpl::~ClonerImpl() = default;

void ClonerImpl::Add(boost::shared_ptr<PlanarObject> object) {
  m_sources.push_back(object);
}

void ClonerImpl::Snapshot() {
  CloneObjects(m_sources, m_objects);
  m_sources.clear();
}

tavix::base::Box2<int> ClonerImpl::GetBox() {
  tavix::base::Box2<int> box;
  for (const boost::shared_ptr<PlanarObject>& object : m_objects)
    box.add(object->GetBox());
  return box;
}

void ClonerImpl::CloneInto(std::vector<boost::shared_ptr<PlanarObject> >& objects) {
  CloneObjects(m_objects, objects);
}

bool ClonerImpl::HasObjects() {
  return !m_objects.empty();
}

void ClonerImpl::Clear() {
  m_sources.clear();
  m_objects.clear();
  m_paste_count = -1;
}

void ClonerImpl::ResetPasteCount() {
  m_paste_count = 0;
}

void ClonerImpl::IncrementPasteCount() {
  ++m_paste_count;
}

int ClonerImpl::GetPasteCount() {
  return m_paste_count;
}

tavix::base::Point2<int> ClonerImpl::GetOrigin() {
  return GetBox().lower();
}

void ClonerImpl::CloneObjects(const std::vector<boost::shared_ptr<PlanarObject> >& sources,
                              std::vector<boost::shared_ptr<PlanarObject> >& destination) {
  AcceptedSet accepted;
  for (const boost::shared_ptr<PlanarObject>& object : sources)
    if (IsCopyablePart(object))
      accepted.insert(object.get());
  // A connector that ends on another connector is accepted in the pass after that one.
  for (bool grew = true; grew;) {
    grew = false;
    for (const boost::shared_ptr<PlanarObject>& object : sources) {
      const Connector* const connector = dynamic_cast<const Connector*>(object.get());
      if (connector && !accepted.count(connector) && IsConnectorCopyable(*connector, accepted)) {
        accepted.insert(connector);
        grew = true;
      }
    }
  }

  std::vector<boost::shared_ptr<PlanarObject> > clones;
  CloneMap clone_of;
  for (const boost::shared_ptr<PlanarObject>& object : sources) {
    if (!accepted.count(object.get()) || clone_of.count(object.get()))
      continue;
    const boost::shared_ptr<PlanarObject> clone = object->Clone();
    clone_of.emplace(object.get(), clone);
    clones.push_back(clone);
  }

  for (const boost::shared_ptr<PlanarObject>& clone : clones) {
    const boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(clone);
    if (!connector)
      continue;
    ConnectorTerminal src = connector->GetSrcTerminal();
    if (MoveOntoClone(src, clone_of))
      connector->SetSrcTerminal(src);
    ConnectorTerminal dst = connector->GetDstTerminal();
    if (MoveOntoClone(dst, clone_of))
      connector->SetDstTerminal(dst);
  }
  destination.swap(clones);
}

bool ClonerImpl::IsConnectorCopyable(const Connector& connector, const AcceptedSet& accepted) {
  return IsTerminalCopyable(connector.GetSrcTerminal(), accepted) &&
         IsTerminalCopyable(connector.GetDstTerminal(), accepted);
}

bool ClonerImpl::IsTerminalCopyable(const ConnectorTerminal& terminal, const AcceptedSet& accepted) {
  if (ConnectorTerminal::TYPE_PART != terminal.m_type && ConnectorTerminal::TYPE_CONNECTOR != terminal.m_type)
    return true;
  const boost::shared_ptr<PlanarObject> target = terminal.GetReference().lock();
  return target && accepted.count(target.get());
}

}  // namespace apl
}  // namespace tavix

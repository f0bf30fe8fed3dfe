#include "tavix/apl/OutputGenerator.h"

#include <utility>

#include <boost/pointer_cast.hpp>

#include "tavix/apl/OutputBlock.h"
#include "tavix/apl/PCTree.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

namespace {

// The part's information; a part without one cannot be written.
boost::shared_ptr<PartInfo> InfoOf(Part& part) {
  const boost::shared_ptr<PartInfo> info = part.GetPartInfo();
  TAVIX_GENERAL_CHECK(info);
  return info;
}

}  // namespace

OutputGenerator::OutputGenerator(const std::string& path, tavix::core::Repository* repository)
    : m_path(path), m_repository(repository) {}

bool OutputGenerator::Write(const std::string& task_id, const TaskInfo& info) {
  std::string text;
  if (!Write(task_id, info, text))
    return false;
  TAVIX_TRY {
    TAVIX_RC_CHECK(tavix::os::SaveFileAtomically(m_path, text));
    return true;
  }
  TAVIX_CATCH(return false)
}

bool OutputGenerator::Write(const std::string& task_id, const TaskInfo& info, std::string& text) {
  TAVIX_TRY {
    TAVIX_PRE_CONDITION(m_repository);
    Prepare();
    std::string out;
    AppendOutputHeader(task_id, info, out);
    for (const boost::shared_ptr<PartInfo>& numbered : m_infos)
      AppendPartBlock(*numbered, out);
    text = std::move(out);
    return true;
  }
  TAVIX_CATCH(return false)
}

void OutputGenerator::Prepare() {
  m_entities.clear();
  m_parts.clear();
  m_infos.clear();
  m_repository->GetAll(m_entities);
  // The connectors are among the other entities; each entity's kind is asked once.
  std::vector<boost::shared_ptr<tavix::core::Entity> > others;
  for (const boost::shared_ptr<tavix::core::Entity>& entity : m_entities) {
    if (Part* part = dynamic_cast<Part*>(entity.get()))
      m_parts.push_back(boost::shared_ptr<Part>(entity, part));
    else
      others.push_back(entity);
  }
  PCTree tree;
  tree.Build(others);

  // Every part carries its own step number before any successor's number is read from it.
  m_infos.reserve(m_parts.size());
  for (const boost::shared_ptr<Part>& part : m_parts) {
    const boost::shared_ptr<PartInfo> numbered = InfoOf(*part)->Clone();
    numbered->m_export_data = PartInfo::ExportData();
    numbered->m_export_data.m_step_id = m_repository->Find(part.get());
    part->SetPartInfo(numbered);
    m_infos.push_back(numbered);
  }

  // The successors go into the copies just installed, which nothing else holds yet.
  const int limit = static_cast<int>(m_entities.size());
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    PartInfo& numbered = *m_infos[i];
    if (dynamic_cast<const other::EndInfo*>(&numbered))
      continue;
    boost::shared_ptr<Part> next_t, next_f;
    if (tree.Lookup(limit, m_parts[i], next_t, next_f)) {
      if (next_t)
        numbered.m_export_data.m_next_t = InfoOf(*next_t)->m_export_data.m_step_id;
      if (next_f)
        numbered.m_export_data.m_next_f = InfoOf(*next_f)->m_export_data.m_step_id;
    }
  }
}

}  // namespace apl
}  // namespace tavix

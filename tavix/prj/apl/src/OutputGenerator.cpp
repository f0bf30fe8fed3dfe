#include "tavix/apl/OutputGenerator.h"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "CachedCast.h"
#include "tavix/apl/Connector.h"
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

// The step numbers of a chart's parts by their addresses, in open addressing: a save looks up the
// successor of every part, and Repository::Find (a node-based index behind a virtual call) made the
// whole write about a third slower.
class StepIndex {
 public:
  explicit StepIndex(std::size_t count) {
    std::size_t capacity = 16;
    while (capacity < 2 * count)
      capacity *= 2;
    m_slots.resize(capacity);
    m_mask = capacity - 1;
  }

  // The first number given for a part stays.
  void Insert(const Part* part, int step_id) {
    Slot* slot = Probe(part);
    if (!slot->m_part)
      *slot = Slot{part, step_id};
  }

  // False for a part not inserted.
  bool Find(const Part* part, int& step_id) const {
    const Slot* slot = const_cast<StepIndex*>(this)->Probe(part);
    if (!slot->m_part)
      return false;
    step_id = slot->m_step_id;
    return true;
  }

 private:
  struct Slot {
    const Part* m_part = nullptr;
    int m_step_id = -1;
  };

  // The part's slot, or the empty one where it would go.
  Slot* Probe(const Part* part) {
    std::size_t at = (reinterpret_cast<std::uintptr_t>(part) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & m_mask;
    while (m_slots[at].m_part && m_slots[at].m_part != part)
      at = (at + 1) & m_mask;
    return &m_slots[at];
  }

  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
};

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
    std::string out;
    AppendOutputHeader(task_id, info, out);
    Prepare(out);
    text = std::move(out);
    return true;
  }
  TAVIX_CATCH(return false)
}

void OutputGenerator::Prepare(std::string& out) {
  // The parts with their ids, the connectors into the tree, in id order; the list is not copied.
  std::vector<boost::shared_ptr<Part> > parts;
  std::vector<int> step_ids;
  PCTree tree;
  detail::CachedCast<Part, tavix::core::Entity> as_part;
  detail::CachedCast<Connector, tavix::core::Entity> as_connector;
  int entities = 0;
  m_repository->Visit([&](int id, const boost::shared_ptr<tavix::core::Entity>& entity) {
    ++entities;
    if (Part* part = as_part(entity.get())) {
      parts.push_back(boost::shared_ptr<Part>(entity, part));
      step_ids.push_back(id);
    } else if (Connector* connector = as_connector(entity.get())) {
      tree.Add(boost::shared_ptr<Connector>(entity, connector));
    }
  });

  // A successor's step number is its id, known before any part is numbered; a part outside the
  // repository keeps the number its information has.
  StepIndex steps(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
    steps.Insert(parts[i].get(), step_ids[i]);
  auto step_of = [&steps](Part& part) {
    int step_id;
    return steps.Find(&part, step_id) ? step_id : InfoOf(part)->m_export_data.m_step_id;
  };
  const int limit = entities;
  detail::CachedCast<const other::EndInfo, const PartInfo> as_end;
  // Room for the blocks of a typical chart, so that the text is rarely moved while it grows.
  out.reserve(out.size() + 128 * parts.size());

  // Each part in turn gets its numbered copy, the copy its successors, and the text its block, while
  // the copy is at hand. After a failure every later part still gets its copy; once a successor was
  // not found, no later part gets successors either.
  std::exception_ptr failure;
  bool successors_failed = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Part& part = *parts[i];
    const boost::shared_ptr<PartInfo> numbered = InfoOf(part)->Clone();
    numbered->m_export_data = PartInfo::ExportData();
    numbered->m_export_data.m_step_id = step_ids[i];
    part.SetPartInfo(numbered);
    // The successors go into the copy just installed, which nothing else holds yet.
    if (!successors_failed && !as_end(numbered.get()))
      try {
        boost::shared_ptr<Part> next_t, next_f;
        if (tree.Lookup(limit, parts[i], next_t, next_f)) {
          if (next_t)
            numbered->m_export_data.m_next_t = step_of(*next_t);
          if (next_f)
            numbered->m_export_data.m_next_f = step_of(*next_f);
        }
      } catch (...) {
        successors_failed = true;
        failure = std::current_exception();
      }
    if (!failure)
      try {
        AppendPartBlock(*numbered, out);
      } catch (...) {
        failure = std::current_exception();
      }
  }
  if (failure)
    std::rethrow_exception(failure);
}

}  // namespace apl
}  // namespace tavix

#include "gui/DocumentIterator.h"

#include <sys/stat.h>

#include <algorithm>

#include <boost/make_shared.hpp>

#include "gui/EventListener.h"
#include "gui/FrontEndCallbacks.h"
#include "gui/FrontEndHelpers.h"
#include "gui/MessageTransceiver.h"
#include "hst/TaskForm.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/File.h"
#include "tavix/os/Text.h"

namespace gui {

namespace apl = tavix::apl;

namespace documentiterator__ {

// The first task window's view whose document is the program at path; null when none shows it.
apl::WinView* FindShownView(const std::string& path) {
  EventListener& listener = EventListener::Instance();
  for (const boost::shared_ptr<hst::TaskForm>& form : listener.GetTaskForms()) {
    apl::WinView* view = listener.GetWinView(form);
    if (view && view->GetDocument() && view->GetDocument()->GetPathName() == path)
      return view;
  }
  return nullptr;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The controller program beside a design file.
std::string OutputPathOf(const std::string& design_path) {
  const std::string extension = "." + apl::Document::GetExtentionName();
  const std::string stem =
      design_path.size() >= extension.size() &&
              design_path.compare(design_path.size() - extension.size(), extension.size(), extension) == 0
          ? design_path.substr(0, design_path.size() - extension.size())
          : design_path;
  return stem + "." + apl::Document::GetOutputExtentionName();
}

void LogLine(const std::string& line) {
  try {
    tavix::base::LogTracer::Instance()->Write(line.c_str());
  } catch (...) {
  }
}

// Every item of a walk that starts at it.First(excluded), each copy loaded; a copy that cannot be loaded
// for another reason than its version throws before anything is changed.
std::vector<boost::shared_ptr<DocumentIterator::Item> > LoadAll(DocumentIterator& it,
                                                                const std::set<std::string>& excluded) {
  std::vector<boost::shared_ptr<DocumentIterator::Item> > items;
  for (it.First(excluded); !it.IsDone(); it.Next())
    items.push_back(it.GetItem());
  return items;
}

// Every part of the document gets a changed clone of its information.
template <class Change>
void ChangeParts(apl::Document& document, const Change& change) {
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  document.GetRepository()->GetAll(entities);
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
    const boost::shared_ptr<apl::Part> part = boost::dynamic_pointer_cast<apl::Part>(entity);
    if (!part)
      continue;
    const boost::shared_ptr<apl::PartInfo> info = part->GetPartInfo()->Clone();
    change(*info);
    part->SetPartInfo(info);
  }
}

// The change goes to the shown document (in memory) and to the stored copy, which is saved and unlocked.
template <class Change>
void ChangeItem(const boost::shared_ptr<DocumentIterator::Item>& item, const Change& change) {
  if (item->m_view && item->m_view->GetDocument())
    change(*item->m_view->GetDocument());
  change(*item->m_file);
  // clang-format off
  TAVIX_GENERAL_CHECK(item->m_file->Save());
  // clang-format on
  item->m_file->Unlock();
}

// After a change of the programs: the history cleared (when asked), the parameter editor reset and the
// menus refreshed.
void Refresh(bool clear_history) {
  if (clear_history)
    apl::DocumentManager::Instance()->ClearHistory();
  FrontEndCallbacks::ResetParameterTarget();
  FrontEndCallbacks::UpdateMenu();
}

}  // namespace documentiterator__

namespace removedocument__ {

void OnEditProc(apl::Document& document, const std::vector<apl::PartInfo::RemoveDocumentArg>& args) {
  documentiterator__::ChangeParts(document, [&args](apl::PartInfo& info) {
    for (const apl::PartInfo::RemoveDocumentArg& arg : args)
      info.OnRemoveDocument(arg);
  });
}

// Removes the programs (a path that cannot be removed is skipped) and every reference to them; false
// when none was removed. Every other program is loaded before the first file goes.
bool RemovePrograms(const std::vector<std::string>& paths) {
  namespace di = documentiterator__;
  {
    DocumentIterator it;
    std::vector<boost::shared_ptr<DocumentIterator::Item> > items =
        di::LoadAll(it, std::set<std::string>(paths.begin(), paths.end()));
    std::vector<apl::PartInfo::RemoveDocumentArg> args;
    std::vector<std::string> kept;
    for (const std::string& path : paths) {
      if (apl::Document::Remove(path)) {
        apl::PartInfo::RemoveDocumentArg arg;
        arg.m_name = tavix::base::SplitFileName(path);
        args.push_back(arg);
      } else {
        kept.push_back(path);
      }
    }
    if (args.empty())
      return false;
    // A program that could not be removed is one of the remaining programs when its copy loads.
    std::vector<boost::shared_ptr<DocumentIterator::Item> > extra;
    for (const std::string& path : kept) {
      const boost::shared_ptr<DocumentIterator::Item> item = boost::make_shared<DocumentIterator::Item>(path);
      TAVIX_TRY {
        if (item->Load())
          extra.push_back(item);
      }
      TAVIX_CATCH(;)
    }
    items.insert(items.end(), extra.begin(), extra.end());
    for (const boost::shared_ptr<DocumentIterator::Item>& item : items)
      di::ChangeItem(item, [&args](apl::Document& document) { OnEditProc(document, args); });
  }
  di::Refresh(true);
  return true;
}

}  // namespace removedocument__

namespace renamedocument__ {

void OnEditProc(apl::Document& document, const apl::PartInfo::RenameDocumentArg& arg) {
  documentiterator__::ChangeParts(document, [&arg](apl::PartInfo& info) { info.OnRenameDocument(arg); });
}

}  // namespace renamedocument__

// ---------------------------------------------------------------------------------------------------
// The items.

DocumentIterator::Item::Item(const std::string& path) : m_path(path) {}

DocumentIterator::Item::~Item() {
  m_file.reset();
  if (!m_unlocked)
    return;
  try {
    // The window may have gone with its document meanwhile.
    apl::Document* document = apl::DocumentManager::Instance()->GetDocument(m_view);
    if (document != m_unlocked)
      return;
    document->Lock();
    const std::string path = document->GetPathName();
    if (!tavix::os::IsHeldDenyWrite(path) ||
        !tavix::os::IsHeldDenyWrite(documentiterator__::OutputPathOf(path)))
      documentiterator__::LogLine("The files of a shown program are not locked again: " + path);
  } catch (...) {
  }
}

bool DocumentIterator::Item::Load() {
  if (m_file)
    return true;
  if (m_tried)
    return false;
  m_tried = true;
  // Opening a design file that is gone would create it.
  if (!documentiterator__::IsRegularFile(m_path))
    return false;
  if (apl::WinView* view = documentiterator__::FindShownView(m_path)) {
    m_view = view;
    m_unlocked = view->GetDocument();
    m_unlocked->Unlock();
  }
  const boost::shared_ptr<apl::Document> file = apl::Document::New();
  apl::Document::ErrorCode code = apl::Document::EC_UNKNOWN;
  if (!file->Open(m_path, &code)) {
    // clang-format off
    TAVIX_GENERAL_CHECK(apl::Document::EC_VERSION == code);
    // clang-format on
    return false;
  }
  m_file = file;
  return true;
}

void DocumentIterator::Item::Release() {
  m_file.reset();
  m_tried = false;
}

// ---------------------------------------------------------------------------------------------------
// The walk.

void DocumentIterator::First() {
  First(std::set<std::string>());
}

void DocumentIterator::First(const std::set<std::string>& excluded) {
  // The items of an earlier walk end first, so their shown programs are locked again.
  m_items.clear();
  m_position = 0;
  for (const ProgramFile& program :
       ListProgramFiles(apl::DocumentManager::Instance()->GetDirectory(), apl::Document::GetExtentionName()))
    if (!excluded.count(program.path))
      m_items.push_back(boost::make_shared<Item>(program.path));
  SkipUnloadable();
}

bool DocumentIterator::IsDone() const {
  return m_position >= static_cast<int>(m_items.size());
}

boost::shared_ptr<DocumentIterator::Item> DocumentIterator::GetItem() {
  if (IsDone() || !m_items[m_position]->Load())
    return boost::shared_ptr<Item>();
  return m_items[m_position];
}

void DocumentIterator::Next() {
  ++m_position;
  SkipUnloadable();
}

void DocumentIterator::SkipUnloadable() {
  while (!IsDone() && !m_items[m_position]->Load())
    ++m_position;
}

void DocumentIterator::GetInfos(std::vector<Info>& infos) {
  DocumentIterator it;
  for (it.First(); !it.IsDone(); it.Next()) {
    Info info;
    info.m_path = it.GetItem()->m_path;
    info.m_task_id = GetUUID(info.m_path);
    infos.push_back(info);
  }
}

// ---------------------------------------------------------------------------------------------------
// Removing and renaming.

bool RemoveDocument(const std::string& design_path) {
  TAVIX_TRY {
    return removedocument__::RemovePrograms(std::vector<std::string>(1, design_path));
  }
  TAVIX_CATCH(return false);
}

bool RemoveDocument2(const std::vector<std::string>& design_paths) {
  TAVIX_TRY {
    return removedocument__::RemovePrograms(design_paths);
  }
  TAVIX_CATCH(return false);
}

bool RenameDocument(const std::string& old_design_path, const std::string& new_design_path,
                    bool clear_history) {
  namespace di = documentiterator__;
  TAVIX_TRY {
    {
      DocumentIterator it;
      std::vector<boost::shared_ptr<DocumentIterator::Item> > items =
          di::LoadAll(it, std::set<std::string>());
      boost::shared_ptr<DocumentIterator::Item> renamed;
      for (const boost::shared_ptr<DocumentIterator::Item>& item : items)
        if (item->m_path == old_design_path)
          renamed = item;
      apl::WinView* view = renamed ? renamed->m_view : di::FindShownView(old_design_path);
      // The program's own copy never holds the files that move.
      if (renamed)
        renamed->Release();
      if (view) {
        apl::Document* document = view->GetDocument();
        if (!document->Lock() || !document->Rename(new_design_path))
          return false;
        if (const boost::shared_ptr<hst::TaskForm> form = GetTaskForm(view))
          form->SetText(GenerateTaskTitle(
              document->GetTaskInfo(), tavix::os::SystemToUtf8(tavix::base::SplitFileName(new_design_path))));
      } else if (!apl::Document::Rename(old_design_path, new_design_path)) {
        return false;
      }
      if (renamed) {
        renamed->m_path = new_design_path;
        if (!renamed->Load())
          items.erase(std::find(items.begin(), items.end(), renamed));
      }
      apl::PartInfo::RenameDocumentArg arg;
      arg.m_old_name = tavix::base::SplitFileName(old_design_path);
      arg.m_new_name = tavix::base::SplitFileName(new_design_path);
      for (const boost::shared_ptr<DocumentIterator::Item>& item : items)
        di::ChangeItem(item,
                       [&arg](apl::Document& document) { renamedocument__::OnEditProc(document, arg); });
    }
    di::Refresh(clear_history);
    return true;
  }
  TAVIX_CATCH(return false);
}

}  // namespace gui

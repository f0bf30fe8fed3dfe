#include "gui/cmd/ViewCommand.h"

#include <boost/shared_ptr.hpp>

#include "gui/FrontEndHelpers.h"
#include "hst/TaskForm.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace cmd {

ViewCommand::ViewCommand(tavix::apl::WinView* win_view) : m_win_view(win_view) {
  TAVIX_GENERAL_CHECK(m_win_view);
  if (tavix::apl::Document* document = m_win_view->GetDocument())
    m_document = boost::dynamic_pointer_cast<tavix::apl::Document>(document->weak_from_this().lock());
}

ViewCommand::~ViewCommand() = default;

void ViewCommand::Execute() {
  SetCommandFlag(tavix::apl::Document::CF_EXECUTE);
}

void ViewCommand::Undo() {
  SetCommandFlag(tavix::apl::Document::CF_UNDO);
  Activate();
}

void ViewCommand::Redo() {
  SetCommandFlag(tavix::apl::Document::CF_REDO);
  Activate();
}

bool ViewCommand::IsValid() {
  tavix::apl::Document* document = GetDocument();
  // The view is only compared: once closed, it is no longer registered for the document.
  return document && tavix::apl::DocumentManager::Instance()->GetDocument(m_win_view) == document;
}

void ViewCommand::Activate() {
  if (boost::shared_ptr<hst::TaskForm> form = GetTaskForm(m_win_view))
    form->Activate();
}

tavix::apl::Document* ViewCommand::GetDocument() const {
  return m_document.lock().get();
}

void ViewCommand::SetCommandFlag(int flag) {
  if (tavix::apl::Document* document = GetDocument())
    document->SetCommandFlag(static_cast<tavix::apl::Document::CommandFlag>(flag));
}

}  // namespace cmd
}  // namespace gui

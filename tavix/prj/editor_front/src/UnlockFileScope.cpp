#include "gui/UnlockFileScope.h"

#include "tavix/apl/Document.h"

namespace gui {

UnlockFileScope::UnlockFileScope(tavix::apl::Document* document) : m_document(document) {
  if (m_document)
    m_document->Unlock();
}

UnlockFileScope::~UnlockFileScope() {
  if (m_document)
    m_document->Lock();
}

}  // namespace gui

#include "gui/HandlerGuard.h"

#include "gui/FrontEndHelpers.h"
#include "hst/Exception.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/os/Text.h"

namespace gui {

SessionGrowth::SessionGrowth()
    : m_before(tavix::apl::DocumentManager::Instance()->GetSessionCommandCount()) {}

void SessionGrowth::Commit() {
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  if (manager->GetSessionCommandCount() > m_before)
    manager->CommitCommand();
}

namespace guard__ {

void LogHostException(const hst::Exception& e, const char* file, unsigned int line) {
  std::string text = e.Message();
  try {
    text = tavix::os::Utf8ToSystem(text);
  } catch (...) {
  }
  tavix::base::detail::ExceptionProc(text, file, line);
}

void Failed(int code) {
  try {
    tavix::apl::DocumentManager::Instance()->ValidateHistory();
  } catch (...) {
  }
  try {
    ShowFatalErrorMessage(code);
  } catch (...) {
  }
}

}  // namespace guard__
}  // namespace gui

#include "gui/HandlerGuard.h"

#include "gui/FrontEndHelpers.h"
#include "hst/Exception.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/os/Text.h"

namespace gui {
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

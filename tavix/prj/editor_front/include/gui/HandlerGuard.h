#pragma once

// The guard of every front-end handler of a host event, menu item or dialog button: an exception of any
// kind is logged with the catching site's file and line, the history is made whole again (no session left
// open by a throwing edit) and the fatal box shows the handler's code.
//
//   void Listener::OnClick() {
//     GUI_GUARD_BEGIN
//     ...
//     GUI_GUARD_END(0x201);
//   }

#include "tavix/base/ExceptionProc.h"

namespace hst {
class Exception;
}

namespace gui {

// The open session's growth during one user action; Commit ends the session only when it grew.
class SessionGrowth {
 public:
  SessionGrowth();
  void Commit();

 private:
  int m_before;
};

namespace guard__ {

void LogHostException(const hst::Exception& e, const char* file, unsigned int line);
// Makes the history whole and shows the fatal box with the code; never throws.
void Failed(int code);

}  // namespace guard__
}  // namespace gui

#define GUI_GUARD_BEGIN TAVIX_TRY {
#define GUI_GUARD_END(code)                                                 \
  }                                                                         \
  TAVIX_CATCH_WITH(                                                         \
      catch (hst::Exception & host_caught_) {                               \
        ::gui::guard__::LogHostException(host_caught_, __FILE__, __LINE__); \
        ::gui::guard__::Failed(code);                                       \
      },                                                                    \
      ::gui::guard__::Failed(code))

// A front end for the loader's tests: records its calls (one line each) in the file that
// LDR_TEST_FRONT_LOG names and answers Initialize with LDR_TEST_FRONT_RESULT ("1" true). It also
// subscribes to the hub's MainTick, logging the raise it receives, and logs the name of the control
// that owns the main-form handle (so the handle arrived) and the Shift key state, as the library sees them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hst/Control.h"
#include "ldr/EventManager.h"
#include "tavix/os/Key.h"

namespace {

int s_tick_token = 0;
// Calls of Initialize in this module: a reloaded module would count from 1 again.
int s_calls = 0;

void Log(const std::string& line) {
  const char* path = std::getenv("LDR_TEST_FRONT_LOG");
  if (path == nullptr)
    return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

}  // namespace

extern "C" bool Initialize(int handle, const char* proc_name, const char* debugger, const char* project) {
  Log("call " + std::to_string(++s_calls));
  Log(std::string("Initialize ") + proc_name + "|" + debugger + "|" + project);
  boost::shared_ptr<hst::Control> form = hst::Control::FromHandle(handle);
  Log("form " + (form ? form->Name() : std::string("-")));
  Log(std::string("shift ") + (tavix::os::GetKeyState(tavix::os::VK_SHIFT) < 0 ? "down" : "up"));
  if (s_tick_token == 0)
    s_tick_token = ldr::EventManager::Instance().OnMainTick.Add(
        [](hst::Control& sender, hst::EventArgs&) { Log("tick " + sender.Name()); });
  const char* result = std::getenv("LDR_TEST_FRONT_RESULT");
  return result != nullptr && std::strcmp(result, "1") == 0;
}

extern "C" void Terminate() {
  Log("Terminate");
  ldr::EventManager::Instance().OnMainTick.Remove(s_tick_token);
  s_tick_token = 0;
}

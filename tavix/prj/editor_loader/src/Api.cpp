#include "ldr/Api.h"

#include <dlfcn.h>

#include "hst/ComboBox.h"
#include "tavix/os/File.h"
#include "tavix/os/Text.h"

#include "DllLoader.h"
#include "NumberText.h"

namespace ldr {

namespace {

typedef bool (*InitializeFunction)(int, const char*, const char*, const char*);
typedef void (*TerminateFunction)();

// Never destroyed: handlers, call-backs and subscribers that the front end made live in its code, so
// the library stays mapped until the process ends.
DllLoader* s_front_end = nullptr;
std::string s_front_end_path;
// True from an Initialize that reached the front end until the Terminate that follows it.
bool s_started = false;

std::string LoaderDirectory() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&LoaderDirectory), &info) == 0 || info.dli_fname == nullptr)
    return std::string();
  const std::string self(info.dli_fname);
  const std::string::size_type slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

bool ToSystem(const std::string& text, std::string& out) {
  try {
    out = tavix::os::Utf8ToSystem(text);
    return true;
  } catch (const tavix::os::ConversionError&) {
    return false;
  }
}

}  // namespace

void Api::SetFrontEndPath(const std::string& path) {
  if (s_front_end == nullptr)
    s_front_end_path = path;
}

std::string Api::GetFrontEndPath() {
  if (!s_front_end_path.empty())
    return s_front_end_path;
  const std::string dir = LoaderDirectory();
  return dir.empty() ? std::string() : dir + "/libeditor_front.so";
}

bool Api::Initialize(int mainform_handle, const std::string& proc_name,
                     const std::string& debugger_process_name, const std::string& project_path) {
  if (s_started)
    return false;
  std::string proc, debugger, project;
  if (!ToSystem(proc_name, proc) || !ToSystem(debugger_process_name, debugger) ||
      !ToSystem(project_path, project))
    return false;
  if (s_front_end == nullptr) {
    s_front_end_path = GetFrontEndPath();
    s_front_end = new DllLoader(s_front_end_path);
  }
  if (!s_front_end->Handle())
    return false;
  InitializeFunction initialize = reinterpret_cast<InitializeFunction>(s_front_end->Symbol("Initialize"));
  if (initialize == nullptr)
    return false;
  s_started = true;
  return initialize(mainform_handle, proc.c_str(), debugger.c_str(), project.c_str());
}

void Api::Terminate() {
  if (!s_started || s_front_end == nullptr || !s_front_end->Handle())
    return;
  s_started = false;
  TerminateFunction terminate = reinterpret_cast<TerminateFunction>(s_front_end->Symbol("Terminate"));
  if (terminate != nullptr)
    terminate();
}

std::string Api::SplitFileName(const std::string& path) {
  const std::string::size_type sep = path.find_last_of("\\/:");
  const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  return name.substr(0, name.find('.'));
}

bool Api::IsNumeric(const std::string& text) {
  NumberText number;
  return ParseNumberText(text, number) && IsFiniteDouble(number);
}

bool Api::IsInteger(const std::string& text) {
  NumberText number;
  return ParseNumberText(text, number) && IsInt32(number);
}

bool Api::ContentChanged(const hst::ComboBox& combo, const std::vector<std::string>& texts) {
  const std::vector<std::string>& items = combo.Items();
  if (items.size() != texts.size())
    return true;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] != texts[i])
      return true;
  return false;
}

bool Api::IsWritable(const std::string& path) {
  try {
    tavix::os::File file;
    return tavix::os::OpenFile(path, tavix::os::OpenMode::ReadWrite, tavix::os::Share::DenyNone, file) == 0;
  } catch (...) {
    return false;
  }
}

}  // namespace ldr

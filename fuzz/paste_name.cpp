// Takes arbitrary bytes as the clipboard text of a paste in the open dialog (its first line) and the
// names of the listed programs (the other lines, with the text among them): the copy's name is a new
// name built from the text with the copy suffix, which the save-as rules take or refuse, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/ProgramScratch.h"
#include "gui/FrontEndHelpers.h"
#include "gui/ProgramDialogs.h"
#include "tavix/apl/DocumentManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string s_dir = [] {
    const std::string dir = tavix::test::ProgramScratch("fuzz-paste-name-", "config");
    tavix::apl::DocumentManager::Instance()->SetDirectory(dir);
    return dir;
  }();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> names;
  for (std::string::size_type at = 0; at <= input.size();) {
    const std::string::size_type end = std::min(input.find('\n', at), input.size());
    names.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  const std::string text = names.front();
  const std::string name = gui::OpenTaskFormListener::CopyName(text, names);
  if (text.empty() != name.empty())
    __builtin_trap();
  if (name.empty())
    return 0;
  for (const std::string& listed : names)
    if (listed == name)
      __builtin_trap();
  if (name.find(gui::OpenTaskFormListener::_Copy) == std::string::npos)
    __builtin_trap();
  if (gui::SaveTaskFormListener::IsValid(name, std::string()) && !gui::IsValidFileName(name))
    __builtin_trap();
  return 0;
}

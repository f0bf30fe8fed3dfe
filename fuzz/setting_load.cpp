// Loads arbitrary bytes as the settings file "config.xml": loading must succeed or refuse, never crash.
// A refused file leaves the settings as they were and is set aside; a loaded one saves, and that file
// loads again and saves the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/ProgramScratch.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/os/File.h"

namespace {

const std::string& Dir() {
  static const std::string& s_dir = []() -> const std::string& {
    const std::string& dir = tavix::test::ProgramScratch("fuzz-setting-", "config");
    tavix::apl::SetDefaultFontname("Fuzz Sans");
    tavix::apl::SetConnectorTrueString("T");
    tavix::apl::SetConnectorFalseString("F");
    return dir;
  }();
  return s_dir;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Two saves in a row: from the second on the font names are the fixed one and the file is steady.
std::string Steady(tavix::apl::Setting* setting, const std::string& path) {
  if (!setting->Save() || !setting->Save())
    __builtin_trap();
  return Read(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Dir() + "/config.xml";
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  setting->Load(path);  // names the path; the file of the last input was set aside or is valid
  const std::string before = Steady(setting, path);
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (tavix::os::SaveFileAtomically(path, input) != 0)
    std::abort();
  if (setting->Load(path)) {
    const std::string saved = Steady(setting, path);
    if (!setting->Load(path) || Steady(setting, path) != saved)
      __builtin_trap();
  } else if (Steady(setting, path) != before) {
    __builtin_trap();
  }
  tavix::apl::Setting::Destroy();
  return 0;
}

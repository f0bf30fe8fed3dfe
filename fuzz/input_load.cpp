// Reads arbitrary bytes as "input.txt" and runs every lookup over them: each must succeed or fail
// cleanly, never crash. Every listed entry is found again by its display value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/ProgramScratch.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/InputString.h"
#include "tavix/os/File.h"

namespace {

const std::string& Dir() {
  static const std::string& s_dir = []() -> const std::string& {
    const std::string& dir = tavix::test::ProgramScratch("fuzz-input-", "config");
    tavix::apl::DocumentManager::Instance()->SetDirectory(dir);
    return dir;
  }();
  return s_dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (tavix::os::SaveFileAtomically(Dir() + "/input.txt",
                                    std::string(reinterpret_cast<const char*>(data), size)) != 0)
    std::abort();
  tavix::apl::InputCache::Instance()->Clear();
  std::vector<std::string> panels;
  for (int type = 0; type <= 17; ++type) {  // the kinds and one value past them
    const tavix::apl::InputType::Value kind = static_cast<tavix::apl::InputType::Value>(type);
    std::vector<tavix::apl::IniValue> list;
    const bool ok = tavix::apl::GetInputString(kind, list);
    if (!ok && !list.empty())
      __builtin_trap();
    for (const tavix::apl::IniValue& value : list) {
      if (tavix::apl::GetInputString(kind, value.m_value).m_value != value.m_value)
        __builtin_trap();
      if (kind == tavix::apl::InputType::TOUCH_PANEL)
        panels.push_back(value.m_value);
    }
  }
  for (const std::string& panel : panels) {
    try {
      std::vector<tavix::apl::IniValue> memories;
      tavix::apl::GetInputTPMemoryString(panel, memories, 1);
      for (const tavix::apl::IniValue& memory : memories)
        tavix::apl::GetInputTPMemoryString(panel, memory.m_value, 0);
    } catch (const std::exception&) {
    }
  }
  tavix::apl::ParseUmDisplay(std::string(reinterpret_cast<const char*>(data), size));
  tavix::apl::InputCache::Destroy();
  return 0;
}

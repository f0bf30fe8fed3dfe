// Loads arbitrary bytes as a task-image index: parsing must succeed or throw, never crash or hang.
// Every name of an index that parses stays inside its directory, and its saved form parses again to
// the same saved form.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "tavix/apl/TiiManager.h"

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<tavix::apl::TaskImageInfo> infos;
  try {
    infos = tavix::apl::TiiManager::Parse(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  for (const tavix::apl::TaskImageInfo& info : infos) {
    if (!IsPlainName(info.m_design_filename))
      __builtin_trap();
    for (const tavix::apl::TaskImageInfo::ImageData& image : info.m_image_datas)
      if (!IsPlainName(image.m_image_name))
        __builtin_trap();
  }
  const std::string saved = tavix::apl::TiiManager::Serialize(infos);
  if (tavix::apl::TiiManager::Serialize(tavix::apl::TiiManager::Parse(saved)) != saved)
    __builtin_trap();
  return 0;
}

// Reads arbitrary bytes as "input_diff.txt" in a UTF-8 and in a Shift-JIS code page: each gives records
// or the merge's general error, never a crash or a read out of range. Every record has a section and a
// key, and the section holds no blank.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MergeInputDetail.h"
#include "tavix/base/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* code_page : {"UTF-8", "SHIFT_JIS"}) {
    try {
      for (const tavix::apl::PartInfo::EditInputArg& arg :
           gui::mergeinput__::ParseInputDiff(bytes, code_page)) {
        if (arg.m_section.empty() || arg.m_key.empty() || arg.m_new_key.empty() ||
            arg.m_section.find(' ') != std::string::npos)
          __builtin_trap();
      }
    } catch (const tavix::base::Exception& e) {
      if (e.code != 100)
        __builtin_trap();
    }
  }
  return 0;
}

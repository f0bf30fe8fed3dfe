// Reads arbitrary bytes as a controller program file and as the demo's expected charts: the checker's
// readers never crash or read out of bounds; what they accept keeps their rules (keys not empty, every
// block led by its "partsNo" line, labels unique and every successor a part of its program).
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  demo_check::OutputFile output;
  if (demo_check::ParseOutput(text, output, error)) {
    for (const demo_check::Line& line : output.header) {
      if (line.key.empty() || line.key == "partsNo")
        __builtin_trap();
    }
    for (const std::vector<demo_check::Line>& block : output.blocks) {
      if (block.empty() || block.front().key != "partsNo")
        __builtin_trap();
    }
    if (!output.header.empty())
      demo_check::IsTaskIdForm(output.header.front().value);
  } else if (error.empty()) {
    __builtin_trap();
  }
  std::vector<demo_check::ExpectedProgram> programs;
  error.clear();
  if (!demo_check::ParseExpected(text, programs, error)) {
    if (error.empty())
      __builtin_trap();
    return 0;
  }
  for (const demo_check::ExpectedProgram& program : programs) {
    std::set<std::string> labels;
    for (const demo_check::ExpectedPart& part : program.parts) {
      if (!labels.insert(part.label).second)
        __builtin_trap();
    }
    for (const demo_check::ExpectedPart& part : program.parts) {
      for (const std::string* next : {&part.next_true, &part.next_false}) {
        if (!next->empty() && !labels.count(*next))
          __builtin_trap();
      }
    }
  }
  return 0;
}

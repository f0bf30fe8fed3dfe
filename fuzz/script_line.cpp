// Reads arbitrary bytes as one script line of the host program: the parser, the command check and the
// value readers never crash or read out of bounds, and a parsed line's words stay within the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::vector<editor_host::Word> words;
  std::string error;
  if (!editor_host::ParseScriptLine(line, words, error)) {
    if (!words.empty() || error.empty())
      std::abort();
    return 0;
  }
  if (words.size() > editor_host::kMaxWords)
    std::abort();
  editor_host::CheckCommand(words, error);
  for (const editor_host::Word& w : words) {
    int value = 0;
    editor_host::ParseInt(w.text, value);
    editor_host::PartRef ref;
    if (editor_host::ParsePartRef(w, ref) && ref.kind == editor_host::PartRef::Id && ref.id < 0)
      std::abort();
    std::uint32_t key = 0;
    if (editor_host::ParseKey(w.text, key) && (key & 0xFFFF) == 0)
      std::abort();
    std::string name, text;
    if (editor_host::SplitNameValue(w.text, name, text) && name.empty())
      std::abort();
  }
  return 0;
}

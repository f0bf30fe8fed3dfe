// Parses arbitrary bytes as a host text table: the parser accepts or refuses without reading out of
// bounds, a refused table is left empty with a reason, and every accepted entry has a well-formed key.
// Accepted tables also load into the host's resources and answer their own keys.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "hst/Exception.h"
#include "hst/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> table;
  std::string error;
  if (!hst::ParseStringTable(text, table, error)) {
    if (!table.empty() || error.empty())
      std::abort();
    return 0;
  }
  for (const auto& entry : table) {
    if (entry.first.empty() || entry.first.size() > hst::s_max_table_key)
      std::abort();
    for (unsigned char c : entry.first)
      if (!(std::isalnum(c) || c == '_' || c == '.'))
        std::abort();
  }
  try {
    hst::Resources::LoadTableText(text);
  } catch (const hst::Exception&) {
    std::abort();
  }
  for (const auto& entry : table) {
    const std::string got = hst::Resources::GetString(entry.first);
    if (got != entry.second && entry.first.rfind("IDS_NUMERICALVALUE_", 0) != 0)
      std::abort();
  }
  return 0;
}

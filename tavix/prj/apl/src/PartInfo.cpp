#include "tavix/apl/PartInfo.h"

#include <cctype>
#include <climits>
#include <string>

#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/base/Format.h"

namespace tavix {
namespace apl {

namespace {

// The number between the marker and "Name" (leading blanks and a sign allowed, reading stops at the
// first other character); 0 when either is missing, there are no digits or the number exceeds an int.
int ReadMemoryNumber(const std::string& key, const char* marker) {
  const std::string mark(marker);
  const std::string::size_type at = key.find(mark);
  const std::string::size_type end = key.find("Name");
  if (at == std::string::npos || end == std::string::npos || end < at + mark.size())
    return 0;
  std::string::size_type i = at + mark.size();
  while (i < end && std::isspace(static_cast<unsigned char>(key[i])))
    ++i;
  bool negative = false;
  if (i < end && (key[i] == '+' || key[i] == '-')) {
    negative = key[i] == '-';
    ++i;
  }
  long long number = 0;
  for (; i < end && std::isdigit(static_cast<unsigned char>(key[i])); ++i) {
    number = number * 10 + (key[i] - '0');
    if (number > static_cast<long long>(INT_MAX) + 1)
      return 0;
  }
  if (negative)
    number = -number;
  if (number < INT_MIN || number > INT_MAX)
    return 0;
  return static_cast<int>(number);
}

}  // namespace

void PartInfo::ReplaceValue(const EditInputArg& arg, IniValue& value) {
  if (arg.m_section != value.m_section || arg.m_key != value.m_key)
    return;
  if (!arg.m_new_key.empty() && arg.m_new_key != value.m_key)
    value.m_key = arg.m_new_key;
  if (value.m_section == "UM")
    value.m_value = PickoutUmNo(value.m_key) + arg.m_new_value;
  else if (value.m_section == "USM")
    value.m_value = PickoutUsmNo(value.m_key) + arg.m_new_value;
  else
    value.m_value = arg.m_new_value;
}

void PartInfo::ReplaceValue(const EditInputArg& arg, IUMValue& value) {
  ReplaceValue(arg, value.m_um);
}

void PartInfo::ReplaceValue(const EditInputArg& arg, IMMValue& value) {
  ReplaceValue(arg, value.m_mm);
}

std::string PartInfo::PickoutUmNo(std::string key) {
  return tavix::base::Format("[%07d]", ReadMemoryNumber(key, "um"));
}

std::string PartInfo::PickoutUsmNo(std::string key) {
  return tavix::base::Format("[%07d]", ReadMemoryNumber(key, "usm"));
}

void ThrowBadArchiveValue(const char* element, int value) {
  throw tavix::base::Exception(
      100,
      tavix::base::Format("invalid part information: %s holds %d, which is out of range", element, value),
      __FILE__, __LINE__);
}

}  // namespace apl
}  // namespace tavix

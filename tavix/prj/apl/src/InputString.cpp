#include "tavix/apl/InputString.h"

#include <algorithm>
#include <cstdlib>

#include "tavix/apl/CodePage.h"
#include "tavix/apl/InputCache.h"
#include "tavix/base/Format.h"

namespace tavix {
namespace apl {

namespace {

using tavix::base::Format;

const int kFirstCount = 100;  // i of the section names
const int kSecondCount = 10;  // j and k
const int kBits = 16;
const int kChannels = 8;
const int kTouchPanelMemories = 10000;

// Appends {section, key, value} when the cache holds a non-empty value there.
void AddIfNamed(InputCache& cache, const std::string& section, const std::string& key,
                std::vector<IniValue>& list, const std::string& prefix = std::string()) {
  const boost::optional<std::string> value = cache.Get(section, key, false);
  if (value && !value->empty())
    list.push_back(IniValue{section, key, prefix + *value});
}

// Every present section "<name>_i_j" in order, each with the keys that keys() gives.
template <class Keys>
void ForEachSection(InputCache& cache, const char* name, Keys keys) {
  for (long i = 1; i <= kFirstCount; ++i) {
    for (long j = 1; j <= kSecondCount; ++j) {
      const std::string section = Format("%s_%ld_%ld", name, i, j);
      if (cache.HasSection(section))
        keys(section);
    }
  }
}

void AddChannels(InputCache& cache, const char* name, const char* key_format, std::vector<IniValue>& list) {
  ForEachSection(cache, name, [&](const std::string& section) {
    for (long ch = 1; ch <= kChannels; ++ch)
      AddIfNamed(cache, section, Format(key_format, ch), list);
  });
}

void AddBits(InputCache& cache, const char* key_format, std::vector<IniValue>& list) {
  ForEachSection(cache, "IO", [&](const std::string& section) {
    for (int bit = 0; bit < kBits; ++bit)
      AddIfNamed(cache, section, Format(key_format, bit), list);
  });
}

// The numbered names of "UM", "TIMER" or "USM" by number; a missing section throws.
void AddNumbered(InputCache& cache, const char* section, const char* key_format, bool memory_display,
                 std::vector<IniValue>& list) {
  InputCache::NumberedList numbered;
  cache.GetNumbered(section, true, numbered);
  std::stable_sort(numbered.begin(), numbered.end(), CompareNumber);
  for (const std::pair<std::string, int>& item : numbered) {
    if (item.first.empty())
      continue;
    const std::string value = memory_display ? Format("[%07d]", item.second) + item.first : item.first;
    list.push_back(IniValue{section, Format(key_format, item.second), value});
  }
}

void Collect(InputType::Value type, std::vector<IniValue>& list) {
  InputCache& cache = *InputCache::Instance();
  switch (type) {
    case InputType::IO_PORT:
      ForEachSection(cache, "IO", [&](const std::string& s) { AddIfNamed(cache, s, "portName", list); });
      break;
    case InputType::INPUT_BIT:
      AddBits(cache, "in_bit%02dName", list);
      break;
    case InputType::OUTPUT_BIT:
      AddBits(cache, "out_bit%02dName", list);
      break;
    case InputType::USER_MEMORY:
      AddNumbered(cache, "UM", "um%05dName", true, list);
      break;
    case InputType::AXIS_NAME:
    case InputType::AXIS_UNIT: {
      const char* key = type == InputType::AXIS_NAME ? "Name" : "DispUnit";
      for (long i = 1; i <= kFirstCount; ++i)
        for (long j = 1; j <= kSecondCount; ++j)
          for (long k = 1; k <= kSecondCount; ++k)
            AddIfNamed(cache, Format("Axis_%ld_%ld_%ld", i, j, k), key, list);
      break;
    }
    case InputType::AD_CH_NAME:
      AddChannels(cache, "AD", "ch%ldName", list);
      break;
    case InputType::AD_CH_UNIT:
      AddChannels(cache, "AD", "ch%ldDispUnit", list);
      break;
    case InputType::DA_CH_NAME:
      AddChannels(cache, "DA", "ch%ldName", list);
      break;
    case InputType::DA_CH_UNIT:
      AddChannels(cache, "DA", "ch%ldDispUnit", list);
      break;
    case InputType::COUNTER_CH_NAME:
      AddChannels(cache, "CNT", "ch%ldName", list);
      break;
    case InputType::COUNTER_CH_UNIT:
      AddChannels(cache, "CNT", "ch%ldDispUnit", list);
      break;
    case InputType::TIMER:
      AddNumbered(cache, "TIMER", "timer%03dName", false, list);
      break;
    case InputType::UNIT:
      for (long n = 1;; ++n) {
        const std::string key = Format("unit%ldName", n);
        const boost::optional<std::string> value = cache.Get("UNIT", key, false);
        if (!value)
          break;
        if (!value->empty())
          list.push_back(IniValue{"UNIT", key, *value});
      }
      AddIfNamed(cache, "UNIT", "unitNum", list);
      break;
    case InputType::TOUCH_PANEL:
      ForEachSection(cache, "TP", [&](const std::string& s) { AddIfNamed(cache, s, "tpName", list); });
      break;
    case InputType::SCI_CH:
      AddChannels(cache, "SCI", "ch%ldName", list);
      break;
    case InputType::STRING_MEMORY:
      AddNumbered(cache, "USM", "usm%05dName", true, list);
      break;
  }
}

// The number between the first "[" and the first "]", read as strtol reads it; false when a bracket is
// missing.
bool BracketNumber(const std::string& display, long& number) {
  const std::string::size_type open = display.find('[');
  const std::string::size_type close = display.find(']');
  if (open == std::string::npos || close == std::string::npos)
    return false;
  const std::string between = close > open ? display.substr(open + 1, close - open - 1) : std::string();
  number = std::strtol(between.c_str(), nullptr, 10);
  return true;
}

IniValue ParseMemoryDisplay(const std::string& display, const char* section, const char* key_format) {
  long number = 0;
  if (!BracketNumber(display, number))
    return IniValue();
  return IniValue{section, Format(key_format, number), display};
}

}  // namespace

bool CompareNumber(const std::pair<std::string, int>& a, const std::pair<std::string, int>& b) {
  return a.second < b.second;
}

IniValue ParseUmDisplay(const std::string& display) {
  return ParseMemoryDisplay(display, "UM", "um%05ldName");
}

IniValue ParseUsmDisplay(const std::string& display) {
  return ParseMemoryDisplay(display, "USM", "usm%05ldName");
}

bool GetInputString(InputType::Value type, std::vector<IniValue>& list) {
  if (type < InputType::IO_PORT || type > InputType::STRING_MEMORY)
    return false;
  try {
    InputCache::Instance()->Refresh();
    std::vector<IniValue> found;
    Collect(type, found);
    list.insert(list.end(), found.begin(), found.end());
    return true;
  } catch (...) {
    return false;
  }
}

IniValue GetInputString(InputType::Value type, const std::string& display) {
  std::vector<IniValue> list;
  GetInputString(type, list);
  for (const IniValue& value : list) {
    if (value.m_value == display)
      return value;
  }
  if (type == InputType::USER_MEMORY)
    return ParseUmDisplay(display);
  if (type == InputType::STRING_MEMORY)
    return ParseUsmDisplay(display);
  return IniValue();
}

bool GetInputTPMemoryString(const std::string& name, std::vector<IniValue>& list, int rw) {
  InputCache& cache = *InputCache::Instance();
  cache.Refresh();
  std::vector<IniValue> found;
  ForEachSection(cache, "TP", [&](const std::string& section) {
    const boost::optional<std::string> panel = cache.Get(section, "tpName", false);
    if (!panel || *panel != name)
      return;
    for (int m = 0; m < kTouchPanelMemories; ++m) {
      const std::string key = Format("mem%05dName", m);
      const boost::optional<std::string> value = cache.Get(section, key, false);
      if (!value || value->empty())
        continue;
      if (rw == 1) {
        const boost::optional<std::string> access = cache.Get(section, Format("mem%05dRW", m), false);
        if (access && *access == "Read")
          continue;
      }
      found.push_back(IniValue{section, key, Format("[%05d]", m) + *value});
    }
  });
  list.insert(list.end(), found.begin(), found.end());
  return true;
}

IniValue GetInputTPMemoryString(const std::string& name, const std::string& display, int rw) {
  std::vector<IniValue> list;
  GetInputTPMemoryString(name, list, rw);
  long number = 0;
  if (!BracketNumber(display, number))
    return IniValue();
  const std::string key = Format("mem%05ldName", number);
  for (const IniValue& value : list) {
    if (value.m_key == key)
      return value;
  }
  if (list.empty())
    return IniValue();
  return IniValue{list.front().m_section, key, display};
}

}  // namespace apl
}  // namespace tavix

#include "gui/ParameterDisplay.h"

#include <climits>

#include "gui/FrontEndHelpers.h"
#include "tavix/apl/InputString.h"
#include "tavix/os/Number.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
  std::vector<std::string> texts;
  for (const char* key : keys)
    texts.push_back(LoadString2(key));
  return texts;
}

void EraseAll(std::string& text, const std::string& part) {
  for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

}  // namespace

std::vector<std::string> CompareSigns() {
  return Texts({"IDS_SIGN_EQUALS", "IDS_SIGN_NOT_EQUALTO", "IDS_SIGN_GREATERTHAN",
                "IDS_SIGN_GREATERTHAN_EQUALTO", "IDS_SIGN_LESSTHAN", "IDS_SIGN_LESSTHAN_EQUALTO"});
}

std::vector<std::string> CompareSigns2() {
  return Texts({"IDS_SIGN_EQUALS", "IDS_SIGN_NOT_EQUALTO"});
}

std::vector<std::string> Dir() {
  return Texts({"IDS_DIR_FRONT", "IDS_DIR_REAR"});
}

std::vector<std::string> CardinalNum() {
  return Texts({"IDS_CARDINAL_NUM_10", "IDS_CARDINAL_NUM_16"});
}

std::string GetDispUnitString(tavix::apl::InputType::Value type, int channel) {
  std::vector<tavix::apl::IniValue> entries;
  if (!tavix::apl::GetInputString(type, entries))
    return "";
  if (channel < 1 || static_cast<std::size_t>(channel) > entries.size())
    return "";
  return "[" + tavix::os::SystemToUtf8(entries[channel - 1].GetValue()) + "]";
}

std::string GetDispUnitString(tavix::apl::InputType::Value type, const std::string& key) {
  std::string rest = key;
  EraseAll(rest, "ch");
  EraseAll(rest, "Name");
  long long number = 0;
  bool digits = !rest.empty();
  for (std::string::size_type i = (rest[0] == '-' || rest[0] == '+') ? 1 : 0; digits && i < rest.size(); ++i)
    digits = rest[i] >= '0' && rest[i] <= '9';
  if (!digits || !tavix::os::ParseInteger(rest, number) || number < INT_MIN || number > INT_MAX)
    number = 0;
  return GetDispUnitString(type, static_cast<int>(number));
}

}  // namespace gui

#include "Controls.h"

#include "hst/Button.h"
#include "hst/Input.h"
#include "hst/Resources.h"
#include "hst/ToolStrip.h"
#include "script/ScriptLine.h"
#include "tavix/os/Text.h"

namespace editor_host {

bool Retype(hst::Control& box, const std::string& text) {
  std::size_t chars = 0;
  try {
    chars = tavix::os::Utf8ToUtf32(box.Text()).size();
  } catch (const std::exception&) {
    chars = box.Text().size();
  }
  return hst::Input::Type(box, std::string(chars, '\b') + text);
}

bool ClickOk(hst::Button& ok, const std::string& form, std::string& error) {
  if (hst::Input::Click(ok))
    return true;
  error = "OK of the " + form + " is disabled";
  return false;
}

bool Choice(const std::string& text, const std::vector<std::string>& words, int& index) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text == words[i]) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

bool YesNo(const std::string& text, bool& value) {
  if (text == "yes" || text == "on" || text == "true" || text == "1")
    value = true;
  else if (text == "no" || text == "off" || text == "false" || text == "0")
    value = false;
  else
    return false;
  return true;
}

bool ParseColor(const std::string& text, hst::Color& color) {
  if (text.size() == 7 && text[0] == '#') {
    unsigned value = 0;
    for (std::size_t i = 1; i < 7; ++i) {
      const char c = text[i];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0)
        return false;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    color = hst::Color::FromArgb(0xFF000000u | value);
    return true;
  }
  int rgb[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = i < 2 ? text.find(',', start) : text.size();
    if (comma == std::string::npos || !ParseInt(text.substr(start, comma - start), rgb[i]) || rgb[i] < 0 ||
        rgb[i] > 255)
      return false;
    start = comma + 1;
  }
  color = hst::Color::FromArgb(rgb[0], rgb[1], rgb[2]);
  return true;
}

boost::shared_ptr<hst::ToolStripItem> FindMenuItem(const hst::ToolStripItemCollection& items,
                                                   const std::string& key) {
  const std::string text = hst::Resources::GetString(key);
  for (const boost::shared_ptr<hst::ToolStripItem>& item : items.Items()) {
    if (!item->IsSeparator() && (item->Name() == key || item->Text() == text || item->Text() == key))
      return item;
    if (boost::shared_ptr<hst::ToolStripItem> inner = FindMenuItem(item->DropDownItems(), key))
      return inner;
  }
  return boost::shared_ptr<hst::ToolStripItem>();
}

}  // namespace editor_host

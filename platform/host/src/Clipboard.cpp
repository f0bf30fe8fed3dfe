#include "hst/Clipboard.h"

namespace hst {

namespace {
std::string s_text;
bool s_has_text = false;
}  // namespace

void Clipboard::SetText(const std::string& text) {
  s_text = text;
  s_has_text = true;
}

std::string Clipboard::GetText() {
  return s_has_text ? s_text : std::string();
}

bool Clipboard::ContainsText() {
  return s_has_text && !s_text.empty();
}

void Clipboard::Clear() {
  s_text.clear();
  s_has_text = false;
}

}  // namespace hst

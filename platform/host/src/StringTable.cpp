#include "hst/Resources.h"

namespace hst {

namespace {

bool IsKeyChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    unsigned int cp;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n)
      return false;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80)
        return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

bool Fail(std::size_t line, const std::string& why, std::map<std::string, std::string>& table,
          std::string& error) {
  table.clear();
  error = "line " + std::to_string(line) + ": " + why;
  return false;
}

}  // namespace

bool ParseStringTable(const std::string& text, std::map<std::string, std::string>& table,
                      std::string& error) {
  table.clear();
  error.clear();
  if (text.size() > s_max_table_bytes)
    return Fail(0, "the table is larger than 4 MiB", table, error);
  std::size_t pos = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    pos = 3;
  std::size_t line_no = 0;
  while (pos < text.size()) {
    ++line_no;
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() > s_max_table_line)
      return Fail(line_no, "the line is longer than 64 KiB", table, error);
    if (line.empty() || line[0] == '#')
      continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos)
      return Fail(line_no, "no \"=\" after the key", table, error);
    const std::string key = line.substr(0, eq);
    if (key.empty())
      return Fail(line_no, "the key is empty", table, error);
    if (key.size() > s_max_table_key)
      return Fail(line_no, "the key is longer than 256 bytes", table, error);
    for (unsigned char c : key)
      if (!IsKeyChar(c))
        return Fail(line_no, "the key holds a character other than letters, digits, \"_\" and \".\"", table,
                    error);
    const std::string raw = line.substr(eq + 1);
    if (!IsValidUtf8(raw))
      return Fail(line_no, "the text is not valid UTF-8", table, error);
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (c != '\\') {
        value.push_back(c);
        continue;
      }
      if (i + 1 >= raw.size())
        return Fail(line_no, "the text ends in a lone \"\\\"", table, error);
      const char e = raw[++i];
      if (e == 'n')
        value.push_back('\n');
      else if (e == 'r')
        value.push_back('\r');
      else if (e == 't')
        value.push_back('\t');
      else if (e == '\\')
        value.push_back('\\');
      else
        return Fail(line_no, std::string("unknown escape \"\\") + e + "\"", table, error);
    }
    if (table.size() >= s_max_table_entries)
      return Fail(line_no, "more than 100000 entries", table, error);
    if (!table.emplace(key, value).second)
      return Fail(line_no, "the key \"" + key + "\" appears twice", table, error);
  }
  return true;
}

}  // namespace hst

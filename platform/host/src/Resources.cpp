#include "hst/Resources.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <utility>

#include "hst/Exception.h"
#include "tavix/os/File.h"

namespace hst {

namespace {

std::map<std::string, std::string> s_table;
bool s_keys_mode = false;

// Texts that parts store as values: the same in every table and mode.
const char* FixedText(const std::string& key) {
  if (key == "IDS_NUMERICALVALUE_ONE")
    return "1";
  if (key == "IDS_NUMERICALVALUE_ZERO")
    return "0";
  if (key == "IDS_NUMERICALVALUE_MINUS_ONE")
    return "-1";
  return nullptr;
}

}  // namespace

std::string Resources::GetString(const std::string& key) {
  if (const char* fixed = FixedText(key))
    return fixed;
  if (s_keys_mode)
    return key;
  auto it = s_table.find(key);
  return it == s_table.end() ? key : it->second;
}

bool Resources::HasString(const std::string& key) {
  return FixedText(key) != nullptr || s_table.count(key) != 0;
}

void Resources::LoadTableText(const std::string& text) {
  std::map<std::string, std::string> table;
  std::string error;
  if (!ParseStringTable(text, table, error))
    throw Exception("The text table is not valid: " + error);
  s_table = std::move(table);
}

void Resources::LoadTable(const std::string& path) {
  // tavix_os opens regular files only, without blocking (a FIFO or a device is refused).
  tavix::os::File file;
  int rc = tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file);
  struct stat st;
  if (rc == 0 && fstat(file.Descriptor(), &st) != 0)
    rc = errno;
  if (rc == 0 && static_cast<unsigned long long>(st.st_size) > s_max_table_bytes)
    throw Exception("The text table \"" + path + "\" is larger than 4 MiB.");
  std::string content;
  if (rc == 0)
    rc = file.ReadAll(content);
  if (rc != 0)
    throw Exception("The text table \"" + path + "\" cannot be read: " + std::strerror(rc));
  std::map<std::string, std::string> table;
  std::string error;
  if (!ParseStringTable(content, table, error))
    throw Exception("The text table \"" + path + "\" is not valid: " + error);
  s_table = std::move(table);
}

void Resources::ClearTable() {
  s_table.clear();
}

void Resources::SetKeysMode(bool on) {
  s_keys_mode = on;
}

bool Resources::KeysMode() {
  return s_keys_mode;
}

std::size_t Resources::Count() {
  return s_table.size();
}

}  // namespace hst

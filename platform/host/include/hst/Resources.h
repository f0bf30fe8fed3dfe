#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "hst/Cursor.h"

namespace hst {

// The host's texts, looked up by key in a UTF-8 table of "KEY=text" lines. A missing key yields the
// key. In keys mode every lookup yields its key, except the three texts that parts store as values:
// "IDS_NUMERICALVALUE_ONE", "_ZERO" and "_MINUS_ONE" are "1", "0" and "-1" in every table and mode.
class Resources {
 public:
  static std::string GetString(const std::string& key);
  // The table holds a text for the key (keys mode aside).
  static bool HasString(const std::string& key);
  // Replaces the table with the file's (a regular file, opened without blocking). A file that is not
  // a valid table throws hst::Exception with the reason and leaves the table as it was.
  static void LoadTable(const std::string& path);
  // The same for a table's text.
  static void LoadTableText(const std::string& text);
  static void ClearTable();
  static void SetKeysMode(bool on);
  static bool KeysMode();
  static std::size_t Count();

  static Cursor GetConnectorCursor() { return Cursor("Connector"); }
  static Cursor GetHandCursor() { return Cursor("HandGrab"); }
};

// Limits of a text table.
constexpr std::size_t s_max_table_bytes = 4u << 20;
constexpr std::size_t s_max_table_line = 64u << 10;
constexpr std::size_t s_max_table_entries = 100000;
constexpr std::size_t s_max_table_key = 256;

// Parses a text table: an optional byte-order mark; lines end in LF or CR LF; blank lines and lines
// beginning with "#" are skipped; every other line is KEY=text, the key of letters, digits, "_" and
// "." (at most 256 bytes), the text valid UTF-8 with the escapes \n, \r, \t and \\. A duplicate key,
// an unknown escape or anything over the limits is an error. False with a reason naming the line;
// table is then left empty.
bool ParseStringTable(const std::string& text, std::map<std::string, std::string>& table, std::string& error);

}  // namespace hst

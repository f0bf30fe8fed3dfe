#pragma once

#include <string>
#include <vector>

namespace hst {
class ComboBox;
}

namespace ldr {

// The host's entry to the editor: starts and stops the front-end library (loaded once per process and
// kept until the process ends) and offers small helpers to the host and the front end. Texts are host
// texts (UTF-8). Called on the host's UI thread.
class Api {
 public:
  // Starts the front end: the texts converted to the system code page (a text that does not convert
  // gives false), the library loaded on the first call (an already loaded module first), its export
  // "Initialize" called with the four values and its result returned. False, with nothing shown, when
  // the library or the export is missing, and while a start that reached the export is not terminated.
  static bool Initialize(int mainform_handle, const std::string& proc_name,
                         const std::string& debugger_process_name, const std::string& project_path);
  // Calls the front end's "Terminate" once after each Initialize that reached the front end's
  // "Initialize" (whatever it returned); otherwise does nothing. The library stays loaded.
  static void Terminate();

  // The file name of path (behind its last "\", "/" or ":") up to its first ".".
  static std::string SplitFileName(const std::string& path);
  // Whether text is a finite number in the invariant number format: blanks (tab to CR, space) at both
  // ends, a leading or trailing "+"/"-" or parentheses, "," groups in the integral part, "." decimal
  // point, an exponent with a sign, the currency sign "¤".
  static bool IsNumeric(const std::string& text);
  // Whether text is such a number with a whole value in the 32-bit range.
  static bool IsInteger(const std::string& text);
  // True when the combo box's items differ from texts in number or in any text (ordinal comparison).
  static bool ContentChanged(const hst::ComboBox& combo, const std::vector<std::string>& texts);
  // True when path is an existing regular file that can be opened for writing now (closed again at
  // once); never creates, truncates or waits. False otherwise, never throws.
  static bool IsWritable(const std::string& path);

  // The front-end library's absolute path for the first Initialize (hosts and tests); by default
  // "libeditor_front.so" in this library's own directory. Ignored once the library is loaded.
  static void SetFrontEndPath(const std::string& path);
  // The path the first Initialize loads (or has loaded).
  static std::string GetFrontEndPath();
};

}  // namespace ldr

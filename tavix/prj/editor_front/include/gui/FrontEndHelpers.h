#pragma once

// Small helpers that the front end shares: host texts and their conversions, task windows of views,
// task titles and design paths, the fatal-error box, sizes, resource-name lists and colours.
//
// Host texts are the host runtime's strings (UTF-8); multibyte strings are those of the native
// libraries (the system code page). A conversion throws for a text the target cannot hold.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "hst/Control.h"
#include "hst/EventArgs.h"
#include "hst/Types.h"
#include "tavix/apl/InputType.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/base/Geometry2.h"
#include "tavix/zere/Values.h"

namespace hst {
class TaskForm;
}

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {

// The host text of the key in the system code page.
std::string LoadStringA(const std::string& key);
// The host text of the key, unchanged.
std::string LoadString2(const std::string& key);
// A host text in the system code page.
std::string ConvertString(const std::string& text);
// Stored text of the system code page as a form shows it: bytes that are no valid text as U+FFFD.
std::string ShownText(const std::string& text);
// What a form's text stands for: the stored text while the form still shows it (its bytes kept), else
// the text in the system code page.
std::string TextFromForm(const std::string& text, const std::string& stored);
void MarshalString(const std::string& text, std::string& out);
// Multibyte strings as host texts, in their order.
std::vector<std::string> ConvertStrings(const std::vector<std::string>& texts);

// The task window whose drawing panel holds the view's window; null when the window belongs to no
// control or its parent is no task window.
boost::shared_ptr<hst::TaskForm> GetTaskForm(tavix::apl::WinView* view);

// The view of the main form's active task window; null without one.
tavix::apl::WinView* GetActiveView();

// A program name (host text) that can be saved: not empty, valid UTF-8 that the system code page
// holds, shorter than 248 characters and at most 247 bytes, without "." or a character that file names
// forbid (\ / : * ? " < > |, control characters), and with a design path shorter than 260 characters.
bool IsValidFileName(const std::string& name);
// Swallows a typed character that a program name cannot hold; Backspace, Ctrl+C and Ctrl+V pass.
void FileNameKeyPressProc(hst::KeyPressEventArgs& e);
void FileNameKeyPressProc(hst::Component& sender, hst::KeyPressEventArgs& e);

// One program file of the project directory: its name (system code page) and its path.
struct ProgramFile {
  std::string name;
  std::string path;
};
// The project's program files of one extension, in name order: regular files only, with a name; a file
// whose name before the extension holds a "." is no program and is left out (one log line per listing).
std::vector<ProgramFile> ListProgramFiles(const std::string& directory, const std::string& extension);

// Hides every visible child control of the panel.
void HideChildren(hst::Control& panel);

// The first child control of the panel that is a Kind; null when none.
template <class Kind>
boost::shared_ptr<Kind> GetChildControl(const hst::Control& panel) {
  for (const boost::shared_ptr<hst::Control>& child : panel.Controls())
    if (boost::shared_ptr<Kind> kind = boost::dynamic_pointer_cast<Kind>(child))
      return kind;
  return boost::shared_ptr<Kind>();
}

// name + "[" + the host text of the task type + "]"; the text is empty for an unknown type. Host texts.
std::string GenerateTaskTitle(const tavix::apl::TaskInfo& info, const std::string& name);

// The design path of a program of the project directory: directory + "/" + name + "." + "design".
std::string GeneratePathName(const std::string& name);
// The same for a host text, giving a host text.
std::string GeneratePathName2(const std::string& name);

// The message box "IDS_MSG_FATAL_ERROR" with the caption "IDS_EDITOR_HOST", OK and the error icon;
// with a code the text ends "\nError 0x1" and the code as three (or more) upper-case hex digits.
void ShowFatalErrorMessage();
void ShowFatalErrorMessage(int code);

tavix::base::Size2<int> GetSize(const tavix::base::Box2<int>& box);

// A finite number typed into a host box or cell, in the classic locale; false (value unchanged) when
// the whole text is none.
bool ParseNumber(const std::string& text, double& value);

// The display value of every named resource of the kind, as host texts, in the lookup's order.
std::vector<std::string> getList(tavix::apl::InputType::Value type);

// A drawing colour as a host colour, and a host colour with an alpha as a drawing colour.
hst::Color GetColor(const tavix::glps::Color& color);
tavix::glps::Color GetColor(const hst::Color& color, unsigned char alpha);

}  // namespace gui

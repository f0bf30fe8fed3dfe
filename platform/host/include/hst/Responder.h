#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "hst/Component.h"
#include "hst/Types.h"

namespace hst {

class Control;
class ContextMenuStrip;
class Form;

// The parameters of one message box.
struct MessageBoxRequest {
  std::string Text;
  std::string Caption;
  MessageBoxButtons Buttons = MessageBoxButtons::OK;
  MessageBoxIcon Icon = MessageBoxIcon::None;
  MessageBoxDefaultButton DefaultButton = MessageBoxDefaultButton::Button1;
  // The owner window's handle, 0 without an owner.
  int Owner = 0;
};

class ColorDialog;
class FileDialog;

// Answers every modal call of the runtime: message boxes, modal dialogs, context menus, colour and file
// dialogs, and the runtime's error dialog for an exception that left a handler of user input. A
// responder answers through the forms' own controls and events (hst::Input). Each operation's default
// is the result the call has without a responder.
class Responder {
 public:
  virtual ~Responder();

  // Default: the result of the default button.
  virtual DialogResult ShowMessageBox(const MessageBoxRequest& request);
  // The form is shown and modal while this runs. Default: Cancel. A dialog result that the form got
  // meanwhile (a button's, or set by a handler) wins over the returned one unless that is None.
  virtual DialogResult ShowDialog(Form& form);
  // Default: no item is chosen.
  virtual void ShowContextMenu(ContextMenuStrip& menu, Control& control, const Point& point);
  // Default: Cancel.
  virtual DialogResult ShowColorDialog(ColorDialog& dialog);
  virtual DialogResult ShowFileDialog(FileDialog& dialog);
  // Default: the text goes to the standard error stream and the program goes on.
  virtual void ShowErrorDialog(const std::string& message);

  // The result of a box's default button (Button2 of OK alone, and Button3 of two buttons, fall back
  // to the first button).
  static DialogResult DefaultResult(const MessageBoxRequest& request);
};

// The process-wide responder; null (the default) gives every call its default result.
void SetResponder(const boost::shared_ptr<Responder>& responder);
boost::shared_ptr<Responder> GetResponder();

class MessageBox {
 public:
  static DialogResult Show(const std::string& text, const std::string& caption = std::string(),
                           MessageBoxButtons buttons = MessageBoxButtons::OK,
                           MessageBoxIcon icon = MessageBoxIcon::None,
                           MessageBoxDefaultButton default_button = MessageBoxDefaultButton::Button1);
  static DialogResult Show(const Control& owner, const std::string& text, const std::string& caption,
                           MessageBoxButtons buttons, MessageBoxIcon icon,
                           MessageBoxDefaultButton default_button = MessageBoxDefaultButton::Button1);
};

// The colour dialog: the chosen colour and the custom colours (0x00BBGGRR each).
class ColorDialog : public Component {
 public:
  static boost::shared_ptr<ColorDialog> New();
  hst::Color Color() const { return m_color; }
  void SetColor(const hst::Color& c) { m_color = c; }
  const std::vector<int>& CustomColors() const { return m_custom; }
  void SetCustomColors(const std::vector<int>& c) { m_custom = c; }
  bool FullOpen() const { return m_full_open; }
  void SetFullOpen(bool f) { m_full_open = f; }
  DialogResult ShowDialog();

 protected:
  ColorDialog() = default;

 private:
  hst::Color m_color = hst::Color::Black();
  std::vector<int> m_custom;
  bool m_full_open = false;
};

// A file dialog (open or save): the responder sets FileName and answers OK.
class FileDialog : public Component {
 public:
  static boost::shared_ptr<FileDialog> New(bool save);
  bool IsSaveDialog() const { return m_save; }
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDirectory;
  std::string FileName;
  DialogResult ShowDialog();

 protected:
  explicit FileDialog(bool save) : m_save(save) {}

 private:
  bool m_save;
};

// The open-file dialog.
class OpenFileDialog : public FileDialog {
 public:
  static boost::shared_ptr<OpenFileDialog> New();

 protected:
  OpenFileDialog() : FileDialog(false) {}
};

}  // namespace hst

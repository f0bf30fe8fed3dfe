#include "hst/Responder.h"

#include <iostream>

#include "hst/Control.h"

namespace hst {

namespace {
boost::shared_ptr<Responder> s_responder;
}  // namespace

Responder::~Responder() = default;

DialogResult Responder::DefaultResult(const MessageBoxRequest& request) {
  int index = 0;
  if (request.DefaultButton == MessageBoxDefaultButton::Button2)
    index = 1;
  else if (request.DefaultButton == MessageBoxDefaultButton::Button3)
    index = 2;
  std::vector<DialogResult> buttons;
  switch (request.Buttons) {
    case MessageBoxButtons::OK:
      buttons = {DialogResult::OK};
      break;
    case MessageBoxButtons::OKCancel:
      buttons = {DialogResult::OK, DialogResult::Cancel};
      break;
    case MessageBoxButtons::AbortRetryIgnore:
      buttons = {DialogResult::Abort, DialogResult::Retry, DialogResult::Ignore};
      break;
    case MessageBoxButtons::YesNoCancel:
      buttons = {DialogResult::Yes, DialogResult::No, DialogResult::Cancel};
      break;
    case MessageBoxButtons::YesNo:
      buttons = {DialogResult::Yes, DialogResult::No};
      break;
    case MessageBoxButtons::RetryCancel:
      buttons = {DialogResult::Retry, DialogResult::Cancel};
      break;
  }
  if (index >= static_cast<int>(buttons.size()))
    index = 0;
  return buttons[index];
}

DialogResult Responder::ShowMessageBox(const MessageBoxRequest& request) {
  return DefaultResult(request);
}

DialogResult Responder::ShowDialog(Form&) {
  return DialogResult::Cancel;
}

void Responder::ShowContextMenu(ContextMenuStrip&, Control&, const Point&) {}

DialogResult Responder::ShowColorDialog(ColorDialog&) {
  return DialogResult::Cancel;
}

DialogResult Responder::ShowFileDialog(FileDialog&) {
  return DialogResult::Cancel;
}

void Responder::ShowErrorDialog(const std::string& message) {
  std::cerr << "Unhandled exception in the host: " << message << std::endl;
}

void SetResponder(const boost::shared_ptr<Responder>& responder) {
  s_responder = responder;
}

boost::shared_ptr<Responder> GetResponder() {
  return s_responder;
}

}  // namespace hst

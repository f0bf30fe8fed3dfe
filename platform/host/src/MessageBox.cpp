#include "hst/Responder.h"

#include "hst/Control.h"

namespace hst {

namespace {

DialogResult Ask(const MessageBoxRequest& request) {
  if (boost::shared_ptr<Responder> responder = GetResponder())
    return responder->ShowMessageBox(request);
  return Responder::DefaultResult(request);
}

MessageBoxRequest Request(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                          MessageBoxIcon icon, MessageBoxDefaultButton default_button) {
  MessageBoxRequest request;
  request.Text = text;
  request.Caption = caption;
  request.Buttons = buttons;
  request.Icon = icon;
  request.DefaultButton = default_button;
  return request;
}

}  // namespace

DialogResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                              MessageBoxIcon icon, MessageBoxDefaultButton default_button) {
  return Ask(Request(text, caption, buttons, icon, default_button));
}

DialogResult MessageBox::Show(const Control& owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon,
                              MessageBoxDefaultButton default_button) {
  MessageBoxRequest request = Request(text, caption, buttons, icon, default_button);
  request.Owner = owner.Handle();
  return Ask(request);
}

}  // namespace hst

#include "ScriptResponder.h"

#include "hst/Button.h"
#include "hst/Input.h"
#include "hst/ToolStrip.h"

namespace editor_host {

namespace {

const char* ResultName(hst::DialogResult r) {
  switch (r) {
    case hst::DialogResult::OK:
      return "OK";
    case hst::DialogResult::Cancel:
      return "Cancel";
    case hst::DialogResult::Yes:
      return "Yes";
    case hst::DialogResult::No:
      return "No";
    case hst::DialogResult::Abort:
      return "Abort";
    case hst::DialogResult::Retry:
      return "Retry";
    case hst::DialogResult::Ignore:
      return "Ignore";
    default:
      return "None";
  }
}

const char* AnswerName(Host::Answer a) {
  switch (a) {
    case Host::Answer::Yes:
      return "yes";
    case Host::Answer::No:
      return "no";
    case Host::Answer::Ok:
      return "ok";
    default:
      return "cancel";
  }
}

// The result of an answer when the box has that button; None when it has not.
hst::DialogResult BoxResult(hst::MessageBoxButtons buttons, Host::Answer a) {
  using B = hst::MessageBoxButtons;
  switch (a) {
    case Host::Answer::Yes:
      return buttons == B::YesNo || buttons == B::YesNoCancel ? hst::DialogResult::Yes
                                                              : hst::DialogResult::None;
    case Host::Answer::No:
      return buttons == B::YesNo || buttons == B::YesNoCancel ? hst::DialogResult::No
                                                              : hst::DialogResult::None;
    case Host::Answer::Ok:
      return buttons == B::OK || buttons == B::OKCancel ? hst::DialogResult::OK : hst::DialogResult::None;
    default:
      return buttons == B::OKCancel || buttons == B::YesNoCancel || buttons == B::RetryCancel
                 ? hst::DialogResult::Cancel
                 : hst::DialogResult::None;
  }
}

// The form's OK button (button1), when it has one.
hst::Button* OkButton(hst::Form& form) {
  for (const boost::shared_ptr<hst::Control>& c : form.Controls()) {
    if (c->Name() == "button1")
      return dynamic_cast<hst::Button*>(c.get());
  }
  return nullptr;
}

}  // namespace

hst::DialogResult ScriptResponder::ShowMessageBox(const hst::MessageBoxRequest& request) {
  m_host.NoteBox(request);
  Host::Answer answer;
  if (!m_host.TakeAnswer(answer)) {
    const hst::DialogResult r = DefaultResult(request);
    m_host.Unanswered("message box \"" + request.Text + "\" (default " + ResultName(r) + ")");
    return r;
  }
  const hst::DialogResult r = BoxResult(request.Buttons, answer);
  if (r == hst::DialogResult::None) {
    const hst::DialogResult d = DefaultResult(request);
    m_host.SoftError(std::string("the answer ") + AnswerName(answer) +
                     " has no button in the message box \"" + request.Text + "\" (default " + ResultName(d) +
                     ")");
    return d;
  }
  return r;
}

hst::DialogResult ScriptResponder::ShowDialog(hst::Form& form) {
  Host::DialogAction action;
  if (m_host.TakeDialogAction(form.Name(), action)) {
    std::string error;
    if (!action.act(form, error))
      m_host.CommandError(error);
    return action.cancel ? hst::DialogResult::Cancel : hst::DialogResult::None;
  }
  Host::Answer answer;
  if (!m_host.TakeAnswer(answer)) {
    m_host.Unanswered("dialog " + form.Name() + " (default Cancel)");
    return Responder::ShowDialog(form);
  }
  switch (answer) {
    case Host::Answer::Ok: {
      hst::Button* ok = OkButton(form);
      if (!ok)
        m_host.CommandError("the form " + form.Name() + " has no OK button");
      else if (!hst::Input::Click(*ok))
        m_host.CommandError("OK of the form " + form.Name() + " is disabled");
      return hst::DialogResult::None;
    }
    case Host::Answer::Cancel:
      return hst::DialogResult::Cancel;
    default:
      m_host.SoftError(std::string("the answer ") + AnswerName(answer) + " does not fit the dialog " +
                       form.Name() + " (default Cancel)");
      return Responder::ShowDialog(form);
  }
}

void ScriptResponder::ShowContextMenu(hst::ContextMenuStrip& menu, hst::Control& control,
                                      const hst::Point& point) {
  boost::function<bool(hst::ContextMenuStrip&, std::string&)> action;
  if (!m_host.TakeMenuAction(action)) {
    m_host.Unanswered("context menu " + menu.Name() + " (no item chosen)");
    Responder::ShowContextMenu(menu, control, point);
    return;
  }
  std::string error;
  if (!action(menu, error))
    m_host.CommandError(error);
}

hst::DialogResult ScriptResponder::ShowColorDialog(hst::ColorDialog& dialog) {
  hst::Color color;
  if (m_host.TakeColorAnswer(color)) {
    dialog.SetColor(color);
    return hst::DialogResult::OK;
  }
  Host::Answer answer;
  if (m_host.TakeAnswer(answer)) {
    if (answer == Host::Answer::Cancel)
      return hst::DialogResult::Cancel;
    if (answer == Host::Answer::Ok)
      return hst::DialogResult::OK;
    m_host.SoftError(std::string("the answer ") + AnswerName(answer) + " does not fit the colour dialog");
    return Responder::ShowColorDialog(dialog);
  }
  m_host.Unanswered("colour dialog (default Cancel)");
  return Responder::ShowColorDialog(dialog);
}

hst::DialogResult ScriptResponder::ShowFileDialog(hst::FileDialog& dialog) {
  std::string file;
  if (m_host.TakeFileAnswer(file)) {
    dialog.FileName = file;
    return hst::DialogResult::OK;
  }
  Host::Answer answer;
  if (m_host.TakeAnswer(answer)) {
    if (answer == Host::Answer::Cancel)
      return hst::DialogResult::Cancel;
    m_host.SoftError(std::string("the answer ") + AnswerName(answer) + " does not fit the file dialog");
    return Responder::ShowFileDialog(dialog);
  }
  m_host.Unanswered("file dialog (default Cancel)");
  return Responder::ShowFileDialog(dialog);
}

void ScriptResponder::ShowErrorDialog(const std::string& message) {
  m_host.SoftError("an exception left an event: " + message);
}

}  // namespace editor_host

#pragma once

#include "Host.h"
#include "hst/Responder.h"

namespace editor_host {

// Answers every modal call as the script prepared it: message boxes by the prepared answer, dialogs
// through their own controls (hst::Input) and then DialogResult::None, so that only the form's buttons
// and handlers decide the result. An unprepared call gets the runtime's default and a line on standard
// error (an error under --strict); an exception that left an event is an error.
class ScriptResponder : public hst::Responder {
 public:
  explicit ScriptResponder(Host& host) : m_host(host) {}

  hst::DialogResult ShowMessageBox(const hst::MessageBoxRequest& request) override;
  hst::DialogResult ShowDialog(hst::Form& form) override;
  void ShowContextMenu(hst::ContextMenuStrip& menu, hst::Control& control, const hst::Point& point) override;
  hst::DialogResult ShowColorDialog(hst::ColorDialog& dialog) override;
  hst::DialogResult ShowFileDialog(hst::FileDialog& dialog) override;
  void ShowErrorDialog(const std::string& message) override;

 private:
  Host& m_host;
};

}  // namespace editor_host

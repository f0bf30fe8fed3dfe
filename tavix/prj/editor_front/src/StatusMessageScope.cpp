#include "gui/StatusMessageScope.h"

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "hst/MainForm.h"

namespace gui {

namespace {

bool s_repainting = false;

void ShowStatus(const std::string& text) {
  const boost::shared_ptr<hst::MainForm> main_form = EventListener::Instance().GetMainForm();
  if (!main_form || !main_form->toolStripStatusLabel1)
    return;
  main_form->toolStripStatusLabel1->SetText(text);
  struct Repaint {
    Repaint() { s_repainting = true; }
    ~Repaint() { s_repainting = false; }
  } repaint;
  main_form->Refresh();
}

}  // namespace

bool StatusMessageScope::Repainting() {
  return s_repainting;
}

StatusMessageScope::StatusMessageScope(const std::string& key) {
  ShowStatus(LoadString2(key));
}

StatusMessageScope::~StatusMessageScope() {
  try {
    ShowStatus(std::string());
  } catch (...) {
  }
}

}  // namespace gui

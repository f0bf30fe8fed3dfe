#include "hst/ListView.h"

namespace hst {

boost::shared_ptr<ToolTip> ToolTip::New() {
  return boost::shared_ptr<ToolTip>(new ToolTip());
}

void ToolTip::Show(const std::string& text, const boost::shared_ptr<Control>& control, const Point& point) {
  if (IsDisposed() || !control)
    return;
  m_shown = !text.empty();
  m_text = text;
  m_point = point;
  m_control = control;
}

void ToolTip::Hide(const boost::shared_ptr<Control>& control) {
  if (m_control.lock() == control) {
    m_shown = false;
    m_text.clear();
  }
}

void ToolTip::DisposeCore() {
  m_shown = false;
  m_text.clear();
  m_control.reset();
}

}  // namespace hst

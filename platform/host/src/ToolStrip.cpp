#include "hst/ToolStrip.h"

#include "hst/Responder.h"

namespace hst {

boost::shared_ptr<ToolStrip> ToolStrip::New() {
  return Make(new ToolStrip());
}

ToolStrip::ToolStrip() {
  SetSize(hst::Size(100, 25));
}

void ToolStrip::Initialize() {
  m_items.m_owner = shared_from_this();
}

void ToolStrip::DisposeCore() {
  for (const auto& item : m_items.Items())
    item->Dispose();
  m_items.Clear();
  Control::DisposeCore();
}

boost::shared_ptr<ContextMenuStrip> ContextMenuStrip::New() {
  return Make(new ContextMenuStrip());
}

void ContextMenuStrip::Show(const boost::shared_ptr<Control>& control, const Point& point) {
  if (IsDisposed() || !control)
    return;
  boost::shared_ptr<ContextMenuStrip> self = boost::static_pointer_cast<ContextMenuStrip>(shared_from_this());
  if (boost::shared_ptr<Responder> responder = GetResponder())
    responder->ShowContextMenu(*self, *control, point);
}

}  // namespace hst

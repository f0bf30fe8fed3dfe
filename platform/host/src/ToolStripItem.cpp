#include "hst/ToolStrip.h"

#include <algorithm>

namespace hst {

boost::shared_ptr<ToolStripItem> ToolStripItemCollection::Add(const std::string& text) {
  boost::shared_ptr<ToolStripItem> item;
  if (text == "-")
    item = ToolStripSeparator::New();
  else
    item = ToolStripItem::New(text);
  Add(item);
  return item;
}

void ToolStripItemCollection::Add(const boost::shared_ptr<ToolStripItem>& item) {
  if (!item)
    return;
  if (boost::shared_ptr<Component> old = item->m_owner.lock()) {
    if (ToolStripItem* owner_item = dynamic_cast<ToolStripItem*>(old.get()))
      owner_item->m_drop_down.Remove(item);
    else if (ToolStrip* strip = dynamic_cast<ToolStrip*>(old.get()))
      strip->Items().Remove(item);
  }
  m_items.push_back(item);
  item->m_owner = m_owner;
}

void ToolStripItemCollection::Remove(const boost::shared_ptr<ToolStripItem>& item) {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  if (it == m_items.end())
    return;
  (*it)->m_owner.reset();
  m_items.erase(it);
}

void ToolStripItemCollection::Clear() {
  for (const auto& item : m_items)
    item->m_owner.reset();
  m_items.clear();
}

boost::shared_ptr<ToolStripItem> ToolStripItemCollection::Find(const std::string& name) const {
  for (const auto& item : m_items) {
    if (item->Name() == name)
      return item;
    if (boost::shared_ptr<ToolStripItem> found = item->DropDownItems().Find(name))
      return found;
  }
  return boost::shared_ptr<ToolStripItem>();
}

boost::shared_ptr<ToolStripItem> ToolStripItem::New(const std::string& text) {
  return Make(new ToolStripItem(text));
}

ToolStripItem::ToolStripItem(const std::string& text, bool separator)
    : m_text(text), m_separator(separator) {}

void ToolStripItem::SetText(const std::string& text) {
  if (text == m_text)
    return;
  m_text = text;
  EventArgs e;
  RaiseEvent(TextChanged, e);
}

void ToolStripItem::SetChecked(bool c) {
  if (c == m_checked)
    return;
  m_checked = c;
  EventArgs e;
  RaiseEvent(CheckedChanged, e);
}

bool ToolStripItem::CanClick() const {
  return !IsDisposed() && m_enabled && m_visible && !m_separator && CanClickAsOwner();
}

bool ToolStripItem::CanClickAsOwner() const {
  boost::shared_ptr<Component> owner = m_owner.lock();
  if (!owner)
    return true;
  if (const ToolStripItem* item = dynamic_cast<const ToolStripItem*>(owner.get()))
    return !item->IsDisposed() && item->m_enabled && item->m_visible && item->CanClickAsOwner();
  if (const Control* strip = dynamic_cast<const Control*>(owner.get()))
    return !strip->IsDisposed() && strip->Enabled();
  return true;
}

void ToolStripItem::PerformClick() {
  if (!CanClick())
    return;
  EventArgs e;
  OnClick(e);
}

void ToolStripItem::DisposeCore() {
  for (const auto& item : m_drop_down.Items())
    item->Dispose();
  m_drop_down.Clear();
}

boost::shared_ptr<ToolStripSeparator> ToolStripSeparator::New() {
  return Make(new ToolStripSeparator());
}

boost::shared_ptr<ToolStripComboBox> ToolStripComboBox::New() {
  boost::shared_ptr<ToolStripComboBox> item = Make(new ToolStripComboBox());
  boost::weak_ptr<ToolStripComboBox> weak = item;
  item->m_combo->SelectedIndexChanged.Add([weak](Component&, EventArgs& e) {
    if (boost::shared_ptr<ToolStripComboBox> self = weak.lock())
      self->RaiseEvent(self->SelectedIndexChanged, e);
  });
  item->m_combo->KeyDown.Add([weak](Component&, KeyEventArgs& e) {
    if (boost::shared_ptr<ToolStripComboBox> self = weak.lock())
      self->RaiseEvent(self->KeyDown, e);
  });
  return item;
}

ToolStripComboBox::ToolStripComboBox() : ToolStripItem(std::string()), m_combo(hst::ComboBox::New()) {}

void ToolStripComboBox::DisposeCore() {
  m_combo->Dispose();
  ToolStripItem::DisposeCore();
}

}  // namespace hst

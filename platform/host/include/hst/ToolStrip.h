#pragma once

#include <string>
#include <vector>

#include "hst/ComboBox.h"
#include "hst/Control.h"

namespace hst {

class ToolStripItem;

// The ordered items of a tool strip, a menu or a menu item's drop-down.
class ToolStripItemCollection {
 public:
  // Appends a new menu item with the text; "-" appends a separator.
  boost::shared_ptr<ToolStripItem> Add(const std::string& text);
  void Add(const boost::shared_ptr<ToolStripItem>& item);
  void Remove(const boost::shared_ptr<ToolStripItem>& item);
  void Clear();
  int Count() const { return static_cast<int>(m_items.size()); }
  const boost::shared_ptr<ToolStripItem>& operator[](int i) const { return m_items.at(i); }
  const std::vector<boost::shared_ptr<ToolStripItem>>& Items() const { return m_items; }
  // The first item (depth first through drop-downs) with the name; null when none.
  boost::shared_ptr<ToolStripItem> Find(const std::string& name) const;

 private:
  friend class ToolStripItem;
  friend class ToolStrip;
  boost::weak_ptr<Component> m_owner;
  std::vector<boost::shared_ptr<ToolStripItem>> m_items;
};

// An item of a tool strip or menu: text, enabled and visible flags, a checked state and drop-down
// items. A click acts only while the item and every item and strip above it are enabled and visible.
class ToolStripItem : public Component {
 public:
  static boost::shared_ptr<ToolStripItem> New(const std::string& text = std::string());

  const std::string& Text() const { return m_text; }
  void SetText(const std::string& text);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool e) { m_enabled = e; }
  // The item's own flag (the runtime's Available).
  bool Visible() const { return m_visible; }
  void SetVisible(bool v) { m_visible = v; }
  bool Checked() const { return m_checked; }
  // Raises CheckedChanged on a change.
  void SetChecked(bool c);
  bool IsSeparator() const { return m_separator; }
  ToolStripItemCollection& DropDownItems() { return m_drop_down; }
  const ToolStripItemCollection& DropDownItems() const { return m_drop_down; }
  // The item or strip this one is in (null when none).
  boost::shared_ptr<Component> Owner() const { return m_owner.lock(); }
  // The item, every item above it and its strip are enabled and visible (its strip: Visible()).
  bool CanClick() const;
  // Raises Click when CanClick.
  void PerformClick();

  Event<EventArgs> Click;
  Event<EventArgs> CheckedChanged;
  Event<EventArgs> TextChanged;

 protected:
  explicit ToolStripItem(const std::string& text, bool separator = false);
  template <class T>
  static boost::shared_ptr<T> Make(T* raw) {
    boost::shared_ptr<T> p(raw);
    p->m_drop_down.m_owner = p;
    return p;
  }
  void DisposeCore() override;
  virtual void OnClick(EventArgs& e) { RaiseEvent(Click, e); }

 private:
  friend class ToolStripItemCollection;
  bool CanClickAsOwner() const;
  std::string m_text;
  bool m_enabled = true;
  bool m_visible = true;
  bool m_checked = false;
  bool m_separator;
  boost::weak_ptr<Component> m_owner;
  ToolStripItemCollection m_drop_down;
};

class ToolStripSeparator : public ToolStripItem {
 public:
  static boost::shared_ptr<ToolStripSeparator> New();

 protected:
  ToolStripSeparator() : ToolStripItem("-", true) {}
};

// A combo box on a tool strip; its text and items are those of the combo box it hosts, and its
// SelectedIndexChanged and KeyDown are the hosted box's.
class ToolStripComboBox : public ToolStripItem {
 public:
  static boost::shared_ptr<ToolStripComboBox> New();
  const boost::shared_ptr<hst::ComboBox>& GetComboBox() const { return m_combo; }
  const std::string& Text() const { return m_combo->Text(); }
  void SetText(const std::string& text) { m_combo->SetText(text); }
  const std::vector<std::string>& Items() const { return m_combo->Items(); }
  int SelectedIndex() const { return m_combo->SelectedIndex(); }
  void SetSelectedIndex(int i) { m_combo->SetSelectedIndex(i); }

  Event<EventArgs> SelectedIndexChanged;
  Event<KeyEventArgs> KeyDown;

 protected:
  ToolStripComboBox();
  void DisposeCore() override;

 private:
  boost::shared_ptr<hst::ComboBox> m_combo;
};

// A tool strip, menu strip or status strip: a control holding items.
class ToolStrip : public Control {
 public:
  static boost::shared_ptr<ToolStrip> New();
  ToolStripItemCollection& Items() { return m_items; }
  const ToolStripItemCollection& Items() const { return m_items; }

 protected:
  ToolStrip();
  void Initialize() override;
  bool IsSelectableKind() const override { return false; }
  void DisposeCore() override;

 private:
  ToolStripItemCollection m_items;
};

// A context menu: Show hands it to the responder, which may click its items.
class ContextMenuStrip : public ToolStrip {
 public:
  static boost::shared_ptr<ContextMenuStrip> New();
  // Shows the menu at a client point of control (a modal call to the responder).
  void Show(const boost::shared_ptr<Control>& control, const Point& point);

 protected:
  ContextMenuStrip() = default;
};

}  // namespace hst

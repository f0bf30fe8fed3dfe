#include "hst/MainForm.h"

#include <algorithm>

#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/ParameterForms.h"
#include "hst/Resources.h"
#include "tavix/os/CopyData.h"

namespace hst {

namespace {

struct MenuDef {
  const char* menu;
  std::vector<std::string> words;
};

const std::vector<MenuDef>& Menus() {
  static const std::vector<MenuDef> s_menus = {
      {"file", {"new", "open", "save", "save_as", "save_all", "exit"}},
      {"edit", {"undo", "redo", "cut", "copy", "paste", "delete", "search", "replace"}},
      {"view",
       {"reset_zoom", "zoom_in", "zoom_out", "fit_content", "snap_lines", "grid", "selection_mode",
        "connector_mode", "hand_mode"}},
      {"tool", {"delete_all_breakpoints", "option"}},
      {"window", {"cascade", "tile_vertically", "close_all"}},
      {"help", {"about"}},
      {"test", {"add_all_parts", "run_auto_test"}},
  };
  return s_menus;
}

void SetItemText(const boost::shared_ptr<ToolStripItem>& item) {
  item->SetText(Resources::GetString(item->Name() + ".Text"));
}

// An event of the main form for the host hook: while the form lives and a hook is set, raise(hook, form).
template <class Raise>
void RaiseOnHook(const boost::weak_ptr<MainForm>& self, Raise raise) {
  const boost::shared_ptr<MainForm> form = self.lock();
  const boost::shared_ptr<HostEventHook> hook = GetHostEventHook();
  if (form && hook)
    raise(*hook, *form);
}

}  // namespace

const std::vector<std::string>& MainForm::MenuWords() {
  static const std::vector<std::string> s_words = [] {
    std::vector<std::string> words;
    for (const MenuDef& m : Menus())
      words.insert(words.end(), m.words.begin(), m.words.end());
    return words;
  }();
  return s_words;
}

const std::vector<std::string>& MainForm::ButtonWords() {
  static const std::vector<std::string> s_words = {
      "new",        "open", "save",           "save_all",       "cut",       "copy",     "paste",
      "delete",     "undo", "redo",           "reset_zoom",     "zoom_in",   "zoom_out", "fit_content",
      "snap_lines", "grid", "selection_mode", "connector_mode", "hand_mode", "search",   "replace"};
  return s_words;
}

boost::shared_ptr<MainForm> MainForm::New() {
  return Make(new MainForm());
}

MainForm::MainForm() {
  SetName("MainForm");
  SetSize(hst::Size(1024, 768));
}

void MainForm::Initialize() {
  MakeMdiContainer();
  parameter_form = ParameterForm::New();
  parameter_form_Axis = ParameterForm_Axis::New();
  parameter_form_calcexp = ParameterForm_CalcExp::New();
  parameter_form_list = ParameterForm_List::New();
  CreateStrips();
  CreateMenusAndTools();
  KeepNamedItems();
  ApplyResources();
  context_menu = ContextMenuStrip::New();
  context_menu->SetName("context_menu");
  CreatePartLists();
  CreateTimerAndFormEvents();
  Layout();
}

void MainForm::CreateStrips() {
  menuStrip1 = ToolStrip::New();
  menuStrip1->SetName("menuStrip1");
  toolStrip1 = ToolStrip::New();
  toolStrip1->SetName("toolStrip1");
  statusStrip1 = ToolStrip::New();
  statusStrip1->SetName("statusStrip1");
  panel_parts = Panel::New();
  panel_parts->SetName("panel_parts");
  AddControl(menuStrip1);
  AddControl(toolStrip1);
  AddControl(statusStrip1);
  AddControl(panel_parts);
}

// Every menu item, tool button and the zoom box report MainToolChanged with themselves as sender.
void MainForm::CreateMenusAndTools() {
  const boost::weak_ptr<MainForm> self = Self();
  auto tool_changed = [self](Component& sender, EventArgs& e) {
    RaiseOnHook(self, [&](HostEventHook& hook, MainForm&) { hook.MainToolChanged(sender, e); });
  };
  for (const MenuDef& m : Menus()) {
    boost::shared_ptr<ToolStripItem> menu = ToolStripItem::New();
    menu->SetName(std::string("toolStripMenuItem_") + m.menu);
    menuStrip1->Items().Add(menu);
    for (const std::string& w : m.words) {
      boost::shared_ptr<ToolStripItem> item = ToolStripItem::New();
      item->SetName("toolStripMenuItem_" + w);
      item->Click.Add(tool_changed);
      menu->DropDownItems().Add(item);
    }
  }
  for (const std::string& w : ButtonWords()) {
    boost::shared_ptr<ToolStripItem> item = ToolStripItem::New();
    item->SetName("toolStripButton_" + w);
    item->Click.Add(tool_changed);
    toolStrip1->Items().Add(item);
  }
  toolStripComboBox_zoom = ToolStripComboBox::New();
  toolStripComboBox_zoom->SetName("toolStripComboBox_zoom");
  toolStripComboBox_zoom->GetComboBox()->SetItems({"25%", "50%", "75%", "100%", "150%", "200%", "400%"});
  toolStripComboBox_zoom->SetText("100%");
  toolStripComboBox_zoom->SelectedIndexChanged.Add(tool_changed);
  const boost::weak_ptr<ToolStripComboBox> zoom = toolStripComboBox_zoom;
  toolStripComboBox_zoom->KeyDown.Add([self, zoom](Component&, KeyEventArgs& e) {
    const boost::shared_ptr<ToolStripComboBox> z = zoom.lock();
    if (e.KeyCode() != Keys_Enter || !z)
      return;
    RaiseOnHook(self, [&z](HostEventHook& hook, MainForm&) {
      EventArgs args;
      hook.MainToolChanged(*z, args);
    });
  });
  toolStrip1->Items().Add(toolStripComboBox_zoom);
  toolStripStatusLabel1 = ToolStripItem::New();
  toolStripStatusLabel1->SetName("toolStripStatusLabel1");
  statusStrip1->Items().Add(toolStripStatusLabel1);
}

// The items the front end reaches by member.
void MainForm::KeepNamedItems() {
  toolStripButton_save = Item("toolStripButton_save");
  toolStripButton_undo = Item("toolStripButton_undo");
  toolStripButton_redo = Item("toolStripButton_redo");
  toolStripButton_cut = Item("toolStripButton_cut");
  toolStripButton_copy = Item("toolStripButton_copy");
  toolStripButton_paste = Item("toolStripButton_paste");
  toolStripButton_delete = Item("toolStripButton_delete");
  toolStripButton_selection_mode = Item("toolStripButton_selection_mode");
  toolStripButton_connector_mode = Item("toolStripButton_connector_mode");
  toolStripButton_hand_mode = Item("toolStripButton_hand_mode");
  toolStripButton_snap_lines = Item("toolStripButton_snap_lines");
  toolStripButton_grid = Item("toolStripButton_grid");
  toolStripMenuItem_undo = Item("toolStripMenuItem_undo");
  toolStripMenuItem_redo = Item("toolStripMenuItem_redo");
  toolStripMenuItem_snap_lines = Item("toolStripMenuItem_snap_lines");
  toolStripMenuItem_grid = Item("toolStripMenuItem_grid");
  toolStripMenuItem_test = Item("toolStripMenuItem_test");
  toolStripMenuItem_test->SetVisible(false);
}

// One list is shown at a time, like the pages of a tab control; the first is in front.
void MainForm::CreatePartLists() {
  const struct {
    const char* name;
    boost::shared_ptr<ListView> MainForm::*member;
  } lists[] = {{"listView_io", &MainForm::listView_io},
               {"listView_other", &MainForm::listView_other},
               {"listView_axis", &MainForm::listView_axis},
               {"listView_ad", &MainForm::listView_ad},
               {"listView_da", &MainForm::listView_da},
               {"listView_counter", &MainForm::listView_counter},
               {"listView_operation", &MainForm::listView_operation},
               {"listView_sci", &MainForm::listView_sci},
               {"listView_string", &MainForm::listView_string}};
  bool first = true;
  for (const auto& list : lists) {
    boost::shared_ptr<ListView>& view = this->*list.member;
    view = ListView::New();
    view->SetName(list.name);
    view->SetLargeImageList(ImageList::New(hst::Size(64, 32)));
    view->SetVisible(first);
    panel_parts->AddControl(view);
    first = false;
  }
}

// The tick (while the form is not disposed), the closing and the resize go to the hook with the form as
// sender.
void MainForm::CreateTimerAndFormEvents() {
  const boost::weak_ptr<MainForm> self = Self();
  timer1 = Timer::New();
  timer1->SetName("timer1");
  timer1->SetInterval(1000);
  timer1->SetEnabled(true);
  timer1->Tick.Add([self](Component&, EventArgs& e) {
    RaiseOnHook(self, [&e](HostEventHook& hook, MainForm& form) {
      if (!form.IsDisposed())
        hook.MainTick(form, e);
    });
  });
  FormClosing.Add([self](Component&, FormClosingEventArgs& e) {
    RaiseOnHook(self, [&e](HostEventHook& hook, MainForm& form) { hook.MainClosing(form, e); });
  });
  Resize.Add([self](Component&, EventArgs& e) {
    RaiseOnHook(self, [&e](HostEventHook& hook, MainForm& form) { hook.MainResize(form, e); });
  });
}

boost::weak_ptr<MainForm> MainForm::Self() {
  return boost::static_pointer_cast<MainForm>(shared_from_this());
}

boost::shared_ptr<ToolStripItem> MainForm::Item(const std::string& name) const {
  return FindItem(name);
}

boost::shared_ptr<ToolStripItem> MainForm::FindItem(const std::string& name) const {
  for (const auto& strip : {menuStrip1, toolStrip1, statusStrip1}) {
    if (!strip)
      continue;
    if (boost::shared_ptr<ToolStripItem> item = strip->Items().Find(name))
      return item;
  }
  return boost::shared_ptr<ToolStripItem>();
}

void MainForm::ApplyResources() {
  for (const auto& strip : {menuStrip1, toolStrip1}) {
    for (const auto& item : strip->Items().Items()) {
      if (item == toolStripComboBox_zoom)
        continue;
      SetItemText(item);
      for (const auto& sub : item->DropDownItems().Items())
        SetItemText(sub);
    }
  }
}

std::string MainForm::GetResourceString(const std::string& key) const {
  return Resources::GetString(key);
}

void MainForm::UpdateMenu(bool debugging, bool can_copy, bool can_delete, bool clipboard_has_objects) {
  const bool editing = !debugging;
  const bool has_task = ActiveMdiChild() != nullptr;
  const struct {
    const char* word;
    bool enabled;
  } rules[] = {
      {"cut", editing && can_copy},
      {"copy", editing && can_copy},
      {"delete", editing && can_delete},
      {"paste", editing && clipboard_has_objects},
      {"save", has_task},
      {"save_as", has_task},
      {"save_all", has_task},
  };
  for (const auto& rule : rules) {
    for (const char* prefix : {"toolStripButton_", "toolStripMenuItem_"}) {
      if (boost::shared_ptr<ToolStripItem> item = FindItem(std::string(prefix) + rule.word))
        item->SetEnabled(rule.enabled);
    }
  }
}

void MainForm::WndProc(Message& m) {
  if (IsDisposed())
    return;
  if (boost::shared_ptr<HostEventHook> hook = GetHostEventHook())
    hook->MainWndProc(*this, m);
}

void MainForm::SetText(const std::string& text) {
  Form::SetText(text);
  if (IsDisposed() || text == m_endpoint)
    return;
  UnregisterEndpoint();
  if (text.empty())
    return;
  const boost::weak_ptr<MainForm> self = boost::static_pointer_cast<MainForm>(shared_from_this());
  m_copy_data_status =
      tavix::os::RegisterCopyDataEndpoint(text, [self](const tavix::os::CopyDataMessage& in) {
        boost::shared_ptr<MainForm> form = self.lock();
        if (!form || form->IsDisposed())
          return std::intptr_t(0);
        Message m;
        m.HWnd = form->Handle();
        m.Msg = in.message;
        m.HasCopyData = true;
        m.CopyData.dwData = static_cast<std::uintptr_t>(in.data);
        m.CopyData.Data.assign(in.payload.begin(), in.payload.end());
        m.Sender = in.sender;
        // A message is input: an exception that leaves its handler becomes the runtime's error dialog.
        Input::Deliver([&] { form->WndProc(m); });
        return m.Result;
      });
  if (m_copy_data_status == 0)
    m_endpoint = text;
}

void MainForm::UnregisterEndpoint() {
  if (m_endpoint.empty())
    return;
  tavix::os::UnregisterCopyDataEndpoint(m_endpoint);
  m_endpoint.clear();
}

void MainForm::Layout() {
  if (!menuStrip1)
    return;
  const int w = Width();
  const int h = Height();
  const int top = s_menu_height + s_tool_height;
  const int middle = std::max(0, h - top - s_status_height);
  menuStrip1->SetBounds(Rectangle(0, 0, w, s_menu_height));
  toolStrip1->SetBounds(Rectangle(0, s_menu_height, w, s_tool_height));
  statusStrip1->SetBounds(Rectangle(0, top + middle, w, s_status_height));
  panel_parts->SetBounds(Rectangle(0, top, std::min(w, s_parts_width), middle));
  for (const auto& list : panel_parts->Controls())
    list->SetBounds(Rectangle(0, 0, std::min(w, s_parts_width), middle));
  GetMdiClient()->SetBounds(Rectangle(s_parts_width, top, std::max(0, w - s_parts_width), middle));
}

void MainForm::OnResize(EventArgs& e) {
  Layout();
  Form::OnResize(e);
}

void MainForm::DisposeCore() {
  UnregisterEndpoint();
  if (timer1)
    timer1->Dispose();
  if (context_menu)
    context_menu->Dispose();
  for (const boost::shared_ptr<Form>& f : std::vector<boost::shared_ptr<Form>>{
           parameter_form, parameter_form_Axis, parameter_form_calcexp, parameter_form_list})
    if (f)
      f->Dispose();
  Form::DisposeCore();
}

}  // namespace hst

#pragma once

#include <string>
#include <vector>

#include "hst/Button.h"
#include "hst/Form.h"
#include "hst/ListView.h"
#include "hst/Message.h"
#include "hst/Timer.h"
#include "hst/ToolStrip.h"

namespace hst {

class ParameterForm;
class ParameterForm_Axis;
class ParameterForm_CalcExp;
class ParameterForm_List;

// The host's main form: an MDI container for the task windows with a menu strip, a tool strip with the
// zoom box, a status strip, the context menu of the views, the nine part lists and a timer. Every menu
// and tool item is named after its resource ("toolStripMenuItem_" or "toolStripButton_" and a command
// word) and takes its text from "<name>.Text"; a click on an item without drop-down items, a choice or
// Enter in the zoom box, a tick, the closing, a resize and every window message go to the host event
// hook.
class MainForm : public Form {
 public:
  static boost::shared_ptr<MainForm> New();

  // The command words that have a menu item, in menu order, and those that also have a tool button.
  static const std::vector<std::string>& MenuWords();
  static const std::vector<std::string>& ButtonWords();
  // Heights of the strips and the width of the part-list panel (the MDI client takes the rest).
  static constexpr int s_menu_height = 24;
  static constexpr int s_tool_height = 25;
  static constexpr int s_status_height = 22;
  static constexpr int s_parts_width = 160;

  // The host runs as a program of its own.
  bool RunningAsExe() const { return true; }
  // The menu state: cut and copy follow can_copy, delete can_delete, paste clipboard_has_objects, all
  // off while debugging; the three save items need an active task window. Undo and redo are left alone.
  void UpdateMenu(bool debugging, bool can_copy, bool can_delete, bool clipboard_has_objects);
  // A text of the form's resources (hst::Resources).
  std::string GetResourceString(const std::string& key) const;
  // Reads every item's text from the resources again.
  void ApplyResources();
  // A window message of the main window (copy-data texts sent to its title arrive here).
  void WndProc(Message& m);
  // The title is also the name of the main window's copy-data endpoint: while the title is not empty,
  // texts sent to it arrive at WndProc as WM_COPYDATA (served by tavix::os::ServeCopyData, and while
  // this process waits in a send). The result of the last registration (0 or an errno value).
  void SetText(const std::string& text) override;
  int CopyDataStatus() const { return m_copy_data_status; }
  // The menu or tool item of that name (any depth), null when none.
  boost::shared_ptr<ToolStripItem> FindItem(const std::string& name) const;

  boost::shared_ptr<ToolStrip> menuStrip1;
  boost::shared_ptr<ToolStrip> toolStrip1;
  boost::shared_ptr<ToolStrip> statusStrip1;
  boost::shared_ptr<Panel> panel_parts;

  boost::shared_ptr<ToolStripItem> toolStripButton_save;
  boost::shared_ptr<ToolStripItem> toolStripButton_undo;
  boost::shared_ptr<ToolStripItem> toolStripButton_redo;
  boost::shared_ptr<ToolStripItem> toolStripButton_cut;
  boost::shared_ptr<ToolStripItem> toolStripButton_copy;
  boost::shared_ptr<ToolStripItem> toolStripButton_paste;
  boost::shared_ptr<ToolStripItem> toolStripButton_delete;
  boost::shared_ptr<ToolStripItem> toolStripButton_selection_mode;
  boost::shared_ptr<ToolStripItem> toolStripButton_connector_mode;
  boost::shared_ptr<ToolStripItem> toolStripButton_hand_mode;
  boost::shared_ptr<ToolStripItem> toolStripButton_snap_lines;
  boost::shared_ptr<ToolStripItem> toolStripButton_grid;
  boost::shared_ptr<ToolStripItem> toolStripMenuItem_undo;
  boost::shared_ptr<ToolStripItem> toolStripMenuItem_redo;
  boost::shared_ptr<ToolStripItem> toolStripMenuItem_snap_lines;
  boost::shared_ptr<ToolStripItem> toolStripMenuItem_grid;
  boost::shared_ptr<ToolStripItem> toolStripMenuItem_test;
  boost::shared_ptr<ToolStripComboBox> toolStripComboBox_zoom;
  boost::shared_ptr<ToolStripItem> toolStripStatusLabel1;
  boost::shared_ptr<ContextMenuStrip> context_menu;
  boost::shared_ptr<ListView> listView_io;
  boost::shared_ptr<ListView> listView_other;
  boost::shared_ptr<ListView> listView_axis;
  boost::shared_ptr<ListView> listView_ad;
  boost::shared_ptr<ListView> listView_da;
  boost::shared_ptr<ListView> listView_counter;
  boost::shared_ptr<ListView> listView_operation;
  boost::shared_ptr<ListView> listView_sci;
  boost::shared_ptr<ListView> listView_string;
  boost::shared_ptr<Timer> timer1;
  // The four parameter forms (hidden until shown; a user's closing hides them).
  boost::shared_ptr<ParameterForm> parameter_form;
  boost::shared_ptr<ParameterForm_Axis> parameter_form_Axis;
  boost::shared_ptr<ParameterForm_CalcExp> parameter_form_calcexp;
  boost::shared_ptr<ParameterForm_List> parameter_form_list;

 protected:
  MainForm();
  void Initialize() override;
  void OnResize(EventArgs& e) override;
  void DisposeCore() override;

 private:
  // The parts of Initialize, in its order.
  void CreateStrips();
  void CreateMenusAndTools();
  void KeepNamedItems();
  void CreatePartLists();
  void CreateTimerAndFormEvents();
  boost::weak_ptr<MainForm> Self();
  void Layout();
  void UnregisterEndpoint();
  std::string m_endpoint;
  int m_copy_data_status = 0;
  boost::shared_ptr<ToolStripItem> Item(const std::string& name) const;
};

}  // namespace hst

#pragma once

// The front end's one receiver of host events: it owns every task window's view, dispatches the menus
// and tool buttons, runs the program and option dialogs, and keeps the host's menus, titles, zoom box
// and scroll bars in step with the model (UpdateMenu).

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/AnyWrapper.h"
#include "hst/Component.h"
#include "hst/EventArgs.h"
#include "hst/Message.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/apl/WinView.h"

namespace hst {
class Control;
class FormReplace;
class MainForm;
class TaskForm;
}  // namespace hst

namespace gui {

class ContMenuListener;
class MessageTransceiver;
class ParameterListener;
class ViewDragger;
class ViewScroller;

class EventListener {
 public:
  static EventListener& Instance();

  // Pushes the selection mode, creates the owned listeners, subscribes to the host's events, refreshes
  // the input cache and resets the host's menu state. Throws what a step throws; Terminate undoes it.
  void Initialize(const boost::shared_ptr<hst::MainForm>& main_form);
  // Unsubscribes, pops the mode handler and releases the owned listeners and every view; safe to repeat
  // and after a failed Initialize.
  void Terminate();

  // The view of the task window whose drawing panel is the sender; null when the form has none.
  tavix::apl::WinView* GetWinView(hst::Control& sender);
  tavix::apl::WinView* GetWinView(const boost::shared_ptr<hst::TaskForm>& form);
  boost::shared_ptr<hst::MainForm> GetMainForm() const { return m_main_form; }
  MessageTransceiver* GetTransceiver() const { return m_msg_transceiver.get(); }
  ParameterListener* GetParameterListener() const { return m_parameter_listener.get(); }
  ViewScroller* GetViewScroller() const { return m_view_scroller.get(); }
  // The task windows with a view, in the main form's MDI order.
  std::vector<boost::shared_ptr<hst::TaskForm> > GetTaskForms() const;

  // The central refresh after every handled input.
  void UpdateMenu();
  void ShowContextMenu(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  // Opens a program (info null) or creates one in a new task window; null when it did not open.
  // Name and path in the system code page.
  boost::shared_ptr<hst::TaskForm> OpenTask(const std::string& name, const std::string& path,
                                            const tavix::apl::TaskInfo* info);
  // The save road of one task window; false when nothing was saved.
  bool SaveTask(const boost::shared_ptr<hst::TaskForm>& form);
  // Refills the nine part lists.
  void SetPartsListView();
  void SetZoomText(tavix::apl::WinView* view);
  void TaskShortcutKeys(hst::Control& sender, hst::KeyEventArgs& e);

 private:
  typedef AnyWrapper<boost::shared_ptr<tavix::apl::WinView> > ViewHolder;

  EventListener();
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  void Subscribe();
  void Unsubscribe();

  void OnTaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e);
  void OnTaskActivated(hst::Control& sender, hst::EventArgs& e);
  void OnTaskScroll(hst::Control& sender, hst::ScrollEventArgs& e);
  void OnTaskPaint(hst::Control& sender, hst::PaintEventArgs& e);
  void OnTaskResize(hst::Control& sender, hst::EventArgs& e);
  void OnTaskMouseEnter(hst::Control& sender, hst::EventArgs& e);
  void OnTaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e);
  void OnTaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e);
  void OnTaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e);
  void OnTaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e);
  void OnTaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e);
  void OnTaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e);
  void OnMainToolChanged(hst::Component& sender, hst::EventArgs& e);
  void OnMainTick(hst::Control& sender, hst::EventArgs& e);
  void OnMainClosing(hst::Control& sender, hst::FormClosingEventArgs& e);
  void OnMainResize(hst::Control& sender, hst::EventArgs& e);
  void OnMainWndProc(hst::Message& m);
  void OnSetInquireStartup(bool inquire);
  bool OnGetInquireStartup();
  bool OnGetAutoOpenParamWnd();
  bool OnCheckModified();
  void OnEditPrgTopMost();
  void OnAllSave(hst::Component& sender, hst::EventArgs& e);
  void OnAllSaveEX(hst::Component& sender, hst::EventArgs& e);
  void OnSetToolStripPos(int id, int x, int y);
  void OnGetToolStripPos(int id, int& x, int& y);
  void OnAllOpen();

  // Commands of the menus and tool buttons.
  void OnShowNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  void OnShowOption();
  void OnShowVersion();
  void OnShowReplace();
  void SaveAllTasks(bool modified_only);
  void DispatchCommand(hst::Component& sender);
  void ApplyZoomText();
  // Swaps the mode handler for the word's and checks only its button.
  void SwitchMode(const std::string& word);
  void UndoOrRedo(bool undo);
  void CutSelection();
  void CopySelection();
  void PasteSelection();
  void DeleteSelection();
  void MoveSelection(tavix::apl::WinView* view, const tavix::base::Vector2<int>& offset);
  // Opens each name in a cascade at (0, 0), (20, 20), ... kept within the MDI client.
  void OpenCascade(const std::vector<std::string>& names);
  void SendMouse(hst::Control& sender, unsigned int message, const hst::MouseEventArgs& e, int delta);
  // Closes the task windows whose document is unmodified, then the main form the normal way.
  void CloseForLostDebugger();
  // The "*" of a task window's title, with the host's edit events.
  void MarkModified(hst::TaskForm& form, bool modified);
  // Releases the view of a task window; false when it had none.
  bool ReleaseView(hst::TaskForm* form);

  boost::shared_ptr<hst::MainForm> m_main_form;
  bool m_force_closing = false;
  // The debugger was present at some tick since the last close it caused.
  bool m_debugger_seen = false;
  std::map<hst::TaskForm*, boost::shared_ptr<ViewHolder> > m_task2view;
  boost::shared_ptr<ContMenuListener> m_contmenu_listener;
  boost::shared_ptr<MessageTransceiver> m_msg_transceiver;
  boost::shared_ptr<ParameterListener> m_parameter_listener;
  boost::shared_ptr<ViewScroller> m_view_scroller;
  boost::shared_ptr<ViewDragger> m_view_dragger;
  boost::shared_ptr<hst::FormReplace> m_replace_form;
  // Removes one subscription each.
  std::vector<boost::function<void()> > m_unsubscribers;
  bool m_handler_pushed = false;
};

}  // namespace gui

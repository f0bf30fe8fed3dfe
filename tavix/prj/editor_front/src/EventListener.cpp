#include "gui/EventListener.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "gui/ContMenuListener.h"
#include "gui/DesignGroups.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "gui/MessageTransceiver.h"
#include "gui/ParameterListener.h"
#include "gui/ProgramDialogs.h"
#include "gui/Replace.h"
#include "gui/StatusMessageScope.h"
#include "gui/ViewDragger.h"
#include "gui/ViewScroller.h"
#include "gui/gui_private_api.h"
#include "gui/vpc/Operation1.h"
#include "gui/vpc/Operation2.h"
#include "gui/vpc/Operation3.h"
#include "gui/vpc/TranslationProc.h"
#include "hst/Button.h"
#include "hst/Exception.h"
#include "hst/FormReplace.h"
#include "hst/MainForm.h"
#include "hst/OptionForm.h"
#include "hst/ParameterForms.h"
#include "hst/ProgramForms.h"
#include "hst/Resources.h"
#include "hst/Responder.h"
#include "hst/TaskForm.h"
#include "hst/TextBox.h"
#include "ldr/EventManager.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/Version.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Message.h"
#include "tavix/os/Number.h"
#include "tavix/os/Text.h"

namespace gui {

namespace eventlistener__ {

// The item's text is the resource text of the command word's tool button or, failing that, its menu item.
bool IsEqualMenu(const hst::MainForm& main_form, const std::string& text, const std::string& word) {
  return text == main_form.GetResourceString("toolStripButton_" + word + ".Text") ||
         text == main_form.GetResourceString("toolStripMenuItem_" + word + ".Text");
}

bool IsDebugging() {
  return tavix::apl::DocumentManager::Instance()->IsDebugging();
}

bool ButtonEnabled(const boost::shared_ptr<hst::ToolStripItem>& item) {
  return item && item->Enabled();
}

void SetChecked(const boost::shared_ptr<hst::ToolStripItem>& item, bool checked) {
  if (item)
    item->SetChecked(checked);
}

void SetEnabled(const boost::shared_ptr<hst::ToolStripItem>& item, bool enabled) {
  if (item)
    item->SetEnabled(enabled);
}

void SetEnabled(const boost::shared_ptr<hst::ToolForm>& form, bool enabled) {
  if (!form)
    return;
  if (form->button1)
    form->button1->SetEnabled(enabled);
  if (form->button3)
    form->button3->SetEnabled(enabled);
}

// The location of a dialog: the screen position of the main form's client area.
void PlaceDialog(hst::Form& dialog, const hst::MainForm& main_form) {
  dialog.SetLocation(main_form.PointToScreen(hst::Point(0, 0)));
}

// A size of the property form's range.
int ClampPartValue(double value) {
  if (value < 0)
    return 0;
  if (value > 1000)
    return 1000;
  return static_cast<int>(value);
}

// The handler of a mode word (selection, connector or hand).
tavix::apl::WinView::Handler* ModeHandler(const std::string& word) {
  if (word == "connector_mode")
    return &vpc::Operation1::Instance();
  if (word == "hand_mode")
    return &vpc::Operation2::Instance();
  return &vpc::Operation3::Instance();
}

// Makes the view of a task window's panel for a new (info given) or an existing program.
boost::shared_ptr<tavix::apl::WinView> OpenWinView(hst::TaskForm& form, const std::string& name,
                                                   const std::string& path,
                                                   const tavix::apl::TaskInfo* info) {
  if (info) {
    TAVIX_PRE_CONDITION(!tavix::base::FileExists(path.c_str()));
  } else {
    TAVIX_PRE_CONDITION(tavix::base::FileExists(path.c_str()));
  }
  boost::shared_ptr<tavix::apl::WinView> view = tavix::apl::WinView::New(form.panel1->Handle(), path);
  const tavix::base::Size2<int> panel_size(form.panel1->Width(), form.panel1->Height());
  tavix::base::Size2<int> stored_size(0, 0);
  tavix::apl::WinView::ErrorCode ec = tavix::apl::WinView::EC_OPEN_ERROR;
  if (!view->Initialize(panel_size, stored_size, &ec)) {
    view.reset();
    hst::MessageBox::Show(
        LoadString2(ec == tavix::apl::WinView::EC_VERSION ? "IDS_MSG_DOCUMENT_OPEN_VERSION_EXCEPTION"
                                                          : "IDS_MSG_DOCUMENT_OPEN_ERROR"),
        LoadString2("IDS_EDITOR_HOST"), hst::MessageBoxButtons::OK, hst::MessageBoxIcon::Error);
    return view;
  }
  if (stored_size.width() > 0) {
    const hst::Size size = form.GetSize();
    form.SetSize(hst::Size(size.Width + stored_size.width() - form.panel1->Width(),
                           size.Height + stored_size.height() - form.panel1->Height()));
  }
  tavix::apl::Document* document = view->GetDocument();
  if (info)
    document->SetTaskInfo(*info);
  form.SetText(GenerateTaskTitle(document->GetTaskInfo(), tavix::os::SystemToUtf8(name)));
  return view;
}

}  // namespace eventlistener__

using namespace eventlistener__;

EventListener& EventListener::Instance() {
  static EventListener s_instance;
  return s_instance;
}

EventListener::EventListener() = default;

void EventListener::Initialize(const boost::shared_ptr<hst::MainForm>& main_form) {
  tavix::apl::WinView::PushHandler(&vpc::Operation3::Instance());
  m_handler_pushed = true;
  m_main_form.reset();
  m_debugger_seen = true;
  m_task2view.clear();
  m_contmenu_listener = boost::make_shared<ContMenuListener>();
  m_msg_transceiver = boost::make_shared<MessageTransceiver>();
  m_parameter_listener = boost::make_shared<ParameterListener>();
  m_view_scroller = boost::make_shared<ViewScroller>();
  m_view_dragger = boost::make_shared<ViewDragger>();
  m_main_form = main_form;
  Subscribe();
  m_view_dragger->Initialize();
  m_parameter_listener->Initialize(main_form);
  tavix::apl::UpdateInputCache();
  main_form->UpdateMenu(false, false, false, false);
  if (tavix::apl::Setting::Instance()->IsTestMenuVisible() && main_form->toolStripMenuItem_test)
    main_form->toolStripMenuItem_test->SetVisible(true);
}

void EventListener::Terminate() {
  Unsubscribe();
  if (m_handler_pushed) {
    m_handler_pushed = false;
    tavix::apl::WinView::PopHandler();
  }
  // Every view is released, whatever a release throws: a view left over would outlive the manager.
  std::map<hst::TaskForm*, boost::shared_ptr<ViewHolder> > views;
  views.swap(m_task2view);
  for (auto& entry : views) {
    try {
      entry.second->Dispose();
    } catch (...) {
    }
  }
  views.clear();
  if (m_contmenu_listener)
    m_contmenu_listener->Dispose();
  if (m_msg_transceiver)
    m_msg_transceiver->Dispose();
  if (m_parameter_listener)
    m_parameter_listener->Dispose();
  if (m_view_scroller)
    m_view_scroller->Dispose();
  if (m_view_dragger)
    m_view_dragger->Dispose();
  m_contmenu_listener.reset();
  m_msg_transceiver.reset();
  m_parameter_listener.reset();
  m_view_scroller.reset();
  m_view_dragger.reset();
  m_replace_form.reset();
  m_main_form.reset();
}

namespace {

template <class EventType, class Handler>
boost::function<void()> Add(EventType& event, const Handler& handler) {
  const int token = event.Add(handler);
  return [&event, token]() { event.Remove(token); };
}

}  // namespace

void EventListener::Subscribe() {
  ldr::EventManager& hub = ldr::EventManager::Instance();
  auto& u = m_unsubscribers;
  u.push_back(
      Add(hub.OnTaskClosing, [this](hst::Control& s, hst::FormClosingEventArgs& e) { OnTaskClosing(s, e); }));
  u.push_back(
      Add(hub.OnTaskActivated, [this](hst::Control& s, hst::EventArgs& e) { OnTaskActivated(s, e); }));
  u.push_back(
      Add(hub.OnTaskScroll, [this](hst::Control& s, hst::ScrollEventArgs& e) { OnTaskScroll(s, e); }));
  u.push_back(Add(hub.OnTaskPaint, [this](hst::Control& s, hst::PaintEventArgs& e) { OnTaskPaint(s, e); }));
  u.push_back(Add(hub.OnTaskResize, [this](hst::Control& s, hst::EventArgs& e) { OnTaskResize(s, e); }));
  u.push_back(
      Add(hub.OnTaskMouseEnter, [this](hst::Control& s, hst::EventArgs& e) { OnTaskMouseEnter(s, e); }));
  u.push_back(
      Add(hub.OnTaskMouseDown, [this](hst::Control& s, hst::MouseEventArgs& e) { OnTaskMouseDown(s, e); }));
  u.push_back(
      Add(hub.OnTaskMouseMove, [this](hst::Control& s, hst::MouseEventArgs& e) { OnTaskMouseMove(s, e); }));
  u.push_back(
      Add(hub.OnTaskMouseUp, [this](hst::Control& s, hst::MouseEventArgs& e) { OnTaskMouseUp(s, e); }));
  u.push_back(
      Add(hub.OnTaskMouseWheel, [this](hst::Control& s, hst::MouseEventArgs& e) { OnTaskMouseWheel(s, e); }));
  u.push_back(Add(hub.OnTaskMouseDoubleClick,
                  [this](hst::Control& s, hst::MouseEventArgs& e) { OnTaskMouseDoubleClick(s, e); }));
  u.push_back(Add(hub.OnTaskKeyDown, [this](hst::Control& s, hst::KeyEventArgs& e) { OnTaskKeyDown(s, e); }));
  u.push_back(
      Add(hub.OnMainToolChanged, [this](hst::Component& s, hst::EventArgs& e) { OnMainToolChanged(s, e); }));
  u.push_back(Add(hub.OnMainTick, [this](hst::Control& s, hst::EventArgs& e) { OnMainTick(s, e); }));
  u.push_back(
      Add(hub.OnMainClosing, [this](hst::Control& s, hst::FormClosingEventArgs& e) { OnMainClosing(s, e); }));
  u.push_back(Add(hub.OnMainResize, [this](hst::Control& s, hst::EventArgs& e) { OnMainResize(s, e); }));
  u.push_back(Add(hub.OnMainWndProc, [this](hst::Message& m) { OnMainWndProc(m); }));
  u.push_back(Add(hub.OnSetInquireStartup, [this](bool v) { OnSetInquireStartup(v); }));
  u.push_back(Add(hub.OnGetInquireStartup, [this]() { return OnGetInquireStartup(); }));
  u.push_back(Add(hub.OnGetAutoOpenParamWnd, [this]() { return OnGetAutoOpenParamWnd(); }));
  u.push_back(Add(hub.OnCheckModified, [this]() { return OnCheckModified(); }));
  u.push_back(Add(hub.OnEditPrgTopMost, [this]() { OnEditPrgTopMost(); }));
  u.push_back(Add(hub.OnSaveAllPrg, [this](hst::Component& s, hst::EventArgs& e) { OnAllSave(s, e); }));
  u.push_back(Add(hub.OnSaveAllPrgEX, [this](hst::Component& s, hst::EventArgs& e) { OnAllSaveEX(s, e); }));
  u.push_back(Add(hub.OnSetToolStripPos, [this](int id, int x, int y) { OnSetToolStripPos(id, x, y); }));
  u.push_back(Add(hub.OnGetToolStripPos, [this](int id, int& x, int& y) { OnGetToolStripPos(id, x, y); }));
  u.push_back(Add(hub.OnOpenAllPrg, [this]() { OnAllOpen(); }));
}

void EventListener::Unsubscribe() {
  std::vector<boost::function<void()> > unsubscribers;
  unsubscribers.swap(m_unsubscribers);
  for (const boost::function<void()>& remove : unsubscribers)
    remove();
}

tavix::apl::WinView* EventListener::GetWinView(hst::Control& sender) {
  return GetWinView(boost::dynamic_pointer_cast<hst::TaskForm>(sender.Parent()));
}

tavix::apl::WinView* EventListener::GetWinView(const boost::shared_ptr<hst::TaskForm>& form) {
  if (!form)
    return nullptr;
  const auto found = m_task2view.find(form.get());
  return found == m_task2view.end() ? nullptr : found->second->Get().get();
}

std::vector<boost::shared_ptr<hst::TaskForm> > EventListener::GetTaskForms() const {
  std::vector<boost::shared_ptr<hst::TaskForm> > forms;
  if (!m_main_form)
    return forms;
  for (const boost::shared_ptr<hst::Form>& child : m_main_form->MdiChildren()) {
    boost::shared_ptr<hst::TaskForm> task = boost::dynamic_pointer_cast<hst::TaskForm>(child);
    if (task && m_task2view.count(task.get()))
      forms.push_back(task);
  }
  return forms;
}

bool EventListener::ReleaseView(hst::TaskForm* form) {
  const auto found = m_task2view.find(form);
  if (found == m_task2view.end())
    return false;
  const boost::shared_ptr<ViewHolder> holder = found->second;
  m_task2view.erase(found);
  holder->Dispose();
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The central refresh.

void EventListener::MarkModified(hst::TaskForm& form, bool modified) {
  const std::string title = form.Text();
  const std::string::size_type star = title.find('*');
  if (modified && star == std::string::npos) {
    form.SetText(title + "*");
    ldr::EventManager::Instance().CallbackEdit();
  } else if (!modified && star != std::string::npos) {
    form.SetText(title.substr(0, star));
    ldr::EventManager::Instance().CallbackResetEdit();
  }
}

void EventListener::UpdateMenu() {
  if (!m_main_form)
    return;
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  tavix::apl::UpdateInputCache();
  m_parameter_listener->Update();
  const bool debugging = manager->IsDebugging();
  m_main_form->UpdateMenu(debugging, ValidCopyExists(), ValidDeleteExists(),
                          manager->GetCloner()->HasObjects());
  SetEnabled(m_main_form->parameter_form, !debugging);
  SetEnabled(m_main_form->parameter_form_calcexp, !debugging);
  SetEnabled(m_main_form->parameter_form_Axis, !debugging);
  manager->ValidateHistory();
  const bool can_undo = !debugging && manager->CanUndo();
  const bool can_redo = !debugging && manager->CanRedo();
  SetEnabled(m_main_form->toolStripMenuItem_undo, can_undo);
  SetEnabled(m_main_form->toolStripButton_undo, can_undo);
  SetEnabled(m_main_form->toolStripMenuItem_redo, can_redo);
  SetEnabled(m_main_form->toolStripButton_redo, can_redo);
  for (const boost::shared_ptr<hst::TaskForm>& form : GetTaskForms()) {
    tavix::apl::WinView* view = GetWinView(form);
    MarkModified(*form, view->GetDocument()->GetModifiedCount() != 0);
    m_view_scroller->UpdateScrollbar(view);
  }
  SetZoomText(GetActiveView());
}

void EventListener::SetZoomText(tavix::apl::WinView* view) {
  if (!m_main_form || !m_main_form->toolStripComboBox_zoom)
    return;
  std::string text = "100%";
  if (view) {
    tavix::core::View::Setting setting;
    view->GetCore()->GetSetting(setting);
    const double percent = setting.std_viewing_size / setting.viewing_size * 100;
    // At most two decimals, without trailing zeros ("0.##").
    std::string digits = tavix::os::FormatDouble(percent, 2);
    if (digits.find('.') != std::string::npos) {
      while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
      if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
    }
    if (digits == "-0")
      digits = "0";
    text = digits + "%";
  }
  m_main_form->toolStripComboBox_zoom->SetText(text);
}

void EventListener::ShowContextMenu(tavix::apl::WinView* view,
                                    const tavix::apl::WinView::MouseEventArg& arg) {
  GUI_GUARD_BEGIN
  if (!view || !m_main_form)
    return;
  m_contmenu_listener->Initialize(view, arg.m_point, m_main_form->context_menu);
  boost::shared_ptr<hst::Control> control = hst::Control::FromHandle(view->GetHWnd());
  boost::shared_ptr<hst::Responder> responder = hst::GetResponder();
  if (control && responder && m_main_form->context_menu)
    responder->ShowContextMenu(*m_main_form->context_menu, *control,
                               hst::Point(arg.m_point.x, arg.m_point.y));
  GUI_GUARD_END(23);
}

void EventListener::SetPartsListView() {
  if (!m_main_form)
    return;
  hst::MainForm& main = *m_main_form;
  const std::pair<tavix::apl::CategoryType::Value, hst::ListView*> lists[] = {
      {tavix::apl::CategoryType::CT_IO, main.listView_io.get()},
      {tavix::apl::CategoryType::CT_OTHER, main.listView_other.get()},
      {tavix::apl::CategoryType::CT_AXIS, main.listView_axis.get()},
      {tavix::apl::CategoryType::CT_AD, main.listView_ad.get()},
      {tavix::apl::CategoryType::CT_DA, main.listView_da.get()},
      {tavix::apl::CategoryType::CT_COUNTER, main.listView_counter.get()},
      {tavix::apl::CategoryType::CT_OPERATION, main.listView_operation.get()},
      {tavix::apl::CategoryType::CT_SCI, main.listView_sci.get()},
      {tavix::apl::CategoryType::CT_STRING, main.listView_string.get()}};
  for (const auto& list : lists) {
    if (!list.second)
      continue;
    list.second->ClearItems();
    if (list.second->LargeImageList())
      list.second->LargeImageList()->Clear();
    RegisterToListView(list.first, *list.second);
  }
}

// ---------------------------------------------------------------------------------------------------
// Task windows.

void EventListener::OnTaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e) {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  hst::TaskForm* form = dynamic_cast<hst::TaskForm*>(&sender);
  if (!form || !m_task2view.count(form))
    return;
  if (form->Text().find('*') != std::string::npos) {
    const hst::DialogResult answer =
        hst::MessageBox::Show(LoadString2("IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"),
                              LoadString2("IDS_EDITOR_HOST"), hst::MessageBoxButtons::YesNoCancel,
                              hst::MessageBoxIcon::Warning, hst::MessageBoxDefaultButton::Button1);
    bool keep = answer == hst::DialogResult::Cancel;
    if (answer == hst::DialogResult::Yes &&
        !GetWinView(boost::static_pointer_cast<hst::TaskForm>(form->shared_from_this()))
             ->GetDocument()
             ->Save()) {
      // The edits are not lost: the window stays open with them.
      ShowFatalErrorMessage(5);
      keep = true;
    }
    if (keep) {
      e.Cancel = true;
      form->ResetCloseReason();
      form->SetVisible(true);
      return;
    }
  }
  form->SetEnabled(false);
  ReleaseView(form);
  m_parameter_listener->ResetActiveTarget();
  UpdateMenu();
  ldr::EventManager::Instance().CallbackResetEdit();
  GUI_GUARD_END(5);
}

void EventListener::OnTaskActivated(hst::Control& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  tavix::apl::DocumentManager::Instance()->GetSelector()->Clear(true);
  UpdateMenu();
  GUI_GUARD_END(6);
}

void EventListener::OnTaskScroll(hst::Control& sender, hst::ScrollEventArgs& e) {
  GUI_GUARD_BEGIN
  m_view_scroller->OnTaskScroll(sender, e);
  GUI_GUARD_END(7);
}

void EventListener::OnTaskPaint(hst::Control& sender, hst::PaintEventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  if (StatusMessageScope::Repainting())
    return;
  if (tavix::apl::WinView* view = GetWinView(sender))
    view->Render();
  GUI_GUARD_END(8);
}

void EventListener::OnTaskResize(hst::Control& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  if (tavix::apl::WinView* view = GetWinView(sender)) {
    view->OnSize(sender.Width(), sender.Height());
    view->Render();
  }
  UpdateMenu();
  GUI_GUARD_END(9);
}

void EventListener::OnMainResize(hst::Control& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  if (m_main_form && &sender == m_main_form.get())
    for (const boost::shared_ptr<hst::TaskForm>& form : GetTaskForms())
      form->UpdatePanel();
  UpdateMenu();
  GUI_GUARD_END(10);
}

void EventListener::SendMouse(hst::Control& sender, unsigned int message, const hst::MouseEventArgs& e,
                              int delta) {
  tavix::apl::WinView* view = GetWinView(sender);
  if (!view)
    return;
  tavix::apl::WinView::MouseEventArg arg;
  arg.m_point = tavix::base::Point2<int>(e.X, e.Y);
  arg.m_delta = static_cast<std::int16_t>(delta);
  arg.m_key = 0;
  view->WindowProc(message, arg);
}

void EventListener::OnTaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e) {
  GUI_GUARD_BEGIN
  if (e.Button == hst::MouseButtons::Left)
    SendMouse(sender, tavix::os::WM_LBUTTONDBLCLK, e, 0);
  GUI_GUARD_END(12);
}

void EventListener::OnTaskMouseEnter(hst::Control& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  GUI_GUARD_END(13);
}

void EventListener::OnTaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e) {
  GUI_GUARD_BEGIN
  if (!GetWinView(sender))
    return;
  if (boost::shared_ptr<hst::Form> form = boost::dynamic_pointer_cast<hst::Form>(sender.Parent()))
    form->Activate();
  sender.Focus();
  if (e.Button == hst::MouseButtons::Left)
    SendMouse(sender, tavix::os::WM_LBUTTONDOWN, e, 0);
  else if (e.Button == hst::MouseButtons::Right)
    SendMouse(sender, tavix::os::WM_RBUTTONDOWN, e, 0);
  GUI_GUARD_END(14);
}

void EventListener::OnTaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e) {
  GUI_GUARD_BEGIN
  tavix::apl::WinView* view = GetWinView(sender);
  if (!view)
    return;
  SendMouse(sender, tavix::os::WM_MOUSEMOVE, e, 0);
  if (view->IsViewOperation())
    UpdateMenu();
  GUI_GUARD_END(15);
}

void EventListener::OnTaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e) {
  GUI_GUARD_BEGIN
  if (e.Button == hst::MouseButtons::Left)
    SendMouse(sender, tavix::os::WM_LBUTTONUP, e, 0);
  else if (e.Button == hst::MouseButtons::Right)
    SendMouse(sender, tavix::os::WM_RBUTTONUP, e, 0);
  UpdateMenu();
  GUI_GUARD_END(16);
}

void EventListener::OnTaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e) {
  GUI_GUARD_BEGIN
  hst::TaskForm* form = dynamic_cast<hst::TaskForm*>(&sender);
  if (!form || !form->panel1)
    return;
  hst::Panel& panel = *form->panel1;
  const hst::Point point = panel.PointToClient(sender.PointToScreen(hst::Point(e.X, e.Y)));
  if (point.X < 0 || point.X > panel.Width() || point.Y < 0 || point.Y > panel.Height())
    return;
  const std::uint32_t modifiers = hst::Control::ModifierKeys();
  const bool shift = (modifiers & hst::Keys_Shift) != 0;
  const bool control = (modifiers & hst::Keys_Control) != 0;
  if (shift || !control) {
    m_view_scroller->MouseWheelScrollProc(*form, e);
    return;
  }
  hst::MouseEventArgs moved(e.Button, e.Clicks, point.X, point.Y, e.Delta);
  SendMouse(panel, tavix::os::WM_MOUSEWHEEL, moved, e.Delta);
  GUI_GUARD_END(17);
}

void EventListener::MoveSelection(tavix::apl::WinView* view, const tavix::base::Vector2<int>& offset) {
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  tavix::apl::Selector* selector = manager->GetSelector();
  if (manager->IsDebugging() || !selector->HasSelection())
    return;
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
  selector->GetSelection(selection);
  std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > objects;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : selection)
    if (boost::shared_ptr<tavix::apl::PlanarObject> object =
            boost::dynamic_pointer_cast<tavix::apl::PlanarObject>(entity.lock()))
      objects.push_back(object);
  SessionGrowth growth;
  vpc::TranslationProc::Execute(view, objects, offset, true);
  growth.Commit();
  view->Render();
}

void EventListener::OnTaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e) {
  GUI_GUARD_BEGIN
  hst::TaskForm* form = dynamic_cast<hst::TaskForm*>(&sender);
  if (!form || !form->panel1)
    return;
  tavix::apl::WinView* view = GetWinView(*form->panel1);
  if (!view)
    return;
  const std::uint32_t code = e.KeyCode();
  if (code == hst::Keys_Left || code == hst::Keys_Up || code == hst::Keys_Right || code == hst::Keys_Down) {
    if (tavix::apl::DocumentManager::Instance()->GetSelector()->HasSelection()) {
      const int dx = code == hst::Keys_Left ? -1 : code == hst::Keys_Right ? 1 : 0;
      const int dy = code == hst::Keys_Up ? -1 : code == hst::Keys_Down ? 1 : 0;
      MoveSelection(view, tavix::base::Vector2<int>(dx, dy));
    } else {
      m_view_scroller->KeyDownScrollProc(*form, e);
    }
  } else {
    switch (e.KeyData) {
      case hst::Keys_Control | hst::Keys_S:
      case hst::Keys_Control | hst::Keys_Z:
      case hst::Keys_Control | hst::Keys_Y:
      case hst::Keys_Control | hst::Keys_X:
      case hst::Keys_Control | hst::Keys_C:
      case hst::Keys_Control | hst::Keys_V:
      case hst::Keys_Delete:
        TaskShortcutKeys(sender, e);
        return;
      default:
        break;
    }
  }
  tavix::apl::WinView::MouseEventArg arg;
  arg.m_key = static_cast<int>(code);
  view->WindowProc(tavix::os::WM_KEYDOWN, arg);
  UpdateMenu();
  GUI_GUARD_END(11);
}

// ---------------------------------------------------------------------------------------------------
// Edit commands of the keys and menus.

void EventListener::UndoOrRedo(bool undo) {
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  if (manager->IsDebugging())
    return;
  if (tavix::apl::WinView::Handler* top = tavix::apl::WinView::TopHandler())
    top->OnCancel();
  if (undo && manager->CanUndo())
    manager->Undo();
  else if (!undo && manager->CanRedo())
    manager->Redo();
}

void EventListener::CutSelection() {
  if (!ValidCopyExists())
    return;
  SessionGrowth growth;
  CopySelected();
  DeleteSelected();
  growth.Commit();
}

void EventListener::CopySelection() {
  if (ValidCopyExists())
    CopySelected();
}

void EventListener::PasteSelection() {
  tavix::apl::WinView* view = GetActiveView();
  if (!view || !tavix::apl::DocumentManager::Instance()->GetCloner()->HasObjects())
    return;
  SessionGrowth growth;
  PasteSelected(view, nullptr);
  growth.Commit();
}

void EventListener::DeleteSelection() {
  if (!ValidDeleteExists())
    return;
  SessionGrowth growth;
  DeleteSelected();
  growth.Commit();
}

void EventListener::TaskShortcutKeys(hst::Control& /*sender*/, hst::KeyEventArgs& e) {
  const hst::MainForm& main = *m_main_form;
  switch (e.KeyData) {
    case hst::Keys_Control | hst::Keys_S:
      if (ButtonEnabled(main.toolStripButton_save))
        OnSave();
      break;
    case hst::Keys_Control | hst::Keys_Z:
      if (ButtonEnabled(main.toolStripButton_undo))
        UndoOrRedo(true);
      break;
    case hst::Keys_Control | hst::Keys_Y:
      if (ButtonEnabled(main.toolStripButton_redo))
        UndoOrRedo(false);
      break;
    case hst::Keys_Control | hst::Keys_X:
      if (ButtonEnabled(main.toolStripButton_cut))
        CutSelection();
      break;
    case hst::Keys_Control | hst::Keys_C:
      if (ButtonEnabled(main.toolStripButton_copy))
        CopySelection();
      break;
    case hst::Keys_Control | hst::Keys_V:
      if (ButtonEnabled(main.toolStripButton_paste))
        PasteSelection();
      break;
    case hst::Keys_Delete:
      if (ButtonEnabled(main.toolStripButton_delete))
        DeleteSelection();
      break;
    default:
      return;
  }
  UpdateMenu();
  if (tavix::apl::WinView* view = GetActiveView())
    view->Render();
}

// ---------------------------------------------------------------------------------------------------
// Command dispatch.

void EventListener::OnMainToolChanged(hst::Component& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  DispatchCommand(sender);
  GUI_GUARD_END(18);
}

void EventListener::SwitchMode(const std::string& word) {
  if (!m_handler_pushed)
    return;
  tavix::apl::WinView::Handler* handler = ModeHandler(word);
  tavix::apl::WinView::PopHandler();
  SetChecked(m_main_form->toolStripButton_selection_mode, word == "selection_mode");
  SetChecked(m_main_form->toolStripButton_connector_mode, word == "connector_mode");
  SetChecked(m_main_form->toolStripButton_hand_mode, word == "hand_mode");
  tavix::apl::WinView::PushHandler(handler);
  hst::Cursor cursor;
  if (word == "connector_mode")
    cursor = hst::Resources::GetConnectorCursor();
  else if (word == "hand_mode")
    cursor = hst::Resources::GetHandCursor();
  for (const boost::shared_ptr<hst::Form>& child : m_main_form->MdiChildren())
    if (boost::shared_ptr<hst::TaskForm> task = boost::dynamic_pointer_cast<hst::TaskForm>(child)) {
      task->SetCursor(cursor);
      if (task->panel1)
        task->panel1->SetCursor(cursor);
    }
}

void EventListener::ApplyZoomText() {
  tavix::apl::WinView* view = GetActiveView();
  std::string text = m_main_form->toolStripComboBox_zoom->Text();
  std::string digits;
  for (char c : text)
    if (c != '%')
      digits += c;
  double percent = 0;
  // Only a positive, finite percentage is a zoom; anything else shows the view's zoom again.
  if (!ParseNumber(digits, percent) || !(percent > 0)) {
    SetZoomText(view);
    return;
  }
  if (view) {
    tavix::core::View::Setting setting;
    view->GetCore()->GetSetting(setting);
    view->GetCore()->SetScale(setting.std_viewing_size * 100 / percent);
  }
  m_main_form->toolStripComboBox_zoom->SetText(tavix::os::FormatDouble(percent) + "%");
}

void EventListener::DispatchCommand(hst::Component& sender) {
  if (!m_main_form)
    return;
  hst::MainForm& main = *m_main_form;
  const bool is_zoom = main.toolStripComboBox_zoom && &sender == main.toolStripComboBox_zoom.get();
  hst::ToolStripItem* item = dynamic_cast<hst::ToolStripItem*>(&sender);
  const std::string text = item && !is_zoom ? item->Text() : std::string();
  const auto is = [&](const char* word) { return item && !is_zoom && IsEqualMenu(main, text, word); };
  tavix::apl::WinView* view = GetActiveView();

  if (is("new")) {
    OnShowNew();
  } else if (is("open")) {
    OnOpen();
  } else if (is("save")) {
    OnSave();
  } else if (is("save_as")) {
    OnSaveAs();
  } else if (is("save_all")) {
    SaveAllTasks(true);
  } else if (is("exit")) {
    main.Close();
    return;
  } else if (is("cut")) {
    CutSelection();
  } else if (is("copy")) {
    CopySelection();
  } else if (is("paste")) {
    PasteSelection();
  } else if (is("delete")) {
    DeleteSelection();
  } else if (is("undo")) {
    UndoOrRedo(true);
  } else if (is("redo")) {
    UndoOrRedo(false);
  } else if (is("reset_zoom")) {
    if (view)
      view->ResetZoom();
  } else if (is("zoom_in")) {
    if (view)
      view->ZoomIn(nullptr);
  } else if (is("zoom_out")) {
    if (view)
      view->ZoomOut(nullptr);
  } else if (is("fit_content")) {
    if (view)
      view->Fit();
  } else if (is("snap_lines")) {
    const bool on = !tavix::apl::WinView::IsSnapLinesEnabled();
    tavix::apl::WinView::EnableSnapLines(on);
    SetChecked(main.toolStripMenuItem_snap_lines, on);
    SetChecked(main.toolStripButton_snap_lines, on);
  } else if (is("grid")) {
    const bool on = !tavix::apl::WinView::IsGridEnabled();
    tavix::apl::WinView::EnableGrid(on);
    SetChecked(main.toolStripMenuItem_grid, on);
    SetChecked(main.toolStripButton_grid, on);
    std::vector<tavix::apl::WinView*> views;
    tavix::apl::DocumentManager::Instance()->GetWinViews(views);
    for (tavix::apl::WinView* each : views)
      each->Render();
  } else if (is("delete_all_breakpoints")) {
    m_msg_transceiver->DeleteAllBreakpoints();
  } else if (is("option")) {
    OnShowOption();
  } else if (is("cascade")) {
    main.LayoutMdi(hst::MdiLayout::Cascade);
  } else if (is("tile_vertically")) {
    main.LayoutMdi(hst::MdiLayout::TileVertical);
  } else if (is("close_all")) {
    for (const boost::shared_ptr<hst::Form>& child : main.MdiChildren())
      child->Close();
  } else if (is("about")) {
    OnShowVersion();
  } else if (is("add_all_parts") || is("run_auto_test")) {
    // Development test commands of the host's test menu: nothing here.
  } else if (is("selection_mode")) {
    SwitchMode("selection_mode");
  } else if (is("connector_mode")) {
    SwitchMode("connector_mode");
  } else if (is("hand_mode")) {
    SwitchMode("hand_mode");
  } else if (is("search")) {
    SendMessageToDebugger("ShowSearch");
  } else if (is_zoom) {
    ApplyZoomText();
  } else if (is("replace")) {
    OnShowReplace();
  }
  UpdateMenu();
  if (tavix::apl::WinView* active = GetActiveView())
    active->Render();
}

// ---------------------------------------------------------------------------------------------------
// The main form.

void EventListener::CloseForLostDebugger() {
  for (const boost::shared_ptr<hst::TaskForm>& form : GetTaskForms())
    if (GetWinView(form)->GetDocument()->GetModifiedCount() == 0)
      form->Close();
  if (m_main_form)
    m_main_form->Close();
}

void EventListener::OnMainTick(hst::Control& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  if (GetDebuggerProcessName().empty())
    return;
  const int rc = FindDebuggerProcessHWnd();
  if (rc == 0) {
    m_debugger_seen = true;
  } else if (rc == ENOENT && m_debugger_seen) {
    m_debugger_seen = false;
    CloseForLostDebugger();
  }
  GUI_GUARD_END(21);
}

void EventListener::OnMainWndProc(hst::Message& m) {
  GUI_GUARD_BEGIN
  if (m.Msg == tavix::os::WM_COPYDATA && m_msg_transceiver)
    m_msg_transceiver->Recieve(m);
  GUI_GUARD_END(22);
}

void EventListener::OnMainClosing(hst::Control& /*sender*/, hst::FormClosingEventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  GUI_GUARD_END(37);
}

void EventListener::OnSetInquireStartup(bool inquire) {
  tavix::apl::Setting::Instance()->SetInquireStartup(inquire);
}

bool EventListener::OnGetInquireStartup() {
  return tavix::apl::Setting::Instance()->GetInquireStartup();
}

bool EventListener::OnGetAutoOpenParamWnd() {
  return tavix::apl::Setting::Instance()->GetAutoOpenParamWnd();
}

bool EventListener::OnCheckModified() {
  return m_msg_transceiver && m_msg_transceiver->OnCheckModified();
}

void EventListener::OnEditPrgTopMost() {
  if (m_msg_transceiver)
    m_msg_transceiver->OnEditPrgTopMost();
}

void EventListener::OnSetToolStripPos(int /*id*/, int /*x*/, int /*y*/) {}

void EventListener::OnGetToolStripPos(int /*id*/, int& /*x*/, int& /*y*/) {}

// ---------------------------------------------------------------------------------------------------
// Saving.

bool EventListener::SaveTask(const boost::shared_ptr<hst::TaskForm>& form) {
  GUI_GUARD_BEGIN
  tavix::apl::WinView* win_view = GetWinView(form);
  if (!win_view)
    return false;
  tavix::apl::DocumentManager::Instance()->GetSelector()->Clear(true);
  m_msg_transceiver->ResetHighlight();
  const std::string old_id = win_view->GetDocument()->GetTaskID();
  TAVIX_GENERAL_CHECK(win_view->GetDocument()->Save());
  const std::string new_id = win_view->GetDocument()->GetTaskID();
  SendMessageToDebugger("ChangeTaskID " + old_id + "," + new_id);
  return true;
  GUI_GUARD_END(30);
  return false;
}

void EventListener::OnSave() {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  if (m_main_form)
    SaveTask(boost::dynamic_pointer_cast<hst::TaskForm>(m_main_form->ActiveMdiChild()));
  GUI_GUARD_END(3);
}

void EventListener::SaveAllTasks(bool modified_only) {
  tavix::apl::UpdateInputCache();
  for (const boost::shared_ptr<hst::TaskForm>& form : GetTaskForms()) {
    tavix::apl::WinView* view = GetWinView(form);
    if (view && (!modified_only || view->GetDocument()->GetModifiedCount() != 0))
      SaveTask(form);
  }
}

void EventListener::OnAllSave(hst::Component& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  SaveAllTasks(true);
  GUI_GUARD_END(31);
}

void EventListener::OnAllSaveEX(hst::Component& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  SaveAllTasks(false);
  GUI_GUARD_END(32);
}

void EventListener::OnSaveAs() {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  if (!m_main_form)
    return;
  boost::shared_ptr<hst::TaskForm> form =
      boost::dynamic_pointer_cast<hst::TaskForm>(m_main_form->ActiveMdiChild());
  tavix::apl::WinView* win_view = GetWinView(form);
  if (!win_view)
    return;
  tavix::apl::DocumentManager::Instance()->GetSelector()->Clear(true);
  m_msg_transceiver->ResetHighlight();
  tavix::apl::Document* document = win_view->GetDocument();
  boost::shared_ptr<hst::SaveTaskForm> dialog =
      hst::SaveTaskForm::New(tavix::os::SystemToUtf8(document->GetPathName()));
  PlaceDialog(*dialog, *m_main_form);
  SaveTaskFormListener listener(dialog);
  const hst::DialogResult result = dialog->ShowDialog();
  const std::string name = dialog->textBox1->Text();
  dialog->Dispose();
  if (result != hst::DialogResult::OK)
    return;
  const std::string save_name = GeneratePathName(ConvertString(name));
  if (save_name == document->GetPathName()) {
    TAVIX_GENERAL_CHECK(win_view->GetDocument()->Save());
  } else {
    TAVIX_GENERAL_CHECK(win_view->GetDocument()->SaveAs(save_name));
  }
  // Retitled only once the program is saved under its name.
  form->SetText(GenerateTaskTitle(document->GetTaskInfo(), name));
  GUI_GUARD_END(4);
}

// ---------------------------------------------------------------------------------------------------
// Opening.

boost::shared_ptr<hst::TaskForm> EventListener::OpenTask(const std::string& name, const std::string& path,
                                                         const tavix::apl::TaskInfo* info) {
  StatusMessageScope status(info ? "IDS_GENERATING" : "IDS_LOADING");
  boost::shared_ptr<hst::TaskForm> form = hst::TaskForm::New();
  boost::shared_ptr<tavix::apl::WinView> view;
  try {
    view = OpenWinView(*form, name, path, info);
  } catch (...) {
    form->Dispose();
    throw;
  }
  if (!view) {
    form->Dispose();
    return boost::shared_ptr<hst::TaskForm>();
  }
  m_task2view[form.get()] = ViewHolder::New(view);
  form->SetMdiParent(m_main_form);
  form->Show();
  if (!info) {
    const std::string task_id = GetUUID(view->GetDocument()->GetPathName());
    boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
    std::vector<int> steps;
    for (const MessageTransceiver::Data0& record : m_msg_transceiver->FindBreaks(task_id))
      steps.push_back(record.m_stepid);
    for (const MessageTransceiver::Data1& record : m_msg_transceiver->FindCompileErrors(task_id))
      steps.push_back(record.m_stepid);
    for (int step : steps) {
      boost::shared_ptr<tavix::apl::Part> part =
          boost::dynamic_pointer_cast<tavix::apl::Part>(repository->Get(step));
      if (!part)
        continue;
      part->SetHighlighted(true);
      m_msg_transceiver->MoveToPart(view.get(), part.get());
    }
  }
  view->OnSize(form->panel1->Width(), form->panel1->Height());
  // Drawn as it ends up; the status refresh at the end of the opening draws no task window.
  view->Render();
  return form;
}

void EventListener::OpenCascade(const std::vector<std::string>& names) {
  if (!m_main_form)
    return;
  const boost::shared_ptr<hst::Control> client = m_main_form->GetMdiClient();
  int offset = 0;
  for (const std::string& name : names) {
    boost::shared_ptr<hst::TaskForm> form = OpenTask(name, GeneratePathName(name), nullptr);
    if (!form)
      continue;
    if (client && (offset >= client->Width() || offset >= client->Height()))
      offset = 0;
    hst::Rectangle bounds(offset, offset, form->Width(), form->Height());
    if (client) {
      if (bounds.X + bounds.Width > client->Width())
        bounds.Width = client->Width() - bounds.X;
      if (bounds.Y + bounds.Height > client->Height())
        bounds.Height = client->Height() - bounds.Y;
    }
    form->SetBounds(bounds);
    offset += 20;
  }
}

void EventListener::OnOpen() {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  if (!m_main_form)
    return;
  boost::shared_ptr<hst::OpenTaskForm> dialog = hst::OpenTaskForm::New(IsDebugging());
  PlaceDialog(*dialog, *m_main_form);
  OpenTaskFormListener listener(dialog);
  const hst::DialogResult result = dialog->ShowDialog();
  std::vector<std::string> names;
  for (const boost::shared_ptr<hst::ListBox>& list : {dialog->listBox1, dialog->listBox2, dialog->listBox3})
    for (const std::string& name : list->SelectedItems())
      names.push_back(ConvertString(name));
  dialog->Dispose();
  if (result == hst::DialogResult::OK)
    OpenCascade(names);
  GUI_GUARD_END(2);
}

void EventListener::OnAllOpen() {
  GUI_GUARD_BEGIN
  // A program that a task window shows already is not opened twice.
  std::set<std::string> shown;
  for (const boost::shared_ptr<hst::TaskForm>& form : GetTaskForms())
    shown.insert(GetWinView(form)->GetDocument()->GetPathName());
  std::vector<std::string> names;
  for (const ProgramFile& program : ListProgramFiles(tavix::apl::DocumentManager::Instance()->GetDirectory(),
                                                     tavix::apl::Document::GetExtentionName()))
    if (!shown.count(program.path))
      names.push_back(program.name);
  OpenCascade(names);
  UpdateMenu();
  GUI_GUARD_END(38);
}

void EventListener::OnShowNew() {
  GUI_GUARD_BEGIN
  tavix::apl::UpdateInputCache();
  if (!m_main_form)
    return;
  boost::shared_ptr<hst::TaskConfigForm> dialog = hst::TaskConfigForm::New(
      tavix::os::SystemToUtf8(tavix::apl::DocumentManager::Instance()->GetDirectory()));
  PlaceDialog(*dialog, *m_main_form);
  TaskConfigFormListener listener(dialog);
  const hst::DialogResult result = dialog->ShowDialog();
  tavix::apl::TaskInfo info;
  switch (dialog->comboBoxTaskType->SelectedIndex()) {
    case hst::TaskConfigForm::COMBOTT_NORMAL:
      info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
      break;
    case hst::TaskConfigForm::COMBOTT_EMARGENCY_STOP:
      info.m_ttype = tavix::apl::TaskInfo::TT_EMERGENCY_STOP;
      break;
    case hst::TaskConfigForm::COMBOTT_SUBROUTINE:
      info.m_ttype = tavix::apl::TaskInfo::TT_SUBROUTINE;
      break;
    default:
      break;
  }
  if (dialog->comboBoxStartup->SelectedIndex() == hst::TaskConfigForm::COMBOSU_STOP)
    info.m_sstate = tavix::apl::TaskInfo::SU_STOP;
  else if (dialog->comboBoxStartup->SelectedIndex() == hst::TaskConfigForm::COMBOSU_START)
    info.m_sstate = tavix::apl::TaskInfo::SU_START;
  if (dialog->comboBoxEmergency->SelectedIndex() == hst::TaskConfigForm::COMBOEY_STOP)
    info.m_estate = tavix::apl::TaskInfo::EY_STOP;
  else if (dialog->comboBoxEmergency->SelectedIndex() == hst::TaskConfigForm::COMBOEY_CONTINUE)
    info.m_estate = tavix::apl::TaskInfo::EY_CONTINUE;
  const std::string name = ConvertString(dialog->textBox1->Text());
  dialog->Dispose();
  if (result != hst::DialogResult::OK)
    return;
  boost::shared_ptr<hst::TaskForm> form = OpenTask(name, GeneratePathName(name), &info);
  tavix::apl::WinView* win_view = GetWinView(form);
  if (!win_view)
    return;
  hst::ScrollBar& h = *form->hScrollBar1;
  hst::ScrollBar& v = *form->vScrollBar1;
  h.SetValue((h.Maximum() + 1 - h.LargeChange()) / 2);
  v.SetValue((v.Maximum() + 1 - v.LargeChange()) * 3 / 4);
  hst::ScrollEventArgs h_end(hst::ScrollEventType::EndScroll, h.Value(), h.Value(),
                             hst::ScrollOrientation::HorizontalScroll);
  m_view_scroller->OnTaskScroll(h, h_end);
  hst::ScrollEventArgs v_end(hst::ScrollEventType::EndScroll, v.Value(), v.Value(),
                             hst::ScrollOrientation::VerticalScroll);
  m_view_scroller->OnTaskScroll(v, v_end);
  win_view->Render();
  TAVIX_GENERAL_CHECK(win_view->GetDocument()->Save());
  GUI_GUARD_END(1);
}

// ---------------------------------------------------------------------------------------------------
// Options, version, replace.

void EventListener::OnShowOption() {
  GUI_GUARD_BEGIN
  if (!m_main_form)
    return;
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  boost::shared_ptr<hst::OptionForm> form = hst::OptionForm::New();
  hst::OptionForm& f = *form;
  f.general_control->textBox_config_directory->SetText(
      tavix::os::SystemToUtf8(tavix::base::GetTempDirectory()));
  f.general_control->textBox_project_directory->SetText(
      tavix::os::SystemToUtf8(tavix::apl::DocumentManager::Instance()->GetDirectory()));
  f.general_control->textBox_debugger_name->SetText(tavix::os::SystemToUtf8(GetDebuggerProcessName()));
  f.view_control->textBoxEx_grid_pitch->SetText(tavix::os::FormatDouble(setting->GetGridPitch()));
  f.parts_property_control->textBoxEx_width->SetText(
      tavix::os::FormatInteger(setting->GetDefaultPartWidth()));
  f.parts_property_control->textBoxEx_height->SetText(
      tavix::os::FormatInteger(setting->GetDefaultPartHeight()));
  f.parts_property_control->textBoxEx_font_size->SetText(
      tavix::os::FormatInteger(setting->GetDefaultFontSize()));
  int group_count = 0;
  std::vector<std::string> group_names, part_names;
  std::vector<std::vector<int> > part_groups;
  std::vector<hst::Color> part_colors, back_colors, text_colors;
  getDefaultDesignGroup(group_count, group_names, part_names, part_groups);
  getDefaultDesignColor(part_colors, back_colors, text_colors);
  f.parts_color_control->SetData(group_count, group_names, part_names, part_groups, part_colors, back_colors,
                                 text_colors);
  f.navigation_control->checkBox1->SetChecked(setting->GetInquireStartup());
  f.navigation_control->checkBox2->SetChecked(setting->GetAutoOpenParamWnd());
  const hst::DialogResult result = f.ShowDialog();
  if (result == hst::DialogResult::OK) {
    // A pitch that is empty, no number or not positive keeps the old one.
    double pitch = 0;
    if (ParseNumber(f.view_control->textBoxEx_grid_pitch->Text(), pitch) && pitch > 0)
      setting->SetGridPitch(pitch);
    double width = 0, height = 0, font_size = 0;
    ParseNumber(f.parts_property_control->textBoxEx_width->Text(), width);
    ParseNumber(f.parts_property_control->textBoxEx_height->Text(), height);
    ParseNumber(f.parts_property_control->textBoxEx_font_size->Text(), font_size);
    setting->SetDefaultPartSize(ClampPartValue(width), ClampPartValue(height));
    setting->SetDefaultFontSize(ClampPartValue(font_size));
    const hst::OptionEnvPartsColorControl& colors = *f.parts_color_control;
    setDefaultDesignGroup(colors.m_group_name, colors.m_part_group);
    setDefaultDesignColor(colors.m_part_color, colors.m_back_color, colors.m_text_color);
    SetPartsListView();
    setting->SetInquireStartup(f.navigation_control->checkBox1->Checked());
    setting->SetAutoOpenParamWnd(f.navigation_control->checkBox2->Checked());
  }
  form->Dispose();
  GUI_GUARD_END(20);
}

void EventListener::OnShowVersion() {
  GUI_GUARD_BEGIN
  tavix::apl::Version version;
  tavix::apl::GetVersion(version);
  boost::shared_ptr<hst::VersionForm> form = hst::VersionForm::New();
  form->label1->SetText(form->label1->Text() +
                        tavix::base::Format(" %d.%d.%d", version.m_major, version.m_minor, version.m_build));
  form->ShowDialog();
  form->Dispose();
  GUI_GUARD_END(19);
}

void EventListener::OnShowReplace() {
  GUI_GUARD_BEGIN
  if (m_replace_form && !m_replace_form->IsDisposed()) {
    m_replace_form->Activate();
    return;
  }
  std::vector<std::string> normal, subroutine, emergency;
  for (const ProgramFile& program : ListProgramFiles(tavix::apl::DocumentManager::Instance()->GetDirectory(),
                                                     tavix::apl::Document::GetExtentionName())) {
    tavix::apl::TaskInfo info;
    if (!tavix::apl::Document::GetTaskInfo(program.path, info))
      continue;
    const std::string name = tavix::os::SystemToUtf8(program.name);
    if (info.m_ttype == tavix::apl::TaskInfo::TT_NORMAL)
      normal.push_back(name);
    else if (info.m_ttype == tavix::apl::TaskInfo::TT_SUBROUTINE)
      subroutine.push_back(name);
    else if (info.m_ttype == tavix::apl::TaskInfo::TT_EMERGENCY_STOP)
      emergency.push_back(name);
  }
  m_replace_form = hst::FormReplace::New();
  m_replace_form->m_UMName = getList(tavix::apl::InputType::USER_MEMORY);
  m_replace_form->m_USMName = getList(tavix::apl::InputType::STRING_MEMORY);
  m_replace_form->SetData(normal, subroutine, emergency);
  m_replace_form->button_replace->Click.Add(&OnReplace);
  m_replace_form->Show(m_main_form);
  GUI_GUARD_END(29);
}

}  // namespace gui

#include "gui/MessageTransceiver.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "gui/DocumentIterator.h"
#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/PickSnap.h"
#include "gui/ViewScroller.h"
#include "hst/ListView.h"
#include "hst/MainForm.h"
#include "hst/TaskForm.h"
#include "ldr/Api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"
#include "tavix/core/View.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/File.h"
#include "tavix/os/Number.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

std::string& DebuggerName() {
  static std::string s_name;
  return s_name;
}

// The debugger's endpoint title (a host text); empty when the name does not convert.
std::string DebuggerTitle() {
  try {
    return tavix::os::SystemToUtf8(DebuggerName());
  } catch (...) {
    return std::string();
  }
}

// The text between the first "[" at or behind at and the next "]"; at then stands behind that "]".
bool NextField(const std::string& text, std::string::size_type& at, std::string& field) {
  const std::string::size_type open = text.find('[', at);
  if (open == std::string::npos)
    return false;
  const std::string::size_type close = text.find(']', open + 1);
  if (close == std::string::npos)
    return false;
  field = text.substr(open + 1, close - open - 1);
  at = close + 1;
  return true;
}

// A field of a sent message: a blank and the text in brackets.
std::string Field(const std::string& text) {
  return " [" + text + "]";
}

// A step id: a decimal integer within the int range, the whole text (no blank, no "+").
int ParseStepId(const std::string& text) {
  long long value = 0;
  const bool integer = tavix::os::ParseInteger(text, value) && value >= INT_MIN && value <= INT_MAX;
  TAVIX_GENERAL_CHECK(integer);
  return static_cast<int>(value);
}

// The design path of a task id; a general error when no program has it.
std::string DesignPathOf(const std::string& task_id) {
  const std::string path = FindFileFromUUID(task_id);
  if (path.empty())
    throw tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ 0 < file_path->Length ]", __FILE__,
                                 __LINE__);
  return path;
}

// The first task window whose document has the design path; null when none.
boost::shared_ptr<hst::TaskForm> TaskFormOf(const std::string& design_path) {
  EventListener& listener = EventListener::Instance();
  for (const boost::shared_ptr<hst::TaskForm>& form : listener.GetTaskForms())
    if (listener.GetWinView(form)->GetDocument()->GetPathName() == design_path)
      return form;
  return boost::shared_ptr<hst::TaskForm>();
}

void BringForward(hst::TaskForm& form) {
  form.SetWindowState(hst::FormWindowState::Normal);
  form.Activate();
  form.BringToFront();
}

// A program that a task window holds open comes to the front; any other one is opened.
void ShowProgram(const std::string& design_path) {
  if (!ldr::Api::IsWritable(tavix::os::SystemToUtf8(design_path))) {
    if (const boost::shared_ptr<hst::TaskForm> form = TaskFormOf(design_path)) {
      BringForward(*form);
      return;
    }
  }
  const std::string name =
      tavix::os::Utf8ToSystem(ldr::Api::SplitFileName(tavix::os::SystemToUtf8(design_path)));
  EventListener::Instance().OpenTask(name, design_path, nullptr);
}

// Appends a record that the list does not hold yet; false when it holds an equal one.
template <class Record>
bool AppendNew(std::vector<Record>& records, const Record& record) {
  if (std::find(records.begin(), records.end(), record) != records.end())
    return false;
  records.push_back(record);
  return true;
}

template <class Record>
std::vector<Record> RecordsOf(const std::vector<Record>& records, const std::string& task_id) {
  std::vector<Record> found;
  for (const Record& record : records)
    if (record.m_current == task_id)
      found.push_back(record);
  return found;
}

// Every part of a repository, in repository order.
std::vector<boost::shared_ptr<tavix::apl::Part> > PartsOf(tavix::core::Repository& repository) {
  std::vector<boost::shared_ptr<tavix::apl::Part> > parts;
  repository.Visit([&parts](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    if (boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
      parts.push_back(part);
  });
  return parts;
}

}  // namespace

void SetDebuggerProcessName(const std::string& name) {
  DebuggerName() = name;
}

std::string GetDebuggerProcessName() {
  return DebuggerName();
}

int FindDebuggerProcessHWnd() {
  if (DebuggerName().empty())
    return ENOENT;
  const std::string title = DebuggerTitle();
  if (title.empty())
    return EINVAL;
  return tavix::os::FindCopyDataEndpoint(title);
}

void SendMessageToDebugger(const std::string& text) {
  if (DebuggerName().empty() || FindDebuggerProcessHWnd() != 0)
    return;
  tavix::os::CopyDataMessage message;
  message.message = tavix::os::WM_COPYDATA;
  message.data = 0;
  if (const boost::shared_ptr<hst::MainForm> main_form = EventListener::Instance().GetMainForm())
    message.sender = main_form->Text();
  message.payload = tavix::os::CopyDataPayloadFromUtf8(tavix::os::SystemToUtf8(text));
  tavix::os::SendCopyData(DebuggerTitle(), message);
}

std::string GetUUID(const std::string& design_path) {
  const std::string suffix = "." + tavix::apl::Document::GetExtentionName();
  if (design_path.size() <= suffix.size() ||
      design_path.compare(design_path.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::string();
  const std::string output_path = design_path.substr(0, design_path.size() - suffix.size()) + "." +
                                  tavix::apl::Document::GetOutputExtentionName();
  tavix::os::File file;
  if (tavix::os::OpenFile(output_path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file) != 0)
    return std::string();
  std::string content;
  if (file.ReadAll(content) != 0)
    return std::string();
  file.Close();
  std::string line = content.substr(0, content.find('\n'));
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  const std::string::size_type equals = line.find('=');
  if (equals == std::string::npos)
    return std::string();
  try {
    return tavix::os::Utf8ToSystem(line.substr(equals + 1));
  } catch (...) {
    // A text the system code page cannot hold is no task id of ours.
    return std::string();
  }
}

std::string FindFileFromUUID(const std::string& task_id) {
  if (task_id.empty())
    return std::string();
  const std::string directory = tavix::apl::DocumentManager::Instance()->GetDirectory();
  for (const ProgramFile& program :
       ListProgramFiles(directory, tavix::apl::Document::GetOutputExtentionName())) {
    const std::string design_path = GeneratePathName(program.name);
    if (GetUUID(design_path) == task_id)
      return design_path;
  }
  return std::string();
}

std::string GetTaskName(const std::string& task_id) {
  const std::string directory = tavix::apl::DocumentManager::Instance()->GetDirectory();
  for (const ProgramFile& program : ListProgramFiles(directory, tavix::apl::Document::GetExtentionName()))
    if (GetUUID(program.path) == task_id)
      return program.name;
  return std::string();
}

bool ParseUUIDStep0(const std::string& text, std::string& parent_id, std::string& task_id,
                    std::string& step) {
  std::string::size_type at = 0;
  return NextField(text, at, parent_id) && NextField(text, at, task_id) && NextField(text, at, step);
}

bool ParseUUIDStep1(const std::string& text, std::string& task_id, std::string& step) {
  std::string::size_type at = 0;
  return NextField(text, at, task_id) && NextField(text, at, step);
}

bool MessageTransceiver::OnCheckModified() {
  EventListener& listener = EventListener::Instance();
  for (const boost::shared_ptr<hst::TaskForm>& form : listener.GetTaskForms())
    if (listener.GetWinView(form)->GetDocument()->GetModifiedCount() != 0)
      return true;
  return false;
}

void MessageTransceiver::OnEditPrgTopMost() {
  EventListener& listener = EventListener::Instance();
  for (const boost::shared_ptr<hst::TaskForm>& form : listener.GetTaskForms()) {
    if (listener.GetWinView(form)->GetDocument()->GetModifiedCount() == 0)
      continue;
    BringForward(*form);
    return;
  }
}

void MessageTransceiver::Recieve(hst::Message& message) {
  // The transport's payloads are whole UTF-16 units ending in a zero unit; anything else is no text.
  if (!message.HasCopyData || message.CopyData.cbData() % 2 != 0)
    return;
  const std::string text = tavix::os::Utf16ToSystem(message.CopyData.Utf16Text());
  const auto has = [&text](const char* keyword) { return text.find(keyword) != std::string::npos; };
  if (has("DebugStart"))
    OnDebugStart();
  if (has("DebugEnd"))
    OnDebugEnd();
  if (has("StopStep"))
    OnStopStep(text);
  if (has("Run"))
    ResetHighlight();
  if (has("B"))
    OnShowProgram(text);
  if (has("EditorEndReq"))
    OnEditorEndReq();
  if (has("MergeInputDiffReq"))
    OnMergeInputDiffReq();
  if (has("ModifiedReq"))
    OnModifiedReq();
  if (has("ErrorStepClear"))
    ResetHighlight();
  else if (has("ErrorStep"))
    OnErrorStep(text);
}

void MessageTransceiver::OnDebugStart() {
  if (OnCheckModified()) {
    SendMessageToDebugger("DebugStartRes [NG]");
    return;
  }
  SendMessageToDebugger("DebugStartRes [OK]");
  tavix::apl::DocumentManager::Instance()->SetDebugging(true);
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  setting->SetHighlightColor(setting->GetHighlightedPartColor0());
  ResetHighlight();
  DocumentIterator programs;
  for (programs.First(); !programs.IsDone(); programs.Next()) {
    const boost::shared_ptr<DocumentIterator::Item> item = programs.GetItem();
    if (!item)
      continue;
    const std::string task_id = GetUUID(item->m_path);
    tavix::core::Repository& repository = *item->m_file->GetRepository();
    for (const boost::shared_ptr<tavix::apl::Part>& part : PartsOf(repository))
      if (part->IsChecked())
        TransmitBreak(true, task_id, repository.Find(part.get()));
    if (item->m_view)
      item->m_view->Render();
  }
  EventListener::Instance().UpdateMenu();
}

void MessageTransceiver::OnDebugEnd() {
  tavix::apl::DocumentManager::Instance()->SetDebugging(false);
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  setting->SetHighlightColor(setting->GetHighlightedPartColor1());
  ResetHighlight();
  EventListener::Instance().UpdateMenu();
}

void MessageTransceiver::OnStopStep(const std::string& text) {
  Data0 record;
  std::string step;
  TAVIX_GENERAL_CHECK(ParseUUIDStep0(text, record.m_parent, record.m_current, step));
  const std::string design_path = DesignPathOf(record.m_current);
  record.m_stepid = ParseStepId(step);
  if (AppendNew(m_breaks, record))
    HighlightStepImpl(design_path, record.m_stepid, false);
}

void MessageTransceiver::OnShowProgram(const std::string& text) {
  const std::string::size_type open = text.find('[');
  const std::string::size_type close = text.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open)
    return;
  const std::string task_id = text.substr(open + 1, close - open - 1);
  const std::string design_path = FindFileFromUUID(task_id);
  if (design_path.empty())
    return;
  ShowProgram(design_path);
}

void MessageTransceiver::OnEditorEndReq() {
  if (const boost::shared_ptr<hst::MainForm> main_form = EventListener::Instance().GetMainForm())
    main_form->Close();
}

void MessageTransceiver::OnMergeInputDiffReq() {
  EventListener::Instance().UpdateMenu();
}

void MessageTransceiver::OnModifiedReq() {
  SendMessageToDebugger(OnCheckModified() ? "ModifiedRes [True]" : "ModifiedRes [False]");
  EventListener::Instance().UpdateMenu();
}

void MessageTransceiver::OnErrorStep(const std::string& text) {
  Data1 record;
  std::string step;
  TAVIX_GENERAL_CHECK(ParseUUIDStep1(text, record.m_current, step));
  const std::string design_path = DesignPathOf(record.m_current);
  record.m_stepid = ParseStepId(step);
  if (!AppendNew(m_compile_errors, record))
    return;
  HighlightStepImpl(design_path, record.m_stepid, true);
  ShowProgram(design_path);
}

void MessageTransceiver::TransmitBreak(bool checked, const std::string& task_id, int step_id) {
  SendMessageToDebugger((checked ? "B" : "C") + Field(task_id) + Field(tavix::os::FormatInteger(step_id)));
}

void MessageTransceiver::TransmitJump(const std::string& parent_id, const std::string& task_id,
                                      int current_step, int target_step) {
  SendMessageToDebugger("Jump" + Field(parent_id) + Field(task_id) +
                        Field(tavix::os::FormatInteger(current_step)) +
                        Field(tavix::os::FormatInteger(target_step)));
}

std::vector<MessageTransceiver::Data0> MessageTransceiver::FindBreaks(const std::string& task_id) const {
  return RecordsOf(m_breaks, task_id);
}

std::vector<MessageTransceiver::Data1> MessageTransceiver::FindCompileErrors(
    const std::string& task_id) const {
  return RecordsOf(m_compile_errors, task_id);
}

void MessageTransceiver::ResetHighlight() {
  std::vector<tavix::apl::WinView*> views;
  tavix::apl::DocumentManager::Instance()->GetWinViews(views);
  for (tavix::apl::WinView* view : views) {
    for (const boost::shared_ptr<tavix::apl::Part>& part : PartsOf(*view->GetDocument()->GetRepository()))
      part->SetHighlighted(false);
    view->Render();
  }
  m_breaks.clear();
  m_compile_errors.clear();
}

void MessageTransceiver::MoveToPart(tavix::apl::WinView* view, tavix::apl::Part* part) {
  const tavix::base::Point2<int> centre = view->GetSketchPlane()->ToScreen(part->GetCenter());
  const tavix::base::Size2<int> viewport = view->GetCore()->GetViewportSize();
  view->GetCore()->Pan(tavix::base::Vector2<int>(centre.x - viewport.x / 2, centre.y - viewport.y / 2));
  if (ViewScroller* scroller = EventListener::Instance().GetViewScroller())
    scroller->UpdateScrollbar(view);
}

void MessageTransceiver::HighlightStepImpl(const std::string& design_path, int step_id, bool move) {
  const boost::shared_ptr<hst::TaskForm> form = TaskFormOf(design_path);
  if (!form)
    return;
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(form);
  const boost::shared_ptr<tavix::apl::Part> part =
      boost::dynamic_pointer_cast<tavix::apl::Part>(view->GetDocument()->GetRepository()->Get(step_id));
  if (!part)
    return;
  part->SetHighlighted(true);
  if (move)
    MoveToPart(view, part.get());
  view->Render();
}

void MessageTransceiver::DeleteAllBreakpoints() {
  DocumentIterator programs;
  for (programs.First(); !programs.IsDone(); programs.Next()) {
    const boost::shared_ptr<DocumentIterator::Item> item = programs.GetItem();
    if (!item)
      continue;
    tavix::core::Repository& repository = *item->m_file->GetRepository();
    std::vector<int> cleared;
    for (const boost::shared_ptr<tavix::apl::Part>& part : PartsOf(repository)) {
      if (!part->IsChecked())
        continue;
      part->SetChecked(false);
      cleared.push_back(repository.Find(part.get()));
    }
    // The shown document and the debugger hear of the clearing only once the files hold it.
    TAVIX_GENERAL_CHECK(item->m_file->Save());
    item->m_file->Unlock();
    if (item->m_view) {
      for (const boost::shared_ptr<tavix::apl::Part>& part :
           PartsOf(*item->m_view->GetDocument()->GetRepository()))
        part->SetChecked(false);
      item->m_view->Render();
    }
    const std::string task_id = GetUUID(item->m_path);
    for (int step_id : cleared)
      TransmitBreak(false, task_id, step_id);
  }
}

void MessageTransceiver::OnMouseMove(tavix::apl::WinView* view,
                                     const tavix::apl::WinView::MouseEventArg& arg) {
  if (!tavix::apl::DocumentManager::Instance()->IsDebugging() || !view)
    return;
  const boost::shared_ptr<tavix::apl::Part> part = PickSpecified<tavix::apl::Part>(view, arg.m_point);
  m_current = part;
  if (!m_toolTip)
    m_toolTip = hst::ToolTip::New();
  std::string text;
  if (part) {
    const std::string task_id = GetUUID(view->GetDocument()->GetPathName());
    const int step_id = view->GetDocument()->GetRepository()->Find(part.get());
    for (const Data0& record : m_breaks)
      if (record.m_parent != record.m_current && record.m_current == task_id && record.m_stepid == step_id)
        text += GetTaskName(record.m_parent) + "\r\n";
  }
  const boost::shared_ptr<hst::TaskForm> form = GetTaskForm(view);
  if (text.empty() || !form) {
    HideToolTip();
    return;
  }
  const tavix::base::Box2<int> mark = part->GetBreakmarkBox();
  const tavix::base::Point2<int> pixel =
      view->GetSketchPlane()->ToScreen(tavix::base::Point2<int>(mark.upper().x, mark.lower().y));
  const hst::Point point(pixel.x, pixel.y);
  if (text == m_prev.m_msg && point == m_prev.m_pos)
    return;
  m_toolTip->Show(tavix::os::SystemToUtf8(text), form->panel1, point);
  m_prev.m_msg = text;
  m_prev.m_pos = point;
}

void MessageTransceiver::HideToolTip() {
  if (m_toolTip)
    m_toolTip->Dispose();
  m_toolTip.reset();
  m_prev = PrevToolTip();
}

void MessageTransceiver::Dispose() {
  HideToolTip();
  m_current.reset();
  m_breaks.clear();
  m_compile_errors.clear();
}

}  // namespace gui

#include "gui/MessageTransceiver.h"

#include <cerrno>

#include "gui/EventListener.h"
#include "hst/MainForm.h"
#include "hst/TaskForm.h"
#include "tavix/apl/Document.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/File.h"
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

std::string FindFileFromUUID(const std::string& /*task_id*/) {
  return std::string();
}

std::string GetTaskName(const std::string& /*task_id*/) {
  return std::string();
}

bool ParseUUIDStep0(const std::string& /*text*/, std::string& /*parent_id*/, std::string& /*task_id*/,
                    std::string& /*step*/) {
  return false;
}

bool ParseUUIDStep1(const std::string& /*text*/, std::string& /*task_id*/, std::string& /*step*/) {
  return false;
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
    form->SetWindowState(hst::FormWindowState::Normal);
    form->Activate();
    form->BringToFront();
    return;
  }
}

void MessageTransceiver::Recieve(hst::Message& /*message*/) {}

void MessageTransceiver::TransmitBreak(bool /*checked*/, const std::string& /*task_id*/, int /*step_id*/) {}

void MessageTransceiver::TransmitJump(const std::string& /*parent_id*/, const std::string& /*task_id*/,
                                      int /*current_step*/, int /*target_step*/) {}

std::vector<MessageTransceiver::Data0> MessageTransceiver::FindBreaks(const std::string& /*task_id*/) const {
  return std::vector<Data0>();
}

std::vector<MessageTransceiver::Data1> MessageTransceiver::FindCompileErrors(
    const std::string& /*task_id*/) const {
  return std::vector<Data1>();
}

void MessageTransceiver::ResetHighlight() {}

void MessageTransceiver::MoveToPart(tavix::apl::WinView* /*view*/, tavix::apl::Part* /*part*/) {}

void MessageTransceiver::DeleteAllBreakpoints() {}

void MessageTransceiver::OnMouseMove(tavix::apl::WinView* /*view*/,
                                     const tavix::apl::WinView::MouseEventArg& /*arg*/) {}

void MessageTransceiver::Dispose() {
  m_breaks.clear();
  m_compile_errors.clear();
}

}  // namespace gui

#include "gui/pld/ParamTask.h"

#include <vector>

#include <boost/weak_ptr.hpp>

#include "gui/FrontEndHelpers.h"
#include "gui/gui_private_api.h"
#include "hst/ProgramForms.h"
#include "ldr/Api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/Text.h"

namespace gui {
namespace pld {

namespace {

using tavix::apl::TaskInfo;

const char* TypeKey(int type) {
  switch (type) {
    case TaskInfo::TT_NORMAL:
      return "IDS_TS_NORMAL";
    case TaskInfo::TT_EMERGENCY_STOP:
      return "IDS_TS_EMERGENCY_STOP";
    case TaskInfo::TT_SUBROUTINE:
      return "IDS_TS_SUBROUTINE";
    default:
      return nullptr;
  }
}

// The combo index of a stored 0/1 value; -1 for any other.
int ComboIndex(int value, int index0, int index1) {
  return value == 0 ? index0 : value == 1 ? index1 : -1;
}

// The stored 0/1 value of a combo index; any other index keeps the value.
int FromCombo(int index, int index0, int index1, int value) {
  return index == index0 ? 0 : index == index1 ? 1 : value;
}

// Programs are shorter than 248 characters and their design paths than 260.
constexpr std::size_t kNameLimit = 248;
constexpr std::size_t kPathLimit = 260;

std::size_t Characters(const std::string& text) {
  try {
    return tavix::os::Utf8ToUtf32(text).size();
  } catch (...) {
    return std::string::npos;
  }
}

}  // namespace

boost::shared_ptr<ParamTask> ParamTask::New(const boost::shared_ptr<hst::ParameterForm>& form) {
  return boost::shared_ptr<ParamTask>(new ParamTask(form));
}

ParamTask::ParamTask(const boost::shared_ptr<hst::ParameterForm>& form)
    : ParamBase(form), m_win_view(GetActiveView()) {}

tavix::apl::Document* ParamTask::GetDocument() const {
  if (IsDisposed() || !m_win_view)
    return nullptr;
  // The view may have closed since: only a registered view is asked.
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  std::vector<tavix::apl::WinView*> views;
  manager->GetWinViews(views);
  for (tavix::apl::WinView* view : views)
    if (view == m_win_view)
      return manager->GetDocument(view);
  return nullptr;
}

std::string ParamTask::ProgramName(const tavix::apl::Document& document) {
  return ldr::Api::SplitFileName(tavix::os::SystemToUtf8(document.GetPathName()));
}

void ParamTask::Attach() {
  if (m_text_changed || !m_parameter_form)
    return;
  hst::TextBox& box = *m_parameter_form->task_control->textBox_task_name;
  // The handlers hold the editor weakly: a raise that is running when it is disposed still calls them.
  const boost::weak_ptr<hst::Component> weak = weak_from_this();
  m_text_changed = box.TextChanged.Add([weak](hst::Component&, hst::EventArgs&) {
    const boost::shared_ptr<hst::Component> editor = weak.lock();
    if (editor && !editor->IsDisposed())
      static_cast<ParamTask&>(*editor).CheckValidity();
  });
  m_key_press = box.KeyPress.Add([weak](hst::Component& sender, hst::KeyPressEventArgs& e) {
    const boost::shared_ptr<hst::Component> editor = weak.lock();
    if (editor && !editor->IsDisposed())
      FileNameKeyPressProc(sender, e);
  });
}

void ParamTask::Detach() {
  if (!m_text_changed || !m_parameter_form)
    return;
  hst::TextBox& box = *m_parameter_form->task_control->textBox_task_name;
  box.TextChanged.Remove(m_text_changed);
  box.KeyPress.Remove(m_key_press);
  m_text_changed = m_key_press = 0;
}

void ParamTask::DisposeCore() {
  Detach();
  m_win_view = nullptr;
  ParamBase::DisposeCore();
}

void ParamTask::UpdateControl() {
  if (IsDisposed() || !m_parameter_form)
    return;
  ParamBase::UpdateControl();
  tavix::apl::Document* document = GetDocument();
  if (!document)
    return;
  hst::ParameterTaskControl& task = *m_parameter_form->task_control;
  const TaskInfo info = document->GetTaskInfo();
  if (const char* key = TypeKey(info.m_ttype))
    task.label_TaskType->SetText(LoadString2(key));
  const int startup =
      ComboIndex(info.m_sstate, hst::TaskConfigForm::COMBOSU_STOP, hst::TaskConfigForm::COMBOSU_START);
  task.comboBoxStartup->SetSelectedIndex(startup);
  task.comboBoxStartup->SetEnabled(startup >= 0);
  const int emergency =
      ComboIndex(info.m_estate, hst::TaskConfigForm::COMBOEY_STOP, hst::TaskConfigForm::COMBOEY_CONTINUE);
  task.comboBoxEmergency->SetSelectedIndex(emergency);
  task.comboBoxEmergency->SetEnabled(emergency >= 0);
  const std::string name = ProgramName(*document);
  Attach();
  task.textBox_task_name->SetText(name);
  m_parameter_form->SetText(name + " " + LoadString2("IDS_PARAMETER"));
  task.Show();
  CheckValidity();
}

bool ParamTask::IsValid(const std::string& name) const {
  const std::size_t characters = Characters(name);
  if (name.empty() || characters == std::string::npos || characters >= kNameLimit)
    return false;
  std::string path;
  try {
    path = GeneratePathName(ConvertString(name));
  } catch (...) {
    // A name that the system code page cannot hold names no file.
    return false;
  }
  const std::size_t path_characters = Characters(tavix::os::SystemToUtf8(path));
  if (path_characters == std::string::npos || path_characters >= kPathLimit)
    return false;
  if (tavix::base::FileExists(path.c_str())) {
    const tavix::apl::Document* document = GetDocument();
    return document && name == ProgramName(*document);
  }
  return IsValidFileName(name);
}

void ParamTask::CheckValidity() {
  if (IsDisposed() || !m_parameter_form)
    return;
  const bool enabled = IsValid(m_parameter_form->task_control->textBox_task_name->Text()) &&
                       !tavix::apl::DocumentManager::Instance()->IsDebugging();
  m_parameter_form->button1->SetEnabled(enabled);
  m_parameter_form->button3->SetEnabled(enabled);
}

bool ParamTask::UpdateValue() {
  if (IsDisposed() || !m_parameter_form || !m_parameter_form->task_control)
    return false;
  const boost::shared_ptr<hst::ParameterTaskControl> task_ctrl = m_parameter_form->task_control;
  TAVIX_GENERAL_CHECK(task_ctrl->Visible());
  tavix::apl::Document* document = GetDocument();
  if (!document)
    return false;
  const TaskInfo before = document->GetTaskInfo();
  TaskInfo info = before;
  info.m_sstate = static_cast<TaskInfo::Startup>(
      FromCombo(task_ctrl->comboBoxStartup->SelectedIndex(), hst::TaskConfigForm::COMBOSU_STOP,
                hst::TaskConfigForm::COMBOSU_START, info.m_sstate));
  info.m_estate = static_cast<TaskInfo::EmergencyStop>(
      FromCombo(task_ctrl->comboBoxEmergency->SelectedIndex(), hst::TaskConfigForm::COMBOEY_STOP,
                hst::TaskConfigForm::COMBOEY_CONTINUE, info.m_estate));
  bool changed = false;
  if (info != before) {
    ModifyParameter(document, info);
    changed = true;
  }
  const std::string name = task_ctrl->textBox_task_name->Text();
  // The name becomes a path: only a name the panel would accept is applied.
  if (name != ProgramName(*document) && IsValid(name)) {
    ModifyTaskName(document, ConvertString(name));
    if (!IsDisposed() && m_parameter_form)
      m_parameter_form->SetText(name + " " + LoadString2("IDS_PARAMETER"));
    changed = true;
  }
  return changed;
}

bool ParamTask::IsEqual(const ParamBase* other) const {
  const ParamTask* task = dynamic_cast<const ParamTask*>(other);
  if (!task || task->IsDisposed() || IsDisposed() || task->m_win_view != m_win_view || !m_parameter_form)
    return false;
  const tavix::apl::Document* document = GetDocument();
  if (!document)
    return false;
  const hst::ParameterTaskControl& panel = *m_parameter_form->task_control;
  const TaskInfo info = document->GetTaskInfo();
  std::string name;
  try {
    name = tavix::os::SystemToUtf8(tavix::base::SplitFileName(document->GetPathName()));
  } catch (...) {
    return false;
  }
  const char* key = TypeKey(info.m_ttype);
  return panel.textBox_task_name->Text() == name &&
         panel.label_TaskType->Text() == (key ? LoadString2(key) : std::string()) &&
         panel.comboBoxStartup->SelectedIndex() == ComboIndex(info.m_sstate,
                                                              hst::TaskConfigForm::COMBOSU_STOP,
                                                              hst::TaskConfigForm::COMBOSU_START) &&
         panel.comboBoxEmergency->SelectedIndex() == ComboIndex(info.m_estate,
                                                                hst::TaskConfigForm::COMBOEY_STOP,
                                                                hst::TaskConfigForm::COMBOEY_CONTINUE);
}

}  // namespace pld
}  // namespace gui

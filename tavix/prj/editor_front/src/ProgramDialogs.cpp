#include "gui/ProgramDialogs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "gui/DocumentIterator.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "hst/Clipboard.h"
#include "hst/Exception.h"
#include "hst/ProgramForms.h"
#include "hst/Resources.h"
#include "hst/Responder.h"
#include "ldr/Api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Text.h"

namespace gui {

namespace apl = tavix::apl;

const char* const OpenTaskFormListener::DeleteConfirm = "選択中のプログラムを削除してもよろしいですか？";
const char* const OpenTaskFormListener::Confirm = "確認";
const char* const OpenTaskFormListener::_Copy = "-コピー";

namespace programdialogs__ {

// Characters that program names and design paths are measured in; an invalid text has too many.
std::size_t Characters(const std::string& text) {
  try {
    return tavix::os::Utf8ToUtf32(text).size();
  } catch (...) {
    return std::string::npos;
  }
}

constexpr std::size_t kNameLimit = 248;
constexpr std::size_t kPathLimit = 260;

// Something is at the path (a dangling link too).
bool IsThere(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The design path (system code page) of a program name (host text); empty for a name the system code
// page cannot hold, or one with a NUL byte, which no file name holds (its path would end before it).
std::string DesignPathOf(const std::string& name) {
  if (name.find('\0') != std::string::npos)
    return std::string();
  try {
    return GeneratePathName(ConvertString(name));
  } catch (...) {
    return std::string();
  }
}

// A name that a new program can take: valid, its design path short enough and not taken.
bool IsNewName(const std::string& name) {
  const std::string path = DesignPathOf(name);
  return !name.empty() && Characters(name) < kNameLimit && !path.empty() &&
         Characters(tavix::os::SystemToUtf8(path)) < kPathLimit && !IsThere(path) && IsValidFileName(name);
}

// A listed program whose files can be changed: its design file exists and is writable.
bool IsEditable(const std::string& name) {
  const std::string path = DesignPathOf(name);
  return !name.empty() && !path.empty() && IsThere(path) && ldr::Api::IsWritable(path);
}

std::string ProjectDirectory() {
  return apl::DocumentManager::Instance()->GetDirectory();
}

// The program names of the directory as host texts.
std::vector<std::string> ProgramNames(const std::string& directory) {
  std::vector<std::string> names;
  for (const ProgramFile& program : ListProgramFiles(directory, apl::Document::GetExtentionName()))
    names.push_back(tavix::os::SystemToUtf8(program.name));
  return names;
}

void AddMenuItem(hst::ContextMenuStrip& menu, const std::string& key, const boost::function<void()>& action) {
  const boost::shared_ptr<hst::ToolStripItem> item = menu.Items().Add(LoadString2(key));
  item->SetName(key);
  item->Click.Add([action](hst::Component&, hst::EventArgs&) { action(); });
}

// The directory with its last two path components removed; "/" when fewer remain.
std::string StripTwoComponents(std::string path) {
  for (int i = 0; i < 2; ++i) {
    while (path.size() > 1 && path.back() == '/')
      path.pop_back();
    const std::string::size_type slash = path.find_last_of('/');
    path = slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
  }
  return path;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

void ShowImportBox(const std::string& detail, const std::string& name, hst::MessageBoxIcon icon) {
  std::string text = LoadString2("IDS_ERR_IMPORT_TASK") + "\r\n" + LoadString2(detail);
  if (!name.empty())
    text += "\r\n" + name;
  hst::MessageBox::Show(text, std::string(), hst::MessageBoxButtons::OK, icon);
}

// The rename of the one selected program of the list through the rename form.
void RenameSelected(hst::ListBox& list, const boost::shared_ptr<hst::Form>& owner) {
  if (list.SelectedIndices().size() != 1)
    return;
  const int index = list.SelectedIndices().front();
  const std::string old = list.Items()[index];
  const std::string renamed = AskNewName(old, owner);
  if (renamed.empty())
    return;
  const std::string old_name = GeneratePathName(ConvertString(old));
  const std::string new_name = GeneratePathName(ConvertString(renamed));
  // clang-format off
  TAVIX_GENERAL_CHECK(RenameDocument( old_name, new_name, true ));
  // clang-format on
  list.RemoveItemAt(index);
  list.AddItem(renamed);
}

}  // namespace programdialogs__

namespace pd = programdialogs__;

Subscriptions::~Subscriptions() {
  for (auto it = m_removers.rbegin(); it != m_removers.rend(); ++it)
    (*it)();
}

void UpdateListBox(const std::string& directory, hst::ListBox& normal, hst::ListBox& subroutine,
                   hst::ListBox& emergency) {
  normal.ClearItems();
  subroutine.ClearItems();
  emergency.ClearItems();
  for (const ProgramFile& program : ListProgramFiles(directory, apl::Document::GetExtentionName())) {
    // A program that a task window holds open cannot be opened for writing.
    if (!ldr::Api::IsWritable(program.path))
      continue;
    apl::TaskInfo info;
    if (!apl::Document::GetTaskInfo(program.path, info))
      continue;
    const std::string name = tavix::os::SystemToUtf8(program.name);
    if (info.m_ttype == apl::TaskInfo::TT_NORMAL)
      normal.AddItem(name);
    else if (info.m_ttype == apl::TaskInfo::TT_SUBROUTINE)
      subroutine.AddItem(name);
    else if (info.m_ttype == apl::TaskInfo::TT_EMERGENCY_STOP)
      emergency.AddItem(name);
  }
}

std::string AskNewName(const std::string& old_name, const boost::shared_ptr<hst::Form>& owner) {
  const boost::shared_ptr<hst::RenameTaskForm> form = hst::RenameTaskForm::New(old_name);
  hst::DialogResult result = hst::DialogResult::Cancel;
  std::string name;
  {
    RenameTaskFormListener listener(form);
    result = form->ShowDialog(owner);
    name = form->textBox_new_name->Text();
  }
  form->Dispose();
  // An answer that skipped the OK button's rule gets nothing.
  if (result != hst::DialogResult::OK || name == old_name || !pd::IsNewName(name))
    return std::string();
  return name;
}

// ---------------------------------------------------------------------------------------------------
// The open dialog.

OpenTaskFormListener::OpenTaskFormListener(const boost::shared_ptr<hst::OpenTaskForm>& form) : m_open(form) {
  for (int index = 0; index < 3; ++index) {
    hst::ListBox& list = List(index);
    const auto changed = [this, index](hst::Component&, hst::EventArgs&) { OnProgramSelectChanged(index); };
    m_subscriptions.Add(list.SelectedIndexChanged, changed);
    m_subscriptions.Add(list.Enter, changed);
  }
  m_subscriptions.Add(m_open->button3->Click, [this](hst::Component&, hst::EventArgs&) { OnImport(); });
  UpdateLists();
  // The menus and the OK button as they are without a selection.
  for (int index = 0; index < 3; ++index)
    OnProgramSelectChanged(index);
}

hst::ListBox& OpenTaskFormListener::List(int index) const {
  return index == 0 ? *m_open->listBox1 : index == 1 ? *m_open->listBox2 : *m_open->listBox3;
}

void OpenTaskFormListener::UpdateLists() {
  UpdateListBox(pd::ProjectDirectory(), *m_open->listBox1, *m_open->listBox2, *m_open->listBox3);
}

void OpenTaskFormListener::OnProgramSelectChanged(int index) {
  if (m_open->ProgramSelectChangeF)
    return;
  hst::ListBox& list = List(index);
  hst::ContextMenuStrip& menu = *list.GetContextMenuStrip();
  menu.Items().Clear();
  const bool debugging = m_open->Debugging();
  bool any = false;
  for (int i = 0; i < 3; ++i)
    any = any || !List(i).SelectedIndices().empty();
  if (!any) {
    m_open->button1->SetEnabled(false);
  } else {
    if (!debugging && !list.SelectedIndices().empty()) {
      pd::AddMenuItem(menu, "IDS_DELETE", [this, index] { OnDelete(index); });
      if (list.SelectedIndices().size() == 1) {
        pd::AddMenuItem(menu, "IDS_RENAME", [this, index] { OnRename(index); });
        pd::AddMenuItem(menu, "IDS_COPY", [this, index] { OnCopy(index); });
      }
    }
    m_open->button1->SetEnabled(true);
  }
  if (!debugging)
    pd::AddMenuItem(menu, "IDS_PASTE", [this, index] { OnPaste(index); });
  m_open->Refresh();
}

void OpenTaskFormListener::OnDelete(int index) {
  GUI_GUARD_BEGIN
  if (m_open->Debugging())
    return;
  if (hst::MessageBox::Show(*m_open, DeleteConfirm, Confirm, hst::MessageBoxButtons::OKCancel,
                            hst::MessageBoxIcon::Question,
                            hst::MessageBoxDefaultButton::Button2) != hst::DialogResult::OK)
    return;
  RemoveSelected();
  UpdateLists();
  GUI_GUARD_END(0x202 + index);
}

void OpenTaskFormListener::RemoveSelected() {
  GUI_GUARD_BEGIN
  std::vector<std::string> list;
  for (int i = 0; i < 3; ++i) {
    const std::vector<int>& selected = List(i).SelectedIndices();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
      list.push_back(GeneratePathName(ConvertString(List(i).Items()[*it])));
  }
  // clang-format off
  TAVIX_GENERAL_CHECK(RemoveDocument2( list ));
  // clang-format on
  GUI_GUARD_END(0x201);
}

void OpenTaskFormListener::OnRename(int index) {
  GUI_GUARD_BEGIN
  if (m_open->Debugging())
    return;
  pd::RenameSelected(List(index), m_open);
  GUI_GUARD_END(0x205 + index);
}

void OpenTaskFormListener::OnCopy(int index) {
  GUI_GUARD_BEGIN
  if (m_open->Debugging() || List(index).SelectedIndices().size() != 1)
    return;
  hst::Clipboard::SetText(List(index).SelectedItems().front());
  GUI_GUARD_END(0x208);
}

std::string OpenTaskFormListener::CopyName(const std::string& text, const std::vector<std::string>& names) {
  if (text.empty() || std::find(names.begin(), names.end(), text) == names.end())
    return std::string();
  const std::string suffix = _Copy;
  std::string base = text;
  const std::string::size_type at = text.rfind(suffix);
  if (at != std::string::npos &&
      (at + suffix.size() == text.size() || pd::IsNumber(text.substr(at + suffix.size()))))
    base = text.substr(0, at);
  const auto taken = [&names](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) != names.end())
      return true;
    const std::string path = pd::DesignPathOf(name);
    return !path.empty() && pd::IsThere(path);
  };
  std::string name = base + suffix;
  for (unsigned long n = 2; taken(name); ++n)
    name = base + suffix + std::to_string(n);
  return name;
}

void OpenTaskFormListener::OnPaste(int index) {
  GUI_GUARD_BEGIN
  if (m_open->Debugging())
    return;
  const std::string new_name = CopyName(hst::Clipboard::GetText(), m_open->GetProgramNames());
  if (new_name.empty())
    return;
  const std::string source = GeneratePathName(ConvertString(hst::Clipboard::GetText()));
  const boost::shared_ptr<apl::Document> document = apl::Document::New();
  // A source gone since the listing is not created again.
  if (pd::IsThere(source) && document->Open(source, nullptr)) {
    apl::TaskInfo info = document->GetTaskInfo();
    if (index == 0) {
      info.m_ttype = apl::TaskInfo::TT_NORMAL;
      if (info.m_sstate == -1)
        info.m_sstate = apl::TaskInfo::SU_STOP;
      if (info.m_estate == -1)
        info.m_estate = apl::TaskInfo::EY_STOP;
    } else {
      info.m_ttype = index == 1 ? apl::TaskInfo::TT_SUBROUTINE : apl::TaskInfo::TT_EMERGENCY_STOP;
    }
    document->SetTaskInfo(info);
    const std::string path = GeneratePathName(ConvertString(new_name));
    // clang-format off
    TAVIX_GENERAL_CHECK(SaveTaskFormListener::IsValid( new_name, std::string() ) && !pd::IsThere( path ));
    TAVIX_GENERAL_CHECK(document->SaveAs( path ));
    // clang-format on
    document->Unlock();
  }
  UpdateLists();
  GUI_GUARD_END(0x209);
}

void OpenTaskFormListener::CopyTask(const std::string& source_folder, const std::string& name) {
  if (!IsValidFileName(name)) {
    pd::ShowImportBox("IDS_ERR_IMPORT_TASK_CANT_FILE_ACCESS", name, hst::MessageBoxIcon::Error);
    return;
  }
  const std::string system_name = ConvertString(name);
  const std::string target = GeneratePathName(system_name);
  const std::string target_output =
      target.substr(0, target.size() - apl::Document::GetExtentionName().size()) +
      apl::Document::GetOutputExtentionName();
  if (pd::IsThere(target) || pd::IsThere(target_output)) {
    pd::ShowImportBox("IDS_ERR_IMPORT_TASK_SAME_NAME", name, hst::MessageBoxIcon::Error);
    return;
  }
  const std::string source = source_folder + "/" + system_name + "." + apl::Document::GetExtentionName();
  if (!apl::Document::Copy(source, target))
    pd::ShowImportBox("IDS_ERR_IMPORT_TASK_CANT_FILE_ACCESS", name, hst::MessageBoxIcon::Error);
}

void OpenTaskFormListener::OnImport() {
  std::string project;
  const auto failed = [&project] {
    try {
      pd::ShowImportBox("IDS_NOT_FOUND_USER_PRG", std::string(), hst::MessageBoxIcon::Error);
      if (!project.empty())
        hst::OpenTaskForm::DeleteProject(project);
    } catch (...) {
    }
  };
  TAVIX_TRY {
    const boost::shared_ptr<hst::OpenFileDialog> dialog = hst::OpenFileDialog::New();
    dialog->Title = LoadString2("IDS_PLEASE_SELECT_PROJECT_FILE");
    dialog->DefaultExt = "qpwz";
    dialog->InitialDirectory = tavix::os::SystemToUtf8(pd::StripTwoComponents(pd::ProjectDirectory()));
    if (dialog->ShowDialog() != hst::DialogResult::OK)
      return;
    project = hst::OpenTaskForm::OpenProject(dialog->FileName);
    if (project.empty()) {
      pd::ShowImportBox("IDS_NOT_FOUND_USER_PRG", std::string(), hst::MessageBoxIcon::Information);
      return;
    }
    const std::string source_folder = ConvertString(project) + "/FlowChart";
    if (ListProgramFiles(source_folder, apl::Document::GetExtentionName()).empty()) {
      pd::ShowImportBox("IDS_NOT_FOUND_USER_PRG", std::string(), hst::MessageBoxIcon::Information);
      hst::OpenTaskForm::DeleteProject(project);
      return;
    }
    const boost::shared_ptr<hst::FormTaskList> list = hst::FormTaskList::New();
    UpdateListBox(source_folder, *list->listBox1, *list->listBox2, *list->listBox3);
    list->ExistTaskName = pd::ProgramNames(pd::ProjectDirectory());
    const hst::DialogResult result = list->ShowDialog(m_open);
    const std::vector<std::string> names = list->GetSelectedStrings();
    list->Dispose();
    if (result != hst::DialogResult::OK || names.empty()) {
      hst::OpenTaskForm::DeleteProject(project);
      return;
    }
    for (const std::string& name : names)
      CopyTask(source_folder, name);
    UpdateLists();
    hst::OpenTaskForm::DeleteProject(project);
  }
  TAVIX_CATCH_WITH(
      catch (hst::Exception& host_caught_) {
        guard__::LogHostException(host_caught_, __FILE__, __LINE__);
        failed();
      },
      failed())
}

// ---------------------------------------------------------------------------------------------------
// The save-as dialog.

SaveTaskFormListener::SaveTaskFormListener(const boost::shared_ptr<hst::SaveTaskForm>& form) : m_save(form) {
  m_save->listBox1->ClearItems();
  for (const std::string& name : pd::ProgramNames(pd::ProjectDirectory()))
    m_save->listBox1->AddItem(name);
  m_subscriptions.Add(m_save->Load, [this](hst::Component&, hst::EventArgs&) { m_save->textBox1->Select(); });
  m_subscriptions.Add(m_save->textBox1->TextChanged, [this](hst::Component&, hst::EventArgs&) {
    m_save->button1->SetEnabled(IsValid(m_save->textBox1->Text(), m_save->current_pathname));
  });
  m_subscriptions.Add(m_save->textBox1->KeyPress,
                      static_cast<void (*)(hst::Component&, hst::KeyPressEventArgs&)>(&FileNameKeyPressProc));
  m_subscriptions.Add(m_save->listBox1->SelectedIndexChanged,
                      [this](hst::Component&, hst::EventArgs&) { OnSelectChanged(); });
  m_subscriptions.Add(m_save->listBox1->DoubleClick,
                      [this](hst::Component&, hst::EventArgs&) { OnDoubleClick(); });
  m_subscriptions.Add(m_save->button1->Click, [this](hst::Component&, hst::EventArgs&) { OnOk(); });
  m_save->button1->SetEnabled(IsValid(m_save->textBox1->Text(), m_save->current_pathname));
}

bool SaveTaskFormListener::IsValid(const std::string& name, const std::string& current_pathname) {
  if (name.empty() || pd::Characters(name) >= pd::kNameLimit || !IsValidFileName(name))
    return false;
  const std::string path = pd::DesignPathOf(name);
  if (path.empty() || pd::Characters(tavix::os::SystemToUtf8(path)) >= pd::kPathLimit)
    return false;
  if (!pd::IsThere(path))
    return true;
  return ldr::Api::IsWritable(path) || tavix::os::SystemToUtf8(path) == current_pathname;
}

void SaveTaskFormListener::OnSelectChanged() {
  hst::ContextMenuStrip& menu = *m_save->listBox1->GetContextMenuStrip();
  menu.Items().Clear();
  const std::vector<std::string> selected = m_save->listBox1->SelectedItems();
  if (selected.empty())
    return;
  if (pd::IsEditable(selected.front())) {
    pd::AddMenuItem(menu, "IDS_DELETE", [this] { OnDelete(); });
    if (selected.size() == 1)
      pd::AddMenuItem(menu, "IDS_RENAME", [this] { OnRename(); });
  }
  m_save->textBox1->SetText(selected.front());
}

bool SaveTaskFormListener::ConfirmOverwrite() {
  const std::string path = pd::DesignPathOf(m_save->textBox1->Text());
  if (path.empty() || !pd::IsThere(path))
    return true;
  return hst::MessageBox::Show(*m_save, LoadString2("IDS_MSG_DOCUMENT_EXISTS_ON_SAVING"),
                               LoadString2("IDS_EDITOR_HOST"), hst::MessageBoxButtons::YesNo,
                               hst::MessageBoxIcon::Warning,
                               hst::MessageBoxDefaultButton::Button2) == hst::DialogResult::Yes;
}

void SaveTaskFormListener::OnDoubleClick() {
  const std::string name = m_save->textBox1->Text();
  // The name the OK button would refuse never closes the dialog either.
  if (!IsValid(name, m_save->current_pathname))
    return;
  const std::string path = pd::DesignPathOf(name);
  if (pd::IsThere(path) && !ldr::Api::IsWritable(path))
    return;
  if (!ConfirmOverwrite())
    return;
  m_save->SetDialogResult(hst::DialogResult::OK);
}

void SaveTaskFormListener::OnOk() {
  if (!ConfirmOverwrite())
    m_save->SetDialogResult(hst::DialogResult::None);
}

void SaveTaskFormListener::OnDelete() {
  GUI_GUARD_BEGIN
  hst::ListBox& list = *m_save->listBox1;
  while (!list.SelectedIndices().empty()) {
    const int index = list.SelectedIndices().front();
    if (!RemoveDocument(GeneratePathName(ConvertString(list.Items()[index]))))
      throw tavix::base::Exception(100,
                                   "TAVIX GENERAL ERROR           : [ RemoveDocument( GeneratePathName( "
                                   "ConvertString( (System::String^)item ) ) ) ]",
                                   __FILE__, __LINE__);
    list.RemoveItemAt(index);
  }
  GUI_GUARD_END(0x401);
}

void SaveTaskFormListener::OnRename() {
  GUI_GUARD_BEGIN
  pd::RenameSelected(*m_save->listBox1, m_save);
  GUI_GUARD_END(0x402);
}

// ---------------------------------------------------------------------------------------------------
// The rename dialog.

RenameTaskFormListener::RenameTaskFormListener(const boost::shared_ptr<hst::RenameTaskForm>& form)
    : m_form(form) {
  m_form->textBox_new_name->SetText(m_form->textBox_old_name->Text() + "_");
  m_subscriptions.Add(m_form->Load,
                      [this](hst::Component&, hst::EventArgs&) { m_form->textBox_new_name->Select(); });
  m_subscriptions.Add(m_form->textBox_new_name->TextChanged,
                      [this](hst::Component&, hst::EventArgs&) { Check(); });
  m_subscriptions.Add(m_form->textBox_new_name->KeyPress,
                      static_cast<void (*)(hst::Component&, hst::KeyPressEventArgs&)>(&FileNameKeyPressProc));
  Check();
}

void RenameTaskFormListener::Check() {
  const std::string name = m_form->textBox_new_name->Text();
  m_form->button1->SetEnabled(name != m_form->textBox_old_name->Text() && pd::IsNewName(name));
}

// ---------------------------------------------------------------------------------------------------
// The new-program dialog.

TaskConfigFormListener::TaskConfigFormListener(const boost::shared_ptr<hst::TaskConfigForm>& form)
    : m_taskconfig(form) {
  hst::TextBox& name = *m_taskconfig->textBox1;
  for (int i = 0; i < 20; ++i) {
    const std::string path = pd::DesignPathOf(name.Text());
    if (path.empty() || !pd::IsThere(path))
      break;
    name.SetText(name.Text() + "_");
  }
  const auto check = [this](hst::Component&, hst::EventArgs&) { Check(); };
  m_subscriptions.Add(m_taskconfig->comboBoxTaskType->SelectedIndexChanged, check);
  m_subscriptions.Add(m_taskconfig->comboBoxStartup->SelectedIndexChanged, check);
  m_subscriptions.Add(m_taskconfig->comboBoxEmergency->SelectedIndexChanged, check);
  m_subscriptions.Add(name.TextChanged, check);
  m_subscriptions.Add(name.KeyPress,
                      static_cast<void (*)(hst::Component&, hst::KeyPressEventArgs&)>(&FileNameKeyPressProc));
  Check();
}

void TaskConfigFormListener::Check() {
  hst::TaskConfigForm& form = *m_taskconfig;
  const bool normal = form.comboBoxTaskType->SelectedIndex() == hst::TaskConfigForm::COMBOTT_NORMAL;
  if (!normal) {
    form.comboBoxStartup->SetSelectedIndex(-1);
    form.comboBoxEmergency->SetSelectedIndex(-1);
  }
  form.comboBoxStartup->SetEnabled(normal);
  form.comboBoxEmergency->SetEnabled(normal);
  const bool startup = !form.comboBoxStartup->Enabled() || form.comboBoxStartup->SelectedIndex() >= 0;
  const bool emergency = !form.comboBoxEmergency->Enabled() || form.comboBoxEmergency->SelectedIndex() >= 0;
  form.button1->SetEnabled(pd::IsNewName(form.textBox1->Text()) &&
                           form.comboBoxTaskType->SelectedIndex() >= 0 && startup && emergency);
}

}  // namespace gui

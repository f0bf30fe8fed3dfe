#include "gui/FrontEndHelpers.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "gui/EventListener.h"
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "hst/Responder.h"
#include "hst/TaskForm.h"
#include "ldr/Api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/LogTracer.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Number.h"
#include "tavix/os/Text.h"

namespace gui {

std::string LoadStringA(const std::string& key) {
  return ConvertString(LoadString2(tavix::os::SystemToUtf8(key)));
}

std::string LoadString2(const std::string& key) {
  return hst::Resources::GetString(key);
}

std::string ConvertString(const std::string& text) {
  return tavix::os::Utf8ToSystem(text);
}

std::string ShownText(const std::string& text) {
  return tavix::os::SystemToUtf8Replacing(text);
}

std::string TextFromForm(const std::string& text, const std::string& stored) {
  return text == ShownText(stored) ? stored : ConvertString(text);
}

void MarshalString(const std::string& text, std::string& out) {
  out = ConvertString(text);
}

std::vector<std::string> ConvertStrings(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const std::string& text : texts)
    out.push_back(tavix::os::SystemToUtf8(text));
  return out;
}

boost::shared_ptr<hst::TaskForm> GetTaskForm(tavix::apl::WinView* view) {
  if (!view)
    return boost::shared_ptr<hst::TaskForm>();
  const boost::shared_ptr<hst::Control> control = hst::Control::FromHandle(view->GetHWnd());
  if (!control)
    return boost::shared_ptr<hst::TaskForm>();
  return boost::dynamic_pointer_cast<hst::TaskForm>(control->Parent());
}

tavix::apl::WinView* GetActiveView() {
  EventListener& listener = EventListener::Instance();
  const boost::shared_ptr<hst::MainForm> main_form = listener.GetMainForm();
  if (!main_form)
    return nullptr;
  return listener.GetWinView(boost::dynamic_pointer_cast<hst::TaskForm>(main_form->ActiveMdiChild()));
}

namespace {

// Characters that no program name holds: those that file names forbid, control characters and ".".
bool IsForbiddenInName(char32_t c) {
  if (c < 0x20 || c == 0x7F)
    return true;
  switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case '.':
      return true;
    default:
      return false;
  }
}

// Lengths of a program name (the design and output files, and a page image, fit 255 bytes).
constexpr std::size_t kMaxNameCharacters = 247;
constexpr std::size_t kMaxNameBytes = 247;
constexpr std::size_t kMaxDesignPathCharacters = 259;

}  // namespace

bool IsValidFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes)
    return false;
  std::u32string characters;
  std::string path;
  try {
    characters = tavix::os::Utf8ToUtf32(name);
    path = GeneratePathName2(name);
  } catch (...) {
    return false;
  }
  if (characters.size() > kMaxNameCharacters)
    return false;
  for (char32_t c : characters)
    if (IsForbiddenInName(c))
      return false;
  try {
    return tavix::os::Utf8ToUtf32(path).size() <= kMaxDesignPathCharacters;
  } catch (...) {
    return false;
  }
}

void FileNameKeyPressProc(hst::KeyPressEventArgs& e) {
  if (e.KeyChar == 8 || e.KeyChar == 22 || e.KeyChar == 3)
    return;
  if (IsForbiddenInName(e.KeyChar))
    e.Handled = true;
}

void FileNameKeyPressProc(hst::Component& /*sender*/, hst::KeyPressEventArgs& e) {
  FileNameKeyPressProc(e);
}

std::vector<ProgramFile> ListProgramFiles(const std::string& directory, const std::string& extension) {
  std::vector<ProgramFile> programs;
  std::vector<std::string> entries;
  const std::string suffix = "." + extension;
  if (tavix::os::ListDirectory(directory, "*" + suffix, entries) != 0)
    return programs;
  std::string base = directory;
  if (base.empty() || base.back() != '/')
    base += '/';
  std::vector<std::string> skipped;
  for (const std::string& entry : entries) {
    const std::string path = base + entry;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
      continue;
    std::string name;
    try {
      name = tavix::os::Utf8ToSystem(ldr::Api::SplitFileName(tavix::os::SystemToUtf8(entry)));
    } catch (...) {
      skipped.push_back(entry);
      continue;
    }
    if (name.empty())
      continue;
    if (entry.size() != name.size() + suffix.size()) {
      skipped.push_back(entry);
      continue;
    }
    programs.push_back(ProgramFile{name, path});
  }
  if (!skipped.empty()) {
    std::string line = "Files left out of the program list (a name holding \".\" or no program name): ";
    for (std::size_t i = 0; i < skipped.size(); ++i)
      line += (i ? ", " : "") + skipped[i];
    try {
      tavix::base::LogTracer::Instance()->Write(line.c_str());
    } catch (...) {
    }
  }
  return programs;
}

void HideChildren(hst::Control& panel) {
  for (const boost::shared_ptr<hst::Control>& child : panel.Controls())
    if (child->GetVisibleCore())  // also while the panel itself is hidden
      child->Hide();
}

std::string GenerateTaskTitle(const tavix::apl::TaskInfo& info, const std::string& name) {
  std::string text;
  switch (info.m_ttype) {
    case tavix::apl::TaskInfo::TT_NORMAL:
      text = LoadString2("IDS_TS_NORMAL");
      break;
    case tavix::apl::TaskInfo::TT_EMERGENCY_STOP:
      text = LoadString2("IDS_TS_EMERGENCY_STOP");
      break;
    case tavix::apl::TaskInfo::TT_SUBROUTINE:
      text = LoadString2("IDS_TS_SUBROUTINE");
      break;
    default:
      break;
  }
  return name + "[" + text + "]";
}

std::string GeneratePathName(const std::string& name) {
  std::string directory = tavix::apl::DocumentManager::Instance()->GetDirectory();
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  return directory + name + "." + tavix::apl::Document::GetExtentionName();
}

std::string GeneratePathName2(const std::string& name) {
  return tavix::os::SystemToUtf8(GeneratePathName(ConvertString(name)));
}

void ShowFatalErrorMessage() {
  hst::MessageBox::Show(LoadString2("IDS_MSG_FATAL_ERROR"), LoadString2("IDS_EDITOR_HOST"),
                        hst::MessageBoxButtons::OK, hst::MessageBoxIcon::Error);
}

void ShowFatalErrorMessage(int code) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03X", static_cast<unsigned int>(code));
  hst::MessageBox::Show(LoadString2("IDS_MSG_FATAL_ERROR") + "\nError 0x1" + digits,
                        LoadString2("IDS_EDITOR_HOST"), hst::MessageBoxButtons::OK,
                        hst::MessageBoxIcon::Error);
}

tavix::base::Size2<int> GetSize(const tavix::base::Box2<int>& box) {
  return tavix::base::Size2<int>(box.width(), box.height());
}

std::vector<std::string> getList(tavix::apl::InputType::Value type) {
  std::vector<tavix::apl::IniValue> values;
  tavix::apl::GetInputString(type, values);
  std::vector<std::string> list;
  list.reserve(values.size());
  for (const tavix::apl::IniValue& value : values)
    list.push_back(tavix::os::SystemToUtf8(value.GetValue()));
  return list;
}

bool ParseNumber(const std::string& text, double& value) {
  double parsed = 0;
  if (!tavix::os::ParseDouble(text, parsed) || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

hst::Color GetColor(const tavix::glps::Color& color) {
  return hst::Color::FromArgb(color.rgba.a(), color.rgba.r(), color.rgba.g(), color.rgba.b());
}

tavix::glps::Color GetColor(const hst::Color& color, unsigned char alpha) {
  return tavix::glps::Color(tavix::base::Color4<unsigned char>(static_cast<unsigned char>(color.R()),
                                                               static_cast<unsigned char>(color.G()),
                                                               static_cast<unsigned char>(color.B()), alpha));
}

}  // namespace gui

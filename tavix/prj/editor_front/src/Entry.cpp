// The front end's two exports, which the host-entry library looks up by name: start-up and shutdown.

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

#include "gui/DocumentIterator.h"
#include "gui/EventListener.h"
#include "gui/FrontEndCallbacks.h"
#include "gui/FrontEndHelpers.h"
#include "gui/GeneratePartInfo.h"
#include "gui/MergeInput.h"
#include "gui/MessageTransceiver.h"
#include "gui/ParameterListener.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "hst/Responder.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/Terminate.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/ModuleInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"
#include "tavix/os/Text.h"
#include "tavix/zere/Zere.h"

namespace gui {
namespace entry__ {

// What a start set up, for its undoing and for the one shutdown after it.
struct StartState {
  bool started = false;
  bool setting_loaded = false;
};

StartState& State() {
  static StartState s_state;
  return s_state;
}

void LogLine(const std::string& line) {
  try {
    tavix::base::LogTracer::Instance()->Write(line.c_str());
  } catch (...) {
  }
}

// The host program's directory with its trailing separator; false when it cannot be read.
bool HostDirectory(std::string& directory) {
  char drive[260] = {0};
  char dir[260] = {0};
  char fname[260] = {0};
  char ext[260] = {0};
  if (!tavix::base::GetModuleInfo(drive, dir, fname, ext))
    return false;
  directory = std::string(drive) + dir;
  return true;
}

void ShowCopyError(const char* key) {
  hst::MessageBox::Show(LoadString2(key), LoadString2("IDS_EDITOR_HOST"), hst::MessageBoxButtons::OK,
                        hst::MessageBoxIcon::Error);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '/')
    return directory + name;
  return directory + "/" + name;
}

// The language of the user's locale ("ja" for Japanese), from the environment as the C library reads it.
std::string UserLanguage() {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* variable : names) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      const std::string locale = value;
      return locale.substr(0, locale.find_first_of("_.@"));
    }
  }
  return std::string();
}

// On a Japanese system the process takes the user's locale; numbers of files and messages keep the
// classic form through the number helpers.
void ApplyUserLocale() {
  if (UserLanguage() != "ja")
    return;
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception& e) {
    LogLine(std::string("The user's Japanese locale could not be made: ") + e.what());
  }
}

void FillCallbacks() {
  FrontEndCallbacks& callbacks = FrontEndCallbacks::Instance();
  EventListener* listener = &EventListener::Instance();
  callbacks.update_menu = [listener]() { listener->UpdateMenu(); };
  callbacks.reset_parameter_target = [listener]() {
    if (ParameterListener* parameters = listener->GetParameterListener())
      parameters->ResetActiveTarget();
  };
  callbacks.rename_document = &RenameDocument;
  callbacks.show_context_menu = [listener](tavix::apl::WinView* view,
                                           const tavix::apl::WinView::MouseEventArg& arg) {
    listener->ShowContextMenu(view, arg);
  };
  callbacks.show_part_parameter = &ShowPartParam;
  callbacks.report_breakpoint = [listener](bool checked, const std::string& design_path, int part_id) {
    if (MessageTransceiver* transceiver = listener->GetTransceiver())
      transceiver->TransmitBreak(checked, GetUUID(design_path), part_id);
  };
  callbacks.tool_tip_move = [listener](tavix::apl::WinView* view,
                                       const tavix::apl::WinView::MouseEventArg& arg) {
    if (MessageTransceiver* transceiver = listener->GetTransceiver())
      transceiver->OnMouseMove(view, arg);
  };
  callbacks.save_task = [listener](const boost::shared_ptr<hst::TaskForm>& form) {
    return listener->SaveTask(form);
  };
}

void EmptyCallbacks() {
  FrontEndCallbacks::Instance() = FrontEndCallbacks();
}

// Undoes what a failed start registered with the host and the handler stack.
void UndoStart() {
  try {
    EventListener::Instance().Terminate();
  } catch (...) {
  }
  EmptyCallbacks();
}

// Runs one shutdown step; a failure is logged and the next step runs.
template <class Step>
void RunStep(Step step) {
  TAVIX_TRY {
    step();
  }
  TAVIX_CATCH_WITH(
      catch (hst::Exception& host_caught_) {
        tavix::base::detail::ExceptionProc(host_caught_.Message(), __FILE__, __LINE__);
      },
      ;)
}

bool Start(int handle, const std::string& proc_name, const std::string& debugger_name,
           const std::string& project_path) {
  SetDebuggerProcessName(debugger_name);

  tavix::base::InitTempDirectory();
  tavix::base::SetTempDirectory(tavix::base::GetTempDirectory());
  const std::string config_directory = tavix::base::GetTempDirectory();

  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  if (!project_path.empty() && tavix::os::IsDirectory(project_path)) {
    manager->SetDirectory(project_path);
  } else {
    manager->SetDirectory(config_directory);
    std::string host_directory;
    if (!HostDirectory(host_directory))
      return false;
    if (tavix::os::CopyOver(host_directory + "input.txt", JoinPath(config_directory, "input.txt")) != 0)
      ShowCopyError("IDS_MSG_INPUTFILECOPY_ERROR");
  }

  ApplyUserLocale();

  tavix::apl::SetGeneratePartInfoFunction(&GeneratePartInfo);
  tavix::apl::SetDefaultFontname(LoadStringA("IDS_DEFAULT_FONTNAME"));
  tavix::apl::SetConnectorTrueString(LoadStringA("IDS_CONNECTOR_TRUE"));
  tavix::apl::SetConnectorFalseString(LoadStringA("IDS_CONNECTOR_FALSE"));
  tavix::apl::SetInputMergeFunction(&MergeInput);
  tavix::glps::SetLimitScaleForTextRendering(0.7);
  FillCallbacks();

  const std::string config_path = JoinPath(config_directory, "config.xml");
  if (!tavix::base::FileExists(config_path.c_str())) {
    std::string host_directory;
    if (!HostDirectory(host_directory))
      return false;
    const int rc = tavix::os::CopyIfNotExists(host_directory + "config.xml", config_path);
    if (rc != 0 && rc != EEXIST) {
      ShowCopyError("IDS_MSG_SETTINGFILECOPY_ERROR");
      return false;
    }
  }
  tavix::apl::Setting::Instance()->Load(config_path);
  State().setting_loaded = true;

  const boost::shared_ptr<hst::Control> control = hst::Control::FromHandle(handle);
  if (!control)
    return false;
  const boost::shared_ptr<hst::MainForm> main_form = boost::dynamic_pointer_cast<hst::MainForm>(control);
  TAVIX_GENERAL_CHECK(main_form);
  if (main_form->toolStripButton_selection_mode)
    main_form->toolStripButton_selection_mode->SetChecked(true);
  if (main_form->toolStripButton_snap_lines)
    main_form->toolStripButton_snap_lines->SetChecked(true);

  EventListener::Instance().Initialize(main_form);
  EventListener::Instance().SetPartsListView();

  if (proc_name == "update_input_diff")
    main_form->Close();
  return true;
}

}  // namespace entry__
}  // namespace gui

using namespace gui::entry__;

extern "C" bool Initialize(int handle, const char* proc_name_ptr, const char* debugger_process_name_ptr,
                           const char* project_path_ptr) {
  tavix::base::detail::InitializeExceptionProc();
  State().started = true;
  bool started = false;
  TAVIX_TRY {
    started = Start(handle, proc_name_ptr ? proc_name_ptr : "",
                    debugger_process_name_ptr ? debugger_process_name_ptr : "",
                    project_path_ptr ? project_path_ptr : "");
  }
  TAVIX_CATCH_WITH(
      catch (hst::Exception& host_caught_) {
        tavix::base::detail::ExceptionProc(host_caught_.Message(), __FILE__, __LINE__);
      },
      started = false)
  if (!started)
    UndoStart();
  return started;
}

extern "C" void Terminate() {
  StartState& state = State();
  if (!state.started)
    return;
  state.started = false;
  if (state.setting_loaded) {
    state.setting_loaded = false;
    RunStep([]() { tavix::apl::Setting::Instance()->Save(); });
  }
  RunStep([]() { gui::SendMessageToDebugger("EditorEnd"); });
  RunStep([]() { gui::EventListener::Instance().Terminate(); });
  RunStep([]() { EmptyCallbacks(); });
  RunStep([]() { tavix::apl::Terminate(); });
}

#include "Host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <boost/make_shared.hpp>

#include "ScriptResponder.h"
#include "hst/Exception.h"
#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/Resources.h"
#include "ldr/Api.h"
#include "ldr/EventManager.h"
#include "ldr/HostEventForwarder.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/File.h"
#include "tavix/os/Module.h"

namespace editor_host {

namespace {

// The largest script read.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
// Recent message boxes kept for the checks and the dump.
constexpr std::size_t kMaxBoxes = 64;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The lines of a text (LF or CR LF).
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  tavix::os::File file;
  if (const int code =
          tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file)) {
    error = "cannot read the script \"" + path + "\": " + std::strerror(code);
    return false;
  }
  if (const int code = file.ReadAll(text)) {
    error = "cannot read the script \"" + path + "\": " + std::strerror(code);
    return false;
  }
  if (text.size() > kMaxScriptBytes) {
    error = "the script \"" + path + "\" is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  return true;
}

bool ReadStandardInput(std::string& text, std::string& error) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n == 0)
      return true;
    if (n < 0) {
      if (errno == EINTR)
        continue;
      error = std::string("cannot read standard input: ") + std::strerror(errno);
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxScriptBytes) {
      error = "the script on standard input is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
      return false;
    }
  }
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  bool project = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--strict") {
      options.strict = true;
      continue;
    }
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    std::string* target = nullptr;
    if (arg == "--project")
      target = &options.project;
    else if (arg == "--host-dir")
      target = &options.host_dir;
    else if (arg == "--runtime-dir")
      target = &options.runtime_dir;
    else if (arg == "--title")
      target = &options.title;
    else if (arg == "--debugger")
      target = &options.debugger;
    else if (arg == "--mode")
      target = &options.mode;
    else if (arg == "--texts")
      target = &options.texts;
    else if (arg == "--script")
      target = &options.script;
    if (!target) {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    *target = argv[++i];
    if (target == &options.project)
      project = true;
  }
  if (!project && !options.help) {
    error = "--project is missing";
    return false;
  }
  if (options.title.empty() && !options.help) {
    error = "the title must not be empty";
    return false;
  }
  return true;
}

Host::Host(const Options& options, const std::string& program_dir)
    : m_options(options), m_program_dir(program_dir) {}

Host::~Host() {
  Stop();
}

int Host::Run() {
  std::vector<std::string> lines;
  const bool script = !m_options.script.empty();
  if (script) {
    std::string text, error;
    const bool ok = m_options.script == "-" ? ReadStandardInput(text, error)
                                            : ReadScriptFile(m_options.script, text, error);
    if (!ok) {
      Print("editor_host: " + error);
      return kExitScriptError;
    }
    lines = SplitLines(text);
    m_source = m_options.script == "-" ? "<stdin>" : m_options.script;
  }
  if (const int code = Start())
    return code;
  bool script_error = false;
  if (!MainClosed()) {
    if (script) {
      for (std::size_t i = 0; i < lines.size() && !script_error; ++i) {
        m_line = static_cast<int>(i) + 1;
        tavix::os::ServeCopyData(0);
        const Result r = ExecuteLine(lines[i]);
        script_error = r == Result::Error;
      }
    } else {
      RunPrompt();
    }
  }
  m_command = "(end)";
  Stop();
  if (script_error || m_errors > 0 || m_soft_errors > 0)
    return kExitScriptError;
  return m_check_failed ? kExitCheckFailed : kExitDone;
}

int Host::Start() {
  if (!m_options.host_dir.empty())
    tavix::os::SetHostDirectory(m_options.host_dir);
  if (!m_options.runtime_dir.empty()) {
    std::string error;
    if (tavix::os::SetCopyDataDirectory(m_options.runtime_dir, &error) != 0) {
      Print("editor_host: the runtime directory \"" + m_options.runtime_dir + "\" cannot be used: " + error);
      return kExitScriptError;
    }
  }
  try {
    if (m_options.texts == "keys") {
      hst::Resources::SetKeysMode(true);
    } else {
      hst::Resources::LoadTable(m_options.texts.empty() ? m_program_dir + "/strings_en.txt"
                                                        : m_options.texts);
    }
  } catch (const hst::Exception& e) {
    Print("editor_host: the text table cannot be loaded: " + e.Message());
    return kExitScriptError;
  }

  m_main = hst::MainForm::New();
  m_main->SetText(m_options.title);
  if (const int code = m_main->CopyDataStatus()) {
    Print("editor_host: the title \"" + m_options.title +
          "\" cannot be registered for copy-data: " + std::strerror(code));
    m_main->Dispose();
    m_main.reset();
    return kExitNotStarted;
  }
  m_main->Show();
  hst::SetHostEventHook(ldr::HostEventForwarder::New());
  hst::SetResponder(boost::make_shared<ScriptResponder>(*this));
  ldr::EventManager& hub = ldr::EventManager::Instance();
  m_hub_tokens.push_back(hub.OnCallbackEdit.Add([this] { ++m_edit_callbacks; }));
  m_hub_tokens.push_back(hub.OnCallbackResetEdit.Add([this] { ++m_reset_edit_callbacks; }));

  m_started = true;
  m_command = "(start)";
  if (!ldr::Api::Initialize(m_main->Handle(), m_options.mode, m_options.debugger, m_options.project)) {
    const std::string module = tavix::os::GetModuleFileName();
    Print("editor_host: the editor did not start; see " + DirectoryOf(module) +
          "/editor_host_config/error.log");
    Stop();
    return kExitNotStarted;
  }
  return kExitDone;
}

void Host::Stop() {
  if (!m_main)
    return;
  if (m_started) {
    if (!m_main->IsDisposed() && !m_main->IsClosing())
      hst::Input::Close(*m_main);
    ldr::Api::Terminate();
    m_started = false;
  }
  ldr::EventManager& hub = ldr::EventManager::Instance();
  hub.OnCallbackEdit.Remove(m_hub_tokens.size() > 0 ? m_hub_tokens[0] : 0);
  hub.OnCallbackResetEdit.Remove(m_hub_tokens.size() > 1 ? m_hub_tokens[1] : 0);
  m_hub_tokens.clear();
  if (m_debugger_on) {
    tavix::os::UnregisterCopyDataEndpoint(m_options.debugger);
    m_debugger_on = false;
  }
  hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
  hst::SetResponder(boost::shared_ptr<hst::Responder>());
  if (!m_main->IsDisposed())
    m_main->Dispose();
  m_main.reset();
  // Errors of the closing (unanswered questions) are counted like any others.
  for (const std::string& e : m_command_errors)
    SoftError(e);
  m_command_errors.clear();
}

void Host::RunPrompt() {
  m_prompt = true;
  m_source = "<stdin>";
  const bool tty = ::isatty(0) == 1;
  auto next_tick = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::string buffer;
  bool open = true;
  if (tty)
    std::fputs("editor_host> ", stdout), std::fflush(stdout);
  while (open && !MainClosed()) {
    std::vector<pollfd> fds;
    fds.push_back(pollfd{0, POLLIN, 0});
    for (int fd : tavix::os::GetCopyDataDescriptors())
      fds.push_back(pollfd{fd, POLLIN, 0});
    const auto now = std::chrono::steady_clock::now();
    const int wait = static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(next_tick - now).count()));
    ::poll(fds.data(), fds.size(), std::min(wait, 1000));
    tavix::os::ServeCopyData(0);
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char chunk[4096];
      const ssize_t n = ::read(0, chunk, sizeof chunk);
      if (n <= 0 && !(n < 0 && errno == EINTR)) {
        open = false;
      } else if (n > 0) {
        buffer.append(chunk, static_cast<std::size_t>(n));
      }
      for (std::size_t eol = buffer.find('\n'); eol != std::string::npos && !MainClosed();
           eol = buffer.find('\n')) {
        std::string line = buffer.substr(0, eol);
        buffer.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r')
          line.pop_back();
        ++m_line;
        ExecuteLine(line);
        if (tty && !MainClosed())
          std::fputs("editor_host> ", stdout), std::fflush(stdout);
      }
      if (buffer.size() > kMaxLineBytes) {
        ++m_line;
        Fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        buffer.clear();
      }
    }
    if (std::chrono::steady_clock::now() >= next_tick) {
      if (!MainClosed())
        hst::Input::Tick(*m_main->timer1);
      next_tick += std::chrono::seconds(1);
    }
  }
  if (!buffer.empty() && !MainClosed()) {
    ++m_line;
    ExecuteLine(buffer);
  }
}

Host::Result Host::ExecuteLine(const std::string& line) {
  std::vector<Word> words;
  std::string error;
  m_command.clear();
  if (!ParseScriptLine(line, words, error))
    return Fail(error);
  if (words.empty())
    return Result::Ok;
  if (!CheckCommand(words, error))
    return Fail(error);
  m_command = words[0].text;
  static const char* const s_after_close[] = {"expect-file", "expect-no-file", "expect-output", "echo"};
  if (MainClosed()) {
    bool allowed = false;
    for (const char* name : s_after_close)
      allowed = allowed || m_command == name;
    if (!allowed)
      return Fail("the main form has closed: only file checks may follow");
  }
  const auto handler = Handlers().find(m_command);
  if (handler == Handlers().end())
    return Fail("\"" + m_command + "\" is not available in this build");
  m_command_errors.clear();
  Result r = Result::Error;
  try {
    r = (this->*handler->second)(Args(words.begin() + 1, words.end()));
  } catch (const hst::Exception& e) {
    r = Fail(e.Message());
  } catch (const std::exception& e) {
    r = Fail(e.what());
  } catch (...) {
    r = Fail("unknown exception");
  }
  for (const std::string& e : m_command_errors) {
    Fail(e);
    r = Result::Error;
  }
  m_command_errors.clear();
  if (r == Result::CheckFailed)
    m_check_failed = true;
  return r;
}

bool Host::MainClosed() const {
  return !m_main || m_main->IsDisposed() || !m_main->Visible();
}

std::string Host::Where() const {
  return m_source + ":" + std::to_string(m_line);
}

Host::Result Host::Fail(const std::string& message) {
  ++m_errors;
  Print(Where() + ": " + message);
  return Result::Error;
}

Host::Result Host::CheckFail(const std::string& message) {
  Print(Where() + ": check failed: " + message);
  return Result::CheckFailed;
}

void Host::Print(const std::string& text) {
  std::fflush(stdout);
  std::fputs((text + "\n").c_str(), stderr);
  std::fflush(stderr);
}

bool Host::TakeAnswer(Answer& answer) {
  if (m_answers.empty())
    return false;
  answer = m_answers.front();
  m_answers.pop_front();
  return true;
}

bool Host::TakeDialogAction(const std::string& form_name, DialogAction& action) {
  for (auto it = m_dialog_actions.begin(); it != m_dialog_actions.end(); ++it) {
    if (it->form_name == form_name) {
      action = *it;
      m_dialog_actions.erase(it);
      return true;
    }
  }
  return false;
}

bool Host::TakeFileAnswer(std::string& file) {
  if (m_file_answers.empty())
    return false;
  file = m_file_answers.front();
  m_file_answers.pop_front();
  return true;
}

bool Host::TakeMenuAction(boost::function<bool(hst::ContextMenuStrip&, std::string&)>& action) {
  if (m_menu_actions.empty())
    return false;
  action = m_menu_actions.front();
  m_menu_actions.erase(m_menu_actions.begin());
  return true;
}

bool Host::TakeColorAnswer(hst::Color& color) {
  if (m_color_answers.empty())
    return false;
  color = m_color_answers.front();
  m_color_answers.pop_front();
  return true;
}

void Host::NoteBox(const hst::MessageBoxRequest& request) {
  ++m_box_count;
  m_boxes.push_back(request.Text);
  if (m_boxes.size() > kMaxBoxes)
    m_boxes.pop_front();
}

void Host::Unanswered(const std::string& what) {
  if (m_options.strict) {
    SoftError("unanswered " + what);
    return;
  }
  Print(Where() + ": " + m_command + ": unanswered " + what);
}

void Host::SoftError(const std::string& message) {
  Print(Where() + ": " + m_command + ": " + message);
  ++m_soft_errors;
}

void Host::CommandError(const std::string& message) {
  if (m_command == "(end)" || m_command == "(start)" || m_command.empty()) {
    SoftError(message);
    return;
  }
  m_command_errors.push_back(message);
}

boost::shared_ptr<hst::TaskForm> Host::ActiveTask() {
  if (MainClosed())
    return boost::shared_ptr<hst::TaskForm>();
  return boost::dynamic_pointer_cast<hst::TaskForm>(m_main->ActiveMdiChild());
}

std::vector<boost::shared_ptr<hst::TaskForm>> Host::Tasks() {
  std::vector<boost::shared_ptr<hst::TaskForm>> tasks;
  if (MainClosed())
    return tasks;
  for (const boost::shared_ptr<hst::Form>& f : m_main->MdiChildren()) {
    if (boost::shared_ptr<hst::TaskForm> t = boost::dynamic_pointer_cast<hst::TaskForm>(f))
      tasks.push_back(t);
  }
  return tasks;
}

boost::shared_ptr<hst::TaskForm> Host::FindTask(const std::string& name) {
  for (const boost::shared_ptr<hst::TaskForm>& t : Tasks()) {
    if (ProgramName(t->Text()) == name)
      return t;
  }
  return boost::shared_ptr<hst::TaskForm>();
}

Host::Result Host::NeedTask(const std::string& name, boost::shared_ptr<hst::TaskForm>& task) {
  task = FindTask(name);
  return task ? Result::Ok : Fail("no task window of \"" + name + "\"");
}

tavix::apl::WinView* Host::ViewOf(const hst::TaskForm& task) {
  std::vector<tavix::apl::WinView*> views;
  tavix::apl::DocumentManager::Instance()->GetWinViews(views);
  for (tavix::apl::WinView* view : views) {
    if (task.panel1 && view->GetHWnd() == task.panel1->Handle())
      return view;
  }
  return nullptr;
}

std::string Host::ProgramName(const std::string& title) {
  const std::size_t bracket = title.rfind('[');
  return bracket == std::string::npos ? title : title.substr(0, bracket);
}

}  // namespace editor_host

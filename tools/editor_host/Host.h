#pragma once

// The host program: the main form, the editor started through the host entry, and the script or prompt
// whose lines become a user's actions on the host's forms.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "hst/DataGridView.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/ProgramForms.h"
#include "hst/Responder.h"
#include "hst/TaskForm.h"
#include "script/ScriptLine.h"

namespace tavix {
namespace apl {
class Part;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace hst {
class FormReplace;
}  // namespace hst

namespace editor_host {

struct Options {
  std::string project;
  std::string host_dir;
  std::string runtime_dir;
  std::string title = "editor_host";
  std::string debugger;
  std::string mode;
  std::string texts;
  std::string script;
  bool strict = false;
  bool help = false;
};

// Reads the command line; false with a reason for a bad one.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

// Exit codes.
constexpr int kExitDone = 0;
constexpr int kExitCheckFailed = 1;
constexpr int kExitScriptError = 2;
constexpr int kExitNotStarted = 3;

class Host {
 public:
  // program_dir: the directory of the executable (the shipped text table is there).
  Host(const Options& options, const std::string& program_dir);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Starts the editor, runs the script or the prompt, stops the editor; the exit code.
  int Run();

  // What one command ended in: done, a failed check, or an error that ends a script.
  enum class Result { Ok, CheckFailed, Error };

  // The responder's side. A prepared answer for the next modal calls.
  enum class Answer { Yes, No, Ok, Cancel };
  // An action prepared by a command for the dialog of the form named form_name; it acts through the
  // form's controls and gives false with a reason when a control refuses.
  struct DialogAction {
    std::string form_name;
    boost::function<bool(hst::Form&, std::string&)> act;
    // The dialog is then cancelled (a form that only served its context menus or buttons).
    bool cancel = false;
  };
  bool TakeAnswer(Answer& answer);
  bool TakeDialogAction(const std::string& form_name, DialogAction& action);
  // The file name prepared for the next file dialog.
  bool TakeFileAnswer(std::string& file);
  bool TakeMenuAction(boost::function<bool(hst::ContextMenuStrip&, std::string&)>& action);
  // The colour prepared for the next colour dialog.
  bool TakeColorAnswer(hst::Color& color);
  void NoteBox(const hst::MessageBoxRequest& request);
  // A modal call that no answer was prepared for (an error under --strict).
  void Unanswered(const std::string& what);
  // An error that does not end the script (an exception that left an event, an unfit answer).
  void SoftError(const std::string& message);
  // An error of the running command that ends the script once the command returns.
  void CommandError(const std::string& message);
  bool Strict() const { return m_options.strict; }

 private:
  using Args = std::vector<Word>;
  using Handler = Result (Host::*)(const Args& args);
  // The commands this build runs; a command of the parser's table without a row here is not available.
  static const std::map<std::string, Handler>& Handlers();

  int Start();
  void Stop();
  void RunScript(const std::vector<std::string>& lines);
  void RunPrompt();
  // One line: parsed, checked and executed; the result (Ok for an empty line).
  Result ExecuteLine(const std::string& line);
  Result Execute(const Args& words);
  bool MainClosed() const;

  // Messages naming the script and line.
  std::string Where() const;
  Result Fail(const std::string& message);
  Result CheckFail(const std::string& message);
  void Print(const std::string& text);

  // Forms, views and parts.
  boost::shared_ptr<hst::TaskForm> ActiveTask();
  boost::shared_ptr<hst::TaskForm> FindTask(const std::string& name);
  // The task window of the program; an error when there is none.
  Result NeedTask(const std::string& name, boost::shared_ptr<hst::TaskForm>& task);
  std::vector<boost::shared_ptr<hst::TaskForm>> Tasks();
  static tavix::apl::WinView* ViewOf(const hst::TaskForm& task);
  static std::string ProgramName(const std::string& title);
  bool Part(tavix::apl::WinView* view, const Word& word, boost::shared_ptr<tavix::apl::Part>& part,
            std::string& error);
  static std::vector<int> PartIds(tavix::apl::WinView* view);
  static hst::Point ToPanel(tavix::apl::WinView* view, int x, int y);
  // The tool button (else the menu item) of a command word, clicked; false with the reason.
  bool ClickCommand(const std::string& word, bool menu_first, std::string& error);
  boost::shared_ptr<hst::ToolStripItem> CommandItem(const std::string& word, bool menu_first);
  Result Click(const std::string& word, bool menu_first);
  // Raises on the event hub; an exception that leaves the raise is reported and counted.
  void RaiseOnHub(const std::string& event, const boost::function<void()>& raise);
  Result ExpectItem(const Args& args, bool checked);
  // Runs a command whose dialog the action answers; an error when the dialog did not come.
  Result WithDialog(const DialogAction& action, const std::string& word, bool menu_first);
  // The same for a dialog that open brings (false with the reason when it could not act).
  Result WithDialog(const DialogAction& action, const boost::function<bool(std::string&)>& open);
  Result NeedActiveTask(boost::shared_ptr<hst::TaskForm>& task, tavix::apl::WinView*& view);
  bool Coordinates(const Args& args, std::size_t first, hst::Point& p, std::string& error);
  // The active task window and the position at args[first].
  Result NeedTaskPoint(const Args& args, std::size_t first, boost::shared_ptr<hst::TaskForm>& task,
                       hst::Point& p);
  Result Mouse(const Args& args, const std::string& kind);
  // A click, dblclick or rclick on the task window's panel at p.
  static bool PanelClick(hst::TaskForm& task, const std::string& kind, const hst::Point& p);
  // Where a right click opens the view's context menu for the selection as it is: the first selected
  // part's centre, or a spot of the panel where nothing lies; false when there is none.
  bool SelectionPoint(tavix::apl::WinView* view, const hst::TaskForm& task, hst::Point& p);
  // Sets the row of a grid whose first cell shows label, as a user would: a choice in a combo cell by its
  // text, a check cell by yes|no, a colour cell by its colour dialog, else the typed text.
  bool SetGridRow(hst::DataGridView& grid, const std::string& label, const std::string& value,
                  const std::string& form, std::string& error);

  // Commands.
  Result CmdNew(const Args& a);
  Result CmdOpen(const Args& a);
  Result CmdOpenAll(const Args& a);
  Result CmdActivate(const Args& a);
  Result CmdClose(const Args& a);
  Result CmdCloseAll(const Args& a);
  Result CmdSave(const Args& a);
  Result CmdSaveAs(const Args& a);
  Result CmdSaveAll(const Args& a);
  Result CmdRename(const Args& a);
  Result CmdDeleteProgram(const Args& a);
  Result CmdCopyProgram(const Args& a);
  Result CmdPasteProgram(const Args& a);
  Result CmdImport(const Args& a);
  // Runs act on the open form, which is cancelled afterwards.
  Result WithOpenForm(const boost::function<bool(hst::OpenTaskForm&, std::string&)>& act);
  // Runs open, which opens a context menu, and chooses the item of key in it; false with the reason
  // when no menu opened (what names what open clicked).
  bool ChooseInMenu(const std::string& key, const std::string& what, const boost::function<bool()>& open,
                    std::string& error);
  // A right click on the list that chooses the item of key in its context menu.
  bool ContextItem(hst::ListBox& list, const std::string& key, std::string& error);
  Result CmdQuit(const Args& a);
  Result CmdDrop(const Args& a);
  Result CmdClick(const Args& a);
  Result CmdDblClick(const Args& a);
  Result CmdRClick(const Args& a);
  Result CmdDrag(const Args& a);
  Result CmdMove(const Args& a);
  Result CmdWheel(const Args& a);
  Result CmdKey(const Args& a);
  Result CmdSelect(const Args& a);
  Result CmdConnect(const Args& a);
  Result CmdMode(const Args& a);
  Result CmdMenu(const Args& a);
  Result CmdTool(const Args& a);
  Result CmdZoom(const Args& a);
  Result CmdUndo(const Args& a);
  Result CmdRedo(const Args& a);
  Result CmdContext(const Args& a);
  Result CmdProperty(const Args& a);
  Result CmdReplace(const Args& a);
  // Types the rows into the open replace form, ticks the programs and runs the replace, confirmed.
  bool ReplaceThrough(hst::FormReplace& form, const std::vector<std::vector<std::string>>& rows,
                      const std::vector<std::string>& programs, std::string& error);
  Result CmdParam(const Args& a);
  Result CmdSet(const Args& a);
  Result CmdComment(const Args& a);
  Result CmdAxis(const Args& a);
  Result CmdApply(const Args& a);
  Result CmdOk(const Args& a);
  // The parameter form shown (standard, axis or calculation expression); null when none is.
  hst::ToolForm* ShownParameterForm();
  Result NeedParameterForm(hst::ToolForm*& form);
  Result CmdOptions(const Args& a);
  Result CmdAnswer(const Args& a);
  Result CmdTick(const Args& a);
  Result CmdPaint(const Args& a);
  Result CmdResize(const Args& a);
  Result CmdRaise(const Args& a);
  Result CmdDebugger(const Args& a);
  Result CmdDebuggerSend(const Args& a);
  Result CmdServe(const Args& a);
  Result CmdExpectTitle(const Args& a);
  Result CmdExpectModified(const Args& a);
  Result CmdExpectEnabled(const Args& a);
  Result CmdExpectChecked(const Args& a);
  Result CmdExpectParts(const Args& a);
  Result CmdExpectPart(const Args& a);
  Result CmdExpectFile(const Args& a);
  Result CmdExpectNoFile(const Args& a);
  Result CmdExpectOutput(const Args& a);
  Result CmdExpectBox(const Args& a);
  Result CmdExpectSent(const Args& a);
  Result CmdPicture(const Args& a);
  Result CmdDump(const Args& a);
  Result CmdEcho(const Args& a);

  std::string DumpJson();
  std::string ProjectPath(const std::string& path) const;

  Options m_options;
  std::string m_program_dir;
  boost::shared_ptr<hst::MainForm> m_main;
  bool m_started = false;
  std::vector<int> m_hub_tokens;
  int m_edit_callbacks = 0;
  int m_reset_edit_callbacks = 0;

  // Where the running line is, and its command.
  std::string m_source = "<stdin>";
  int m_line = 0;
  std::string m_command;
  bool m_prompt = false;
  // Errors of the running command, reported when it returns.
  std::vector<std::string> m_command_errors;
  int m_errors = 0;
  int m_soft_errors = 0;
  bool m_check_failed = false;

  std::deque<Answer> m_answers;
  std::vector<DialogAction> m_dialog_actions;
  std::vector<boost::function<bool(hst::ContextMenuStrip&, std::string&)>> m_menu_actions;
  std::deque<std::string> m_file_answers;
  std::deque<hst::Color> m_color_answers;
  std::deque<std::string> m_boxes;
  // Message boxes shown so far.
  long long m_box_count = 0;
  std::vector<std::string> m_sent;
  bool m_debugger_on = false;
  // The repository id of the part the last drop put; -1 when it put none.
  int m_last_part = -1;
};

}  // namespace editor_host

#pragma once

// The editor's end of the debugger link: the debugger's name, the sending of one text, the task id of a
// program, and the transceiver that the event listener owns. Texts are in the system code page.

#include <climits>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "hst/Message.h"
#include "hst/Types.h"
#include "tavix/apl/WinView.h"

namespace hst {
class ToolTip;
}

namespace tavix {
namespace apl {
class Part;
}
}  // namespace tavix

namespace gui {

// The debugger's name for the whole run; an empty name switches the link off.
void SetDebuggerProcessName(const std::string& name);
std::string GetDebuggerProcessName();

// One lookup of the debugger's endpoint: 0 present, ENOENT absent, ETIMEDOUT present but busy, another
// errno value for a name or directory that cannot be used. ENOENT without a debugger name.
int FindDebuggerProcessHWnd();

// Sends one text to the debugger and waits for it to be taken (serving this process's own endpoints
// meanwhile); nothing without a name or while the debugger is not present. The result is not examined.
void SendMessageToDebugger(const std::string& text);

// The task id of a program: the text behind the first "=" of the first line (without its CR) of the
// output file beside its design file; empty when the path names no design file, the output file cannot
// be read, or its first line has no "=".
std::string GetUUID(const std::string& design_path);

// The design path of the program of the project whose task id equals the given one; empty for an empty
// id or when none has it.
std::string FindFileFromUUID(const std::string& task_id);
// The name of the first program of the project with that task id; empty when none.
std::string GetTaskName(const std::string& task_id);
// The bracketed fields of a stop message (parent id, task id, step) and of an error message (task id,
// step): each the text between the next "[" and the "]" behind it; false when a bracket is missing.
bool ParseUUIDStep0(const std::string& text, std::string& parent_id, std::string& task_id, std::string& step);
bool ParseUUIDStep1(const std::string& text, std::string& task_id, std::string& step);

class MessageTransceiver {
 public:
  // A stop record of "StopStep".
  struct Data0 {
    std::string m_parent;
    std::string m_current;
    int m_stepid = 0;
    bool operator==(const Data0& o) const {
      return m_parent == o.m_parent && m_current == o.m_current && m_stepid == o.m_stepid;
    }
  };
  // A compile-error record of "ErrorStep".
  struct Data1 {
    std::string m_current;
    int m_stepid = 0;
    bool operator==(const Data1& o) const { return m_current == o.m_current && m_stepid == o.m_stepid; }
  };

  MessageTransceiver() = default;
  MessageTransceiver(const MessageTransceiver&) = delete;
  MessageTransceiver& operator=(const MessageTransceiver&) = delete;

  // True when any task window's document is modified.
  bool OnCheckModified();
  // The first modified task window in MDI order is restored, activated and brought to the front.
  void OnEditPrgTopMost();

  // The last tool tip shown: its text and point.
  struct PrevToolTip {
    std::string m_msg;
    hst::Point m_pos = hst::Point(INT_MAX, INT_MAX);
  };

  // Runs the handler of every keyword in a received text, in the table's order. A message without copy
  // data or with an odd byte count runs nothing. Throws what a handler throws.
  void Recieve(hst::Message& message);
  // "B" (set) or "C" (cleared) with the task id and the step.
  void TransmitBreak(bool checked, const std::string& task_id, int step_id);
  void TransmitJump(const std::string& parent_id, const std::string& task_id, int current_step,
                    int target_step);
  // Copies of the records of that task id, in the order received.
  std::vector<Data0> FindBreaks(const std::string& task_id) const;
  std::vector<Data1> FindCompileErrors(const std::string& task_id) const;
  // Switches every highlight of every open view off, renders the views and forgets every record.
  void ResetHighlight();
  // Pans the view so that the part's centre is in its middle, then updates the scroll bars.
  void MoveToPart(tavix::apl::WinView* view, tavix::apl::Part* part);
  // Highlights the step of the first task window showing the design path (moving to it when asked) and
  // renders; a window whose entity of that id is no part is left alone.
  void HighlightStepImpl(const std::string& design_path, int step_id, bool move);
  // Clears the breakpoints of every program, in the shown documents and in the stored files, telling the
  // debugger "C" for each stored one once its file is saved. Throws when a save fails.
  void DeleteAllBreakpoints();
  // While debugging: the names of the programs that called the part under the pointer, at its mark.
  void OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);

  // The tool tip (null until the first one is needed, and after it was taken away) and the last shown.
  boost::shared_ptr<hst::ToolTip> GetToolTip() const { return m_toolTip; }
  const PrevToolTip& GetPrevToolTip() const { return m_prev; }
  const std::vector<Data0>& GetBreaks() const { return m_breaks; }
  const std::vector<Data1>& GetCompileErrors() const { return m_compile_errors; }

  void Dispose();

 private:
  void OnDebugStart();
  void OnDebugEnd();
  void OnStopStep(const std::string& text);
  void OnShowProgram(const std::string& text);
  void OnEditorEndReq();
  void OnMergeInputDiffReq();
  void OnModifiedReq();
  void OnErrorStep(const std::string& text);
  void HideToolTip();

  std::vector<Data0> m_breaks;
  std::vector<Data1> m_compile_errors;
  boost::weak_ptr<tavix::apl::Part> m_current;
  boost::shared_ptr<hst::ToolTip> m_toolTip;
  PrevToolTip m_prev;
};

}  // namespace gui

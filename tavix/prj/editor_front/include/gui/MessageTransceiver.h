#pragma once

// The editor's end of the debugger link: the debugger's name, the sending of one text, the task id of a
// program, and the transceiver that the event listener owns. Texts are in the system code page.

#include <string>
#include <vector>

#include "hst/Message.h"
#include "tavix/apl/WinView.h"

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

// The design path of the program with that task id; empty when none.
std::string FindFileFromUUID(const std::string& task_id);
// The name of the first program with that task id; empty when none.
std::string GetTaskName(const std::string& task_id);
// The bracketed fields of a stop message (parent id, task id, step) and of an error message (task id,
// step); false when a bracket is missing.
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

  // The receiving side and the debugger's highlights.
  void Recieve(hst::Message& message);
  void TransmitBreak(bool checked, const std::string& task_id, int step_id);
  void TransmitJump(const std::string& parent_id, const std::string& task_id, int current_step,
                    int target_step);
  std::vector<Data0> FindBreaks(const std::string& task_id) const;
  std::vector<Data1> FindCompileErrors(const std::string& task_id) const;
  void ResetHighlight();
  void MoveToPart(tavix::apl::WinView* view, tavix::apl::Part* part);
  void DeleteAllBreakpoints();
  void OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);

  void Dispose();

 private:
  std::vector<Data0> m_breaks;
  std::vector<Data1> m_compile_errors;
};

}  // namespace gui

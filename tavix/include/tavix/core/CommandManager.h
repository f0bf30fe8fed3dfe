#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/base/Interface.h"
#include "tavix/core/Command.h"

namespace tavix {
namespace core {

// Sessions of commands and the undo history of committed sessions, newest first.
class CommandManager : public tavix::base::Interface {
 public:
  // 0 <= history_size.
  static boost::shared_ptr<CommandManager> New(int history_size);

  ~CommandManager() override;

  virtual void BeginSession() = 0;
  // Runs the command inside the open session; when it throws, the session is cancelled.
  virtual void Execute(boost::shared_ptr<Command> command) = 0;
  virtual int SessionSize() = 0;
  // Commits the open session as the newest history entry (also when it is empty).
  virtual void EndSession() = 0;
  // Undoes the open session and drops it; does nothing when no session is open.
  virtual void CancelSession() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual bool IsInSession() = 0;
  virtual bool CanUndo() = 0;
  virtual bool CanRedo() = 0;
  // Clears the history when any entry is no longer valid.
  virtual void Validate() = 0;
  virtual int GetHistorySize() = 0;
  // 0 <= history_size < 256.
  virtual void SetHistorySize(int history_size) = 0;
  // Drops the history and the open session without undoing anything.
  virtual void Clear() = 0;

 protected:
  CommandManager();
};

}  // namespace core
}  // namespace tavix

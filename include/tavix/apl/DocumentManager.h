#pragma once

#include <string>
#include <vector>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/core/Command.h"
#include "tavix/core/CommandManager.h"
#include "tavix/core/View.h"

namespace tavix {
namespace apl {

class Cloner;
class Document;
class Selector;
class WinView;

// The one registry of the programs shown in task views, with the undo history, the selection, the
// clipboard, the project directory and the debugging flag. Edit commands run in an always-open session
// of its command manager; each commit, undo or redo adjusts the modified count of the document whose
// command flag is set.
class DocumentManager : private boost::noncopyable {
 public:
  // The manager of the process, made on the first call; never null.
  static DocumentManager* Instance();

  virtual ~DocumentManager();

  // Keeps the document alive while it is shown.
  virtual void AddDocument(boost::shared_ptr<Document> document) = 0;
  // Drops the first reference to that document, if any.
  virtual void RemoveDocument(Document* document) = 0;
  // A view already registered keeps its first document. Views are kept in registration order.
  virtual void RegisterView(WinView* view, Document* document) = 0;
  // Forgets the view; clears (and renders) the selection when it belongs to that view.
  virtual void UnregisterView(WinView* view, Document* document) = 0;
  // The first view in registration order that shows the document; null when none.
  virtual WinView* GetWinView(Document* document) = 0;
  // Null for a view that is not registered.
  virtual Document* GetDocument(WinView* view) = 0;
  // Appends every registered view in registration order.
  virtual void GetWinViews(std::vector<WinView*>& views) = 0;
  virtual std::string GetDirectory() = 0;
  // Stores the directory absolute and lexically normalised (no "." or ".." part, no repeated or
  // trailing "/"), so that every path built from it has one form.
  virtual void SetDirectory(const std::string& directory) = 0;
  // The directory, "/", "input.txt".
  virtual std::string GetInputFilePath() = 0;
  // The directory, "/", "input_diff.txt"; whether it exists is not tested.
  virtual std::string GetInputDiffFilePath() = 0;
  virtual bool IsDebugging() = 0;
  virtual void SetDebugging(bool debugging) = 0;
  // The one selection; the manager keeps it.
  virtual Selector* GetSelector() = 0;
  // The clipboard; the manager keeps it.
  virtual Cloner* GetCloner() = 0;
  // Runs the command in the open session; when it throws, the session is cancelled, none is open and no
  // document stays flagged for the next commit.
  virtual void ExecuteCommand(boost::shared_ptr<tavix::core::Command> command) = 0;
  virtual int GetSessionCommandCount() = 0;
  // Makes the open session one history entry, counts it for the flagged document and opens the next.
  virtual void CommitCommand() = 0;
  // Undoes and drops the open session, then opens the next; counts are kept.
  virtual void CancelCommand() = 0;
  // Undo: CanUndo must hold.
  virtual void Undo() = 0;
  // Redo: CanRedo must hold.
  virtual void Redo() = 0;
  virtual bool CanUndo() = 0;
  virtual bool CanRedo() = 0;
  // Outside a history operation: drops a history that refers to something gone and makes sure a
  // session is open.
  virtual void ValidateHistory() = 0;
  // Drops the history and the open session without undoing anything and opens a new session; the
  // documents' modified counts stay.
  virtual void ClearHistory() = 0;
  virtual tavix::core::CommandManager* GetCommandManager() = 0;
  virtual boost::shared_ptr<tavix::core::Command> GetLastCommand() = 0;

  // Destroys the manager (and with it the documents it holds); the next Instance makes a new one.
  static void Destroy();

 protected:
  DocumentManager();
};

// The registered task view whose core view is view (the first in registration order); null when none.
WinView* FindWinView(const tavix::core::View* view);

}  // namespace apl
}  // namespace tavix

#pragma once

// The base of the edit commands: the document shown by the view in which the edit was made (held
// weakly, so that a command never keeps a program alive) and that view.

#include <boost/weak_ptr.hpp>

#include "tavix/core/Command.h"

namespace tavix {
namespace apl {
class Document;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {
namespace cmd {

class ViewCommand : public tavix::core::Command {
 public:
  // Code 100 "[ m_win_view ]" for a null view.
  explicit ViewCommand(tavix::apl::WinView* win_view);
  ~ViewCommand() override;

  // Flag the document: execute, undo, redo; undo and redo also bring the task window to the front.
  void Execute() override;
  void Undo() override;
  void Redo() override;
  // While the document lives and the view still shows it.
  bool IsValid() override;
  // Activates the task window of the view.
  void Activate();

 protected:
  // The document; null once it is gone.
  tavix::apl::Document* GetDocument() const;

  boost::weak_ptr<tavix::apl::Document> m_document;
  tavix::apl::WinView* m_win_view;

 private:
  void SetCommandFlag(int flag);
};

}  // namespace cmd
}  // namespace gui

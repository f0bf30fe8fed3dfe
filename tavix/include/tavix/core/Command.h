#pragma once

#include "tavix/base/Interface.h"

namespace tavix {
namespace core {

// An undoable action.
class Command : public tavix::base::Interface {
 public:
  Command();
  ~Command() override;

  virtual void Execute() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  // Whether the command can still be undone or redone.
  virtual bool IsValid();
};

}  // namespace core
}  // namespace tavix

#pragma once

// Test doubles of the document model: a task view that only counts its renders, a command that marks
// its document as the view commands do, and an entity that the selection can hold.

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/SelectableEntity.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Command.h"

namespace tavix {
namespace test {

// A task view that the manager and the selector can hold; counts its renders.
struct CountingView : public tavix::apl::WinView {
  void Render() override { ++m_renders; }
  int m_renders = 0;
};

// Sets its document's command flag on execute, undo and redo, as the front end's view commands do, and
// logs "x", "u" or "r" with its name. on_undo runs inside Undo.
struct FlagCommand : public tavix::core::Command {
  FlagCommand(tavix::apl::Document* document, std::string name, std::vector<std::string>* log)
      : m_document(document), m_name(std::move(name)), m_log(log) {}

  void Execute() override { Mark(tavix::apl::Document::CF_EXECUTE, "x"); }
  void Undo() override {
    Mark(tavix::apl::Document::CF_UNDO, "u");
    if (m_on_undo)
      m_on_undo();
  }
  void Redo() override { Mark(tavix::apl::Document::CF_REDO, "r"); }
  bool IsValid() override { return m_valid; }

  void Mark(tavix::apl::Document::CommandFlag flag, const std::string& what) {
    if (m_document)
      m_document->SetCommandFlag(flag);
    if (m_log)
      m_log->push_back(what + ":" + m_name);
  }

  tavix::apl::Document* m_document;
  std::string m_name;
  std::vector<std::string>* m_log;
  bool m_valid = true;
  std::function<void()> m_on_undo;
};

// An entity of the chart that the selection can hold; nothing to draw.
struct SelectableProbe : public tavix::apl::SelectableEntity {
  boost::weak_ptr<EScene> GetScene() override { return boost::weak_ptr<EScene>(); }
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override {
    return boost::weak_ptr<tavix::core::Attribute>();
  }
};

// Gives every test a new document manager and destroys it afterwards.
class ManagerScope {
 public:
  ManagerScope() { tavix::apl::DocumentManager::Destroy(); }
  ~ManagerScope() { tavix::apl::DocumentManager::Destroy(); }
  ManagerScope(const ManagerScope&) = delete;
  ManagerScope& operator=(const ManagerScope&) = delete;
};

}  // namespace test
}  // namespace tavix

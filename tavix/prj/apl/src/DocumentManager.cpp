#include "tavix/apl/DocumentManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "tavix/apl/Cloner.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/WinView.h"

namespace tavix {
namespace apl {

namespace {

const char* const kInputFileName = "input.txt";
const char* const kInputDiffFileName = "input_diff.txt";
const int kHistorySize = 16;

enum Operation { OP_NONE = -1, OP_UNDO = 0, OP_REDO = 1, OP_EXECUTE = 2, OP_COMMIT = 3, OP_CANCEL = 4 };

// Marks a history operation for its duration, exceptions included.
class OperationScope {
 public:
  OperationScope(int& operation, Operation value) : m_operation(operation) { m_operation = value; }
  ~OperationScope() { m_operation = OP_NONE; }
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;

 private:
  int& m_operation;
};

// Absolute and lexically normal, without a trailing "/" (except for the root itself).
std::string NormalisedDirectory(const std::string& directory) {
  if (directory.empty())
    return directory;
  std::filesystem::path path(directory);
  if (path.is_relative()) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error)
      path = current / path;
  }
  std::string normal = path.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  return normal;
}

std::string JoinPath(const std::string& directory, const char* name) {
  if (directory == "/")
    return directory + name;
  return directory + "/" + name;
}

class DocumentManagerImpl : public DocumentManager {
 public:
  DocumentManagerImpl() : m_debugging(false), m_operation(OP_NONE) {
    m_selector = Selector::New();
    m_cloner = Cloner::New();
    m_command_manager = tavix::core::CommandManager::New(kHistorySize);
    m_command_manager->BeginSession();
  }

  void AddDocument(boost::shared_ptr<Document> document) override { m_documents.push_back(document); }

  void RemoveDocument(Document* document) override {
    const auto it =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [&](const boost::shared_ptr<Document>& held) { return held.get() == document; });
    if (it != m_documents.end())
      m_documents.erase(it);
  }

  void RegisterView(WinView* view, Document* document) override {
    if (Find(view) == m_views.end())
      m_views.emplace_back(view, document);
  }

  void UnregisterView(WinView* view, Document*) override {
    const auto it = Find(view);
    if (it != m_views.end())
      m_views.erase(it);
    if (m_selector->GetView() == view)
      m_selector->Clear(true);
  }

  WinView* GetWinView(Document* document) override {
    for (const View& entry : m_views)
      if (entry.second == document)
        return entry.first;
    return nullptr;
  }

  Document* GetDocument(WinView* view) override {
    const auto it = Find(view);
    return it == m_views.end() ? nullptr : it->second;
  }

  void GetWinViews(std::vector<WinView*>& views) override {
    for (const View& entry : m_views)
      views.push_back(entry.first);
  }

  std::string GetDirectory() override { return m_directory; }
  void SetDirectory(const std::string& directory) override { m_directory = NormalisedDirectory(directory); }
  std::string GetInputFilePath() override { return JoinPath(m_directory, kInputFileName); }
  std::string GetInputDiffFilePath() override { return JoinPath(m_directory, kInputDiffFileName); }
  bool IsDebugging() override { return m_debugging; }
  void SetDebugging(bool debugging) override { m_debugging = debugging; }
  Selector* GetSelector() override { return m_selector.get(); }
  Cloner* GetCloner() override { return m_cloner.get(); }

  void ExecuteCommand(boost::shared_ptr<tavix::core::Command> command) override {
    OperationScope scope(m_operation, OP_EXECUTE);
    try {
      m_command_manager->Execute(command);
    } catch (...) {
      // The cancelled session counts for no document: the next commit must not find this one flagged.
      if (Document* target = CommandTarget())
        target->SetCommandFlag(Document::CF_NONE);
      throw;
    }
    m_last_command = command;
  }

  int GetSessionCommandCount() override { return m_command_manager->SessionSize(); }

  void CommitCommand() override {
    OperationScope scope(m_operation, OP_COMMIT);
    m_command_manager->EndSession();
    if (Document* target = CommandTarget()) {
      const int count = target->GetModifiedCount();
      target->SetModifiedCount(count < 0 ? 2 * m_command_manager->GetHistorySize() : count + 1);
      target->SetCommandFlag(Document::CF_NONE);
    }
    m_command_manager->BeginSession();
  }

  void CancelCommand() override {
    OperationScope scope(m_operation, OP_CANCEL);
    m_command_manager->CancelSession();
    if (Document* target = CommandTarget())
      target->SetCommandFlag(Document::CF_NONE);
    m_command_manager->BeginSession();
  }

  void Undo() override {
    OperationScope scope(m_operation, OP_UNDO);
    Step(-1, [this] { m_command_manager->Undo(); });
  }

  void Redo() override {
    OperationScope scope(m_operation, OP_REDO);
    Step(+1, [this] { m_command_manager->Redo(); });
  }

  bool CanUndo() override { return m_command_manager->CanUndo(); }
  bool CanRedo() override { return m_command_manager->CanRedo(); }

  void ValidateHistory() override {
    if (m_operation != OP_NONE)
      return;
    m_command_manager->Validate();
    if (!m_command_manager->IsInSession())
      m_command_manager->BeginSession();
  }

  void ClearHistory() override {
    m_command_manager->Clear();
    m_command_manager->BeginSession();
  }

  tavix::core::CommandManager* GetCommandManager() override { return m_command_manager.get(); }
  boost::shared_ptr<tavix::core::Command> GetLastCommand() override { return m_last_command; }

 private:
  typedef std::pair<WinView*, Document*> View;

  std::vector<View>::iterator Find(WinView* view) {
    return std::find_if(m_views.begin(), m_views.end(),
                        [&](const View& entry) { return entry.first == view; });
  }

  // The document of the first view, in registration order, whose command flag is set; null when none.
  Document* CommandTarget() {
    for (const View& entry : m_views)
      if (entry.second && entry.second->GetCommandFlag() != Document::CF_NONE)
        return entry.second;
    return nullptr;
  }

  // Undo or redo: drops the open session, steps through the history and counts the step.
  template <class Move>
  void Step(int delta, Move move) {
    if (m_command_manager->IsInSession())
      m_command_manager->CancelSession();
    move();
    if (Document* target = CommandTarget()) {
      target->SetModifiedCount(target->GetModifiedCount() + delta);
      target->SetCommandFlag(Document::CF_NONE);
    }
    m_command_manager->BeginSession();
    m_last_command.reset();
  }

  bool m_debugging;
  int m_operation;
  boost::shared_ptr<tavix::core::Command> m_last_command;
  boost::shared_ptr<tavix::core::CommandManager> m_command_manager;
  boost::shared_ptr<Selector> m_selector;
  boost::shared_ptr<Cloner> m_cloner;
  std::string m_directory;
  std::vector<View> m_views;
  // Released first, so that every document goes before the history and the selection.
  std::vector<boost::shared_ptr<Document> > m_documents;
};

DocumentManager* s_instance = nullptr;

}  // namespace

DocumentManager::DocumentManager() = default;

DocumentManager::~DocumentManager() = default;

DocumentManager* DocumentManager::Instance() {
  if (!s_instance)
    s_instance = new DocumentManagerImpl;
  return s_instance;
}

void DocumentManager::Destroy() {
  DocumentManager* const instance = s_instance;
  s_instance = nullptr;
  delete instance;
}

WinView* FindWinView(const tavix::core::View* view) {
  std::vector<WinView*> views;
  DocumentManager::Instance()->GetWinViews(views);
  for (WinView* candidate : views)
    if (candidate && candidate->GetCore() == view)
      return candidate;
  return nullptr;
}

}  // namespace apl
}  // namespace tavix

#include "tavix/core/CommandManager.h"

#include <list>
#include <vector>

#include <boost/make_shared.hpp>

#include "tavix/base/Exception.h"

namespace tavix {
namespace core {

namespace {

// The commands of one session, in the order they were executed.
class Session : public Command {
 public:
  void Execute() override {
    for (const boost::shared_ptr<Command>& command : m_commands)
      command->Execute();
  }

  void Undo() override {
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
      (*it)->Undo();
  }

  void Redo() override {
    for (const boost::shared_ptr<Command>& command : m_commands)
      command->Redo();
  }

  bool IsValid() override {
    for (const boost::shared_ptr<Command>& command : m_commands) {
      if (!command->IsValid())
        return false;
    }
    return true;
  }

  void Add(const boost::shared_ptr<Command>& command) { m_commands.push_back(command); }

  int Size() const { return static_cast<int>(m_commands.size()); }

 private:
  std::vector<boost::shared_ptr<Command> > m_commands;
};

// The history holds committed sessions, newest first. m_current is the entry the next Undo
// reverts; the entries before it have been undone and can be redone.
class CommandManagerImpl : public CommandManager {
 public:
  explicit CommandManagerImpl(int history_size)
      : m_history(), m_current(m_history.end()), m_history_size(history_size) {}

  ~CommandManagerImpl() override {
    m_session.reset();
    m_history.clear();
  }

  void BeginSession() override {
    TAVIX_PRE_CONDITION(!this->IsInSession());
    m_session = boost::make_shared<Session>();
    TAVIX_GENERAL_CHECK(this->IsInSession());
  }

  void Execute(boost::shared_ptr<Command> command) override {
    TAVIX_PRE_CONDITION(this->IsInSession());
    try {
      command->Execute();
    } catch (...) {
      CancelSession();
      throw;
    }
    m_session->Add(command);
  }

  int SessionSize() override { return m_session ? m_session->Size() : 0; }

  void EndSession() override {
    TAVIX_PRE_CONDITION(this->IsInSession());
    m_history.erase(m_history.begin(), m_current);
    m_history.push_front(m_session);
    m_session.reset();
    if (static_cast<int>(m_history.size()) > m_history_size)
      m_history.pop_back();
    m_current = m_history.begin();
    TAVIX_GENERAL_CHECK(!this->IsInSession());
  }

  // The session is dropped also when one of its commands fails to undo.
  void CancelSession() override {
    if (!m_session)
      return;
    try {
      m_session->Undo();
    } catch (...) {
      m_session.reset();
      throw;
    }
    m_session.reset();
  }

  void Undo() override {
    TAVIX_PRE_CONDITION(this->CanUndo());
    (*m_current)->Undo();
    ++m_current;
  }

  void Redo() override {
    TAVIX_PRE_CONDITION(this->CanRedo());
    --m_current;
    (*m_current)->Redo();
  }

  bool IsInSession() override { return static_cast<bool>(m_session); }

  bool CanUndo() override { return m_current != m_history.end(); }

  bool CanRedo() override { return m_current != m_history.begin(); }

  void Validate() override {
    if (m_history.empty())
      return;
    bool valid = true;
    for (const boost::shared_ptr<Command>& entry : m_history) {
      if (!entry->IsValid())
        valid = false;
    }
    if (!valid)
      Clear();
  }

  int GetHistorySize() override { return m_history_size; }

  void SetHistorySize(int history_size) override {
    TAVIX_PRE_CONDITION(0 <= history_size && history_size < 256);
    if (history_size < m_history_size)
      m_history.erase(m_history.begin(), m_current);
    m_history_size = history_size;
    while (static_cast<int>(m_history.size()) > m_history_size) {
      if (m_current == m_history.begin())
        m_history.pop_back();
      else
        m_history.pop_front();
    }
    if (0 == history_size)
      m_current = m_history.end();
  }

  void Clear() override {
    m_history.clear();
    m_current = m_history.end();
    m_session.reset();
  }

 private:
  std::list<boost::shared_ptr<Command> > m_history;
  std::list<boost::shared_ptr<Command> >::iterator m_current;
  int m_history_size;
  boost::shared_ptr<Session> m_session;
};

}  // namespace

CommandManager::CommandManager() = default;

CommandManager::~CommandManager() = default;

boost::shared_ptr<CommandManager> CommandManager::New(int history_size) {
  TAVIX_PRE_CONDITION(0 <= history_size);
  return boost::make_shared<CommandManagerImpl>(history_size);
}

}  // namespace core
}  // namespace tavix

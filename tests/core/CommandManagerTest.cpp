#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "fixtures/CatchException.h"
#include "tavix/base/Exception.h"
#include "tavix/core/CommandManager.h"

namespace {

using tavix::base::Exception;
using tavix::core::Command;
using tavix::core::CommandManager;

// Logs "x:", "u:", "r:" or "v:" and its name for every call; can be told to fail.
struct Step : public Command {
  Step(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
  void Execute() override { Call("x", m_fail_execute); }
  void Undo() override { Call("u", m_fail_undo); }
  void Redo() override { Call("r", m_fail_redo); }
  bool IsValid() override {
    m_log->push_back("v:" + m_name);
    return m_valid;
  }
  void Call(const std::string& what, bool fail) {
    m_log->push_back(what + ":" + m_name);
    if (fail)
      throw std::runtime_error(what + ":" + m_name + " failed");
  }

  std::string m_name;
  std::vector<std::string>* m_log;
  bool m_fail_execute = false;
  bool m_fail_undo = false;
  bool m_fail_redo = false;
  bool m_valid = true;
};

typedef std::vector<std::string> Log;

class Commands : public testing::Test {
 protected:
  boost::shared_ptr<Step> Make(const std::string& name) { return boost::make_shared<Step>(name, &m_log); }

  // One session holding one new command per name; returns the commands.
  std::vector<boost::shared_ptr<Step> > Commit(const std::vector<std::string>& names) {
    std::vector<boost::shared_ptr<Step> > steps;
    m_manager->BeginSession();
    for (const std::string& name : names) {
      steps.push_back(Make(name));
      m_manager->Execute(steps.back());
    }
    m_manager->EndSession();
    return steps;
  }

  // What an action logs.
  Log Run(const std::function<void()>& action) {
    m_log.clear();
    action();
    return m_log;
  }
  Log UndoAll() {
    return Run([this] {
      while (m_manager->CanUndo())
        m_manager->Undo();
    });
  }
  Log RedoAll() {
    return Run([this] {
      while (m_manager->CanRedo())
        m_manager->Redo();
    });
  }

  Log m_log;
  boost::shared_ptr<CommandManager> m_manager = CommandManager::New(16);
};

TEST_F(Commands, ACommittedSessionIsOneEntryUndoneInReverseAndRedoneInOrder) {
  EXPECT_FALSE(m_manager->IsInSession());
  EXPECT_FALSE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_EQ(16, m_manager->GetHistorySize());

  m_manager->BeginSession();
  EXPECT_TRUE(m_manager->IsInSession());
  EXPECT_EQ(0, m_manager->SessionSize());
  m_manager->Execute(Make("a"));
  m_manager->Execute(Make("b"));
  EXPECT_EQ((Log{"x:a", "x:b"}), m_log);
  EXPECT_EQ(2, m_manager->SessionSize());
  m_manager->EndSession();
  EXPECT_FALSE(m_manager->IsInSession());
  EXPECT_EQ(0, m_manager->SessionSize());

  EXPECT_TRUE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_EQ((Log{"u:b", "u:a"}), UndoAll());
  EXPECT_TRUE(m_manager->CanRedo());
  EXPECT_EQ((Log{"r:a", "r:b"}), RedoAll());
  EXPECT_TRUE(m_manager->CanUndo());
}

TEST_F(Commands, AnEmptySessionIsAnEntryOfItsOwn) {
  Commit({"a"});
  Commit({});
  m_manager->Undo();  // the empty entry: nothing runs, the position moves
  EXPECT_EQ((Log{"x:a"}), m_log);
  EXPECT_TRUE(m_manager->CanRedo());
  EXPECT_EQ((Log{"u:a"}), UndoAll());
}

TEST_F(Commands, TheOldestEntryFallsOutAtTheHistorySize) {
  m_manager = CommandManager::New(2);
  Commit({"a"});
  Commit({"b"});
  Commit({"c"});
  EXPECT_EQ((Log{"u:c", "u:b"}), UndoAll());
  EXPECT_EQ((Log{"r:b", "r:c"}), RedoAll());
}

TEST_F(Commands, WithHistorySizeZeroNothingCanBeUndone) {
  m_manager = CommandManager::New(0);
  Commit({"a"});
  EXPECT_FALSE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_FALSE(m_manager->IsInSession());
}

TEST_F(Commands, CommittingAfterAnUndoDropsTheRedoEntries) {
  Commit({"a"});
  Commit({"b"});
  m_manager->Undo();
  Commit({"c"});
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_EQ((Log{"u:c", "u:a"}), UndoAll());
  EXPECT_EQ((Log{"r:a", "r:c"}), RedoAll());
}

TEST_F(Commands, AFailingExecuteUndoesTheSessionInReverseAndClosesIt) {
  Commit({"old"});
  m_manager->BeginSession();
  m_manager->Execute(Make("a"));
  m_manager->Execute(Make("b"));
  boost::shared_ptr<Step> bad = Make("c");
  bad->m_fail_execute = true;
  m_log.clear();
  EXPECT_THROW(m_manager->Execute(bad), std::runtime_error);
  EXPECT_EQ((Log{"x:c", "u:b", "u:a"}), m_log);
  EXPECT_FALSE(m_manager->IsInSession());
  // The history is as it was before the session.
  EXPECT_EQ((Log{"u:old"}), UndoAll());
}

TEST_F(Commands, CancelSessionUndoesAndDropsTheSession) {
  m_manager->BeginSession();
  m_manager->Execute(Make("a"));
  m_manager->Execute(Make("b"));
  EXPECT_EQ((Log{"u:b", "u:a"}), Run([this] { m_manager->CancelSession(); }));
  EXPECT_FALSE(m_manager->IsInSession());
  EXPECT_FALSE(m_manager->CanUndo());
  // Without an open session there is nothing to cancel.
  EXPECT_TRUE(Run([this] { m_manager->CancelSession(); }).empty());
  EXPECT_FALSE(m_manager->IsInSession());
}

TEST_F(Commands, CancelSessionDropsTheSessionEvenWhenAnUndoThrows) {
  m_manager->BeginSession();
  m_manager->Execute(Make("a"));
  boost::shared_ptr<Step> stubborn = Make("b");
  stubborn->m_fail_undo = true;
  m_manager->Execute(stubborn);
  m_log.clear();
  EXPECT_THROW(m_manager->CancelSession(), std::runtime_error);
  EXPECT_EQ((Log{"u:b"}), m_log);
  EXPECT_FALSE(m_manager->IsInSession());
  EXPECT_EQ(0, m_manager->SessionSize());
  m_manager->BeginSession();  // a new session can be opened
  EXPECT_EQ(0, m_manager->SessionSize());
}

TEST_F(Commands, AFailingUndoStaysAndAFailingRedoHasMoved) {
  std::vector<boost::shared_ptr<Step> > steps = Commit({"a"});
  steps[0]->m_fail_undo = true;
  EXPECT_THROW(m_manager->Undo(), std::runtime_error);
  EXPECT_TRUE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());

  steps[0]->m_fail_undo = false;
  m_manager->Undo();
  steps[0]->m_fail_redo = true;
  EXPECT_THROW(m_manager->Redo(), std::runtime_error);
  EXPECT_TRUE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
}

TEST_F(Commands, ValidateAsksEveryEntryAndClearsAllWhenOneIsInvalid) {
  Commit({"a"});
  Commit({"b1", "b2"});
  Commit({"c"});
  m_manager->Undo();
  EXPECT_EQ((Log{"v:c", "v:b1", "v:b2", "v:a"}), Run([this] { m_manager->Validate(); }));
  EXPECT_TRUE(m_manager->CanUndo());
  EXPECT_TRUE(m_manager->CanRedo());

  std::vector<boost::shared_ptr<Step> > d = Commit({"d1", "d2"});
  Commit({"e"});
  d[0]->m_valid = false;
  m_manager->BeginSession();
  m_manager->Execute(Make("open"));
  // A session stops at its first invalid command; the history is asked to its oldest entry.
  EXPECT_EQ((Log{"v:e", "v:d1", "v:b1", "v:b2", "v:a"}), Run([this] { m_manager->Validate(); }));
  EXPECT_FALSE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_FALSE(m_manager->IsInSession());  // dropped with the history, not undone
  EXPECT_TRUE(m_log.end() == std::find(m_log.begin(), m_log.end(), "u:open"));
}

TEST_F(Commands, ClearDropsHistoryAndSessionWithoutUndoing) {
  Commit({"a"});
  Commit({"b"});
  m_manager->Undo();
  m_manager->BeginSession();
  m_manager->Execute(Make("c"));
  EXPECT_TRUE(Run([this] { m_manager->Clear(); }).empty());
  EXPECT_FALSE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_FALSE(m_manager->IsInSession());
  Commit({"d"});
  EXPECT_EQ((Log{"u:d"}), UndoAll());
}

struct HistorySizeCase {
  const char* name;
  int size;
  int undos;  // of the entries a, b, c, newest first
  Log undo_all;
  Log redo_all;
};

TEST_F(Commands, SetHistorySizeTrimsTheHistory) {
  const HistorySizeCase cases[] = {
      // Shrinking drops the redo entries first, then the oldest.
      {"one keeps the current entry", 1, 1, {"u:b"}, {"r:b"}},
      {"two with nothing undone", 2, 0, {"u:c", "u:b"}, {"r:b", "r:c"}},
      {"two with two undone", 2, 2, {"u:a"}, {"r:a"}},
      {"all undone", 2, 3, {}, {}},
      {"zero", 0, 1, {}, {}},
      // Growing keeps everything, redo entries too.
      {"growing", 255, 1, {"u:b", "u:a"}, {"r:a", "r:b", "r:c"}},
      {"same size", 3, 1, {"u:b", "u:a"}, {"r:a", "r:b", "r:c"}},
  };
  for (const HistorySizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_manager = CommandManager::New(3);
    Commit({"a"});
    Commit({"b"});
    Commit({"c"});
    for (int i = 0; i < c.undos; ++i)
      m_manager->Undo();
    m_manager->SetHistorySize(c.size);
    EXPECT_EQ(c.size, m_manager->GetHistorySize());
    EXPECT_EQ(c.undo_all, UndoAll());
    EXPECT_EQ(c.redo_all, RedoAll());
  }
}

TEST_F(Commands, ASmallerHistorySizeAppliesToLaterCommits) {
  m_manager->SetHistorySize(1);
  Commit({"a"});
  Commit({"b"});
  EXPECT_EQ((Log{"u:b"}), UndoAll());
}

TEST_F(Commands, PreConditionViolationsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(CommandManager&)> action;
    const char* message;
  };
  const Case cases[] = {
      {"BeginSession twice", [](CommandManager& m) { m.BeginSession(); },
       "TAVIX PRE-CONDITION VIOLATION : [ !this->IsInSession() ]"},
      {"SetHistorySize 256", [](CommandManager& m) { m.SetHistorySize(256); },
       "TAVIX PRE-CONDITION VIOLATION : [ 0 <= history_size && history_size < 256 ]"},
      {"SetHistorySize -1", [](CommandManager& m) { m.SetHistorySize(-1); },
       "TAVIX PRE-CONDITION VIOLATION : [ 0 <= history_size && history_size < 256 ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_manager = CommandManager::New(4);
    Commit({"a"});
    Commit({"b"});
    m_manager->Undo();
    m_manager->BeginSession();
    m_manager->Execute(Make("open"));
    const Exception e = tavix::test::CatchException([&] { c.action(*m_manager); });
    EXPECT_EQ(-50, e.code);
    EXPECT_EQ(c.message, e.message);
    EXPECT_EQ("src/CommandManager.cpp", e.file);
    EXPECT_EQ(4, m_manager->GetHistorySize());
    EXPECT_EQ(1, m_manager->SessionSize());
    EXPECT_TRUE(m_manager->CanRedo());
    m_manager->EndSession();
    EXPECT_EQ((Log{"u:open", "u:a"}), UndoAll());
  }
}

TEST_F(Commands, OperationsOutsideTheirStateArePreConditionViolations) {
  struct Case {
    const char* name;
    std::function<void(CommandManager&)> action;
    const char* message;
  };
  const Case cases[] = {
      {"Execute without session", [this](CommandManager& m) { m.Execute(Make("a")); },
       "TAVIX PRE-CONDITION VIOLATION : [ this->IsInSession() ]"},
      {"EndSession without session", [](CommandManager& m) { m.EndSession(); },
       "TAVIX PRE-CONDITION VIOLATION : [ this->IsInSession() ]"},
      {"Undo of nothing", [](CommandManager& m) { m.Undo(); },
       "TAVIX PRE-CONDITION VIOLATION : [ this->CanUndo() ]"},
      {"Redo of nothing", [](CommandManager& m) { m.Redo(); },
       "TAVIX PRE-CONDITION VIOLATION : [ this->CanRedo() ]"},
      {"New with a negative size", [](CommandManager&) { CommandManager::New(-1); },
       "TAVIX PRE-CONDITION VIOLATION : [ 0 <= history_size ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<CommandManager> manager = CommandManager::New(4);
    m_log.clear();
    const Exception e = tavix::test::CatchException([&] { c.action(*manager); });
    EXPECT_EQ(-50, e.code);
    EXPECT_EQ(c.message, e.message);
    EXPECT_EQ("src/CommandManager.cpp", e.file);
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(manager->IsInSession());
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_FALSE(manager->CanRedo());
  }
  // New accepts sizes beyond what SetHistorySize allows.
  EXPECT_EQ(1000, CommandManager::New(1000)->GetHistorySize());
}

}  // namespace

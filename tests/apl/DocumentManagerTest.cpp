#include <gtest/gtest.h>

#include <unistd.h>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "DocumentFixture.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Selector.h"
#include "tavix/base/CurrentDirectoryKeepper.h"
#include "tavix/base/Exception.h"

namespace {

using tavix::apl::Document;
using tavix::apl::DocumentManager;
using tavix::apl::WinView;
using tavix::test::CountingView;
using tavix::test::FlagCommand;

// One registered view showing one document, and the commands of its actions.
class DocumentManagerTest : public ::testing::Test {
 protected:
  DocumentManagerTest() : m_manager(DocumentManager::Instance()), m_document(Document::New()) {
    m_manager->AddDocument(m_document);
    m_manager->RegisterView(&m_view, m_document.get());
  }

  // One user action: one command executed and committed.
  boost::shared_ptr<FlagCommand> Act(const std::string& name) {
    auto command = boost::make_shared<FlagCommand>(m_document.get(), name, &m_log);
    m_manager->ExecuteCommand(command);
    m_manager->CommitCommand();
    return command;
  }

  int Count() const { return m_document->GetModifiedCount(); }

  tavix::test::ManagerScope m_scope;
  DocumentManager* m_manager;
  boost::shared_ptr<Document> m_document;
  CountingView m_view;
  std::vector<std::string> m_log;
};

TEST_F(DocumentManagerTest, InstanceIsOneManagerWithAnOpenSession) {
  EXPECT_EQ(m_manager, DocumentManager::Instance());
  EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
  EXPECT_EQ(0, m_manager->GetSessionCommandCount());
  EXPECT_NE(nullptr, m_manager->GetSelector());
  ASSERT_NE(nullptr, m_manager->GetCloner());
  EXPECT_FALSE(m_manager->GetCloner()->HasObjects());
  EXPECT_EQ(-1, m_manager->GetCloner()->GetPasteCount());
  EXPECT_FALSE(m_manager->IsDebugging());
  m_manager->SetDebugging(true);
  EXPECT_TRUE(m_manager->IsDebugging());
}

TEST_F(DocumentManagerTest, CommitUndoRedoCountTheFlaggedDocument) {
  auto command = boost::make_shared<FlagCommand>(m_document.get(), "a", &m_log);
  m_manager->ExecuteCommand(command);
  EXPECT_EQ(1, m_manager->GetSessionCommandCount());
  EXPECT_EQ(command, m_manager->GetLastCommand());
  m_manager->CommitCommand();
  EXPECT_EQ(1, Count());
  EXPECT_EQ(Document::CF_NONE, m_document->GetCommandFlag());
  EXPECT_EQ(0, m_manager->GetSessionCommandCount());

  ASSERT_TRUE(m_manager->CanUndo());
  m_manager->Undo();
  EXPECT_EQ(0, Count());
  EXPECT_EQ(Document::CF_NONE, m_document->GetCommandFlag());
  EXPECT_EQ(nullptr, m_manager->GetLastCommand());

  ASSERT_TRUE(m_manager->CanRedo());
  m_manager->Redo();
  EXPECT_EQ(1, Count());
  EXPECT_EQ((std::vector<std::string>{"x:a", "u:a", "r:a"}), m_log);
  EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
}

TEST_F(DocumentManagerTest, ACommitAfterUndoingPastTheSaveCannotBeUndoneToZero) {
  for (int i = 0; i < 17; ++i)
    Act("a" + std::to_string(i));
  m_document->SetModifiedCount(0);  // saved
  m_manager->Undo();
  EXPECT_EQ(-1, Count());
  Act("b");
  EXPECT_EQ(32, Count());
  int undos = 0;
  while (m_manager->CanUndo()) {
    m_manager->Undo();
    ++undos;
    EXPECT_NE(0, Count());
  }
  EXPECT_EQ(16, undos);
  EXPECT_EQ(16, Count());
}

TEST_F(DocumentManagerTest, CancelUndoesTheSessionAndKeepsCountAndHistory) {
  Act("a");
  m_manager->ExecuteCommand(boost::make_shared<FlagCommand>(m_document.get(), "b", &m_log));
  m_manager->CancelCommand();
  EXPECT_EQ(1, Count());
  EXPECT_EQ(Document::CF_NONE, m_document->GetCommandFlag());
  EXPECT_EQ(0, m_manager->GetSessionCommandCount());
  EXPECT_FALSE(m_manager->CanRedo());
  ASSERT_TRUE(m_manager->CanUndo());
  m_manager->Undo();
  EXPECT_EQ((std::vector<std::string>{"x:a", "x:b", "u:b", "u:a"}), m_log);
  EXPECT_EQ(0, Count());
}

TEST_F(DocumentManagerTest, ClearHistoryKeepsCountsAndOpensASession) {
  Act("a");
  Act("b");
  m_manager->Undo();
  m_manager->ExecuteCommand(boost::make_shared<FlagCommand>(m_document.get(), "c", &m_log));
  m_manager->ClearHistory();
  EXPECT_EQ(1, Count());
  EXPECT_FALSE(m_manager->CanUndo());
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_EQ(0, m_manager->GetSessionCommandCount());
  // Nothing was undone by the clear.
  EXPECT_EQ((std::vector<std::string>{"x:a", "x:b", "u:b", "x:c"}), m_log);
  Act("d");
  EXPECT_EQ(2, Count());
}

TEST_F(DocumentManagerTest, HistoryOperationsWithoutAFlaggedDocumentCountNothing) {
  // A command of no document, with a view registered and with none.
  for (bool registered : {true, false}) {
    SCOPED_TRACE(registered);
    if (!registered)
      m_manager->UnregisterView(&m_view, m_document.get());
    m_document->SetModifiedCount(5);
    m_manager->ExecuteCommand(boost::make_shared<FlagCommand>(nullptr, "n", &m_log));
    m_manager->CommitCommand();
    m_manager->ExecuteCommand(boost::make_shared<FlagCommand>(nullptr, "m", &m_log));
    m_manager->CancelCommand();
    m_manager->Undo();
    m_manager->Redo();
    EXPECT_EQ(5, Count());
    EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
  }
}

TEST_F(DocumentManagerTest, TheTargetIsTheFirstRegisteredViewsFlaggedDocument) {
  boost::shared_ptr<Document> other = Document::New();
  CountingView other_view;
  m_manager->AddDocument(other);
  m_manager->RegisterView(&other_view, other.get());
  auto command = boost::make_shared<FlagCommand>(other.get(), "o", &m_log);
  m_manager->ExecuteCommand(command);
  m_manager->CommitCommand();
  EXPECT_EQ(0, Count());
  EXPECT_EQ(1, other->GetModifiedCount());
}

TEST_F(DocumentManagerTest, ValidateHistoryInsideAnUndoDoesNothing) {
  auto command = Act("a");
  command->m_on_undo = [&] {
    command->m_valid = false;
    m_manager->ValidateHistory();
    EXPECT_FALSE(m_manager->GetCommandManager()->IsInSession());
  };
  m_manager->Undo();
  // The history was not dropped by the validation inside the undo.
  EXPECT_TRUE(m_manager->CanRedo());
  command->m_on_undo = nullptr;
  m_manager->ValidateHistory();
  EXPECT_FALSE(m_manager->CanRedo());
  EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
}

TEST_F(DocumentManagerTest, AFailedExecuteLeavesNoSessionUntilValidated) {
  struct Failing : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Execute() override { throw std::runtime_error("refused"); }
  };
  Act("a");
  EXPECT_THROW(m_manager->ExecuteCommand(boost::make_shared<Failing>(m_document.get(), "f", &m_log)),
               std::runtime_error);
  EXPECT_FALSE(m_manager->GetCommandManager()->IsInSession());
  EXPECT_THROW(m_manager->CommitCommand(), tavix::base::Exception);
  m_manager->ValidateHistory();
  EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
  EXPECT_TRUE(m_manager->CanUndo());
  // An undo without anything to undo is the caller's fault and says so.
  m_manager->Undo();
  EXPECT_THROW(m_manager->Undo(), tavix::base::Exception);
  m_manager->ValidateHistory();
  EXPECT_TRUE(m_manager->GetCommandManager()->IsInSession());
}

TEST_F(DocumentManagerTest, ViewsAndDocumentsAreKeptInRegistrationOrder) {
  boost::shared_ptr<Document> second = Document::New();
  boost::shared_ptr<Document> unshown = Document::New();
  CountingView views[3];
  // Registered in an order that is not the address order.
  m_manager->RegisterView(&views[2], second.get());
  m_manager->RegisterView(&views[0], second.get());
  m_manager->RegisterView(&views[2], m_document.get());  // keeps its first document

  std::vector<WinView*> listed{nullptr};
  m_manager->GetWinViews(listed);
  EXPECT_EQ((std::vector<WinView*>{nullptr, &m_view, &views[2], &views[0]}), listed);
  EXPECT_EQ(second.get(), m_manager->GetDocument(&views[2]));
  EXPECT_EQ(&views[2], m_manager->GetWinView(second.get()));
  EXPECT_EQ(nullptr, m_manager->GetWinView(unshown.get()));
  EXPECT_EQ(nullptr, m_manager->GetDocument(&views[1]));

  m_manager->UnregisterView(&views[2], second.get());
  EXPECT_EQ(&views[0], m_manager->GetWinView(second.get()));
}

TEST_F(DocumentManagerTest, TheManagerKeepsItsDocumentsAlive) {
  boost::weak_ptr<Document> watched = m_document;
  Document* const raw = m_document.get();
  m_document.reset();
  EXPECT_FALSE(watched.expired());
  m_manager->RemoveDocument(nullptr);
  EXPECT_FALSE(watched.expired());
  m_manager->RemoveDocument(raw);
  EXPECT_TRUE(watched.expired());
}

TEST_F(DocumentManagerTest, UnregisteringTheSelectionsViewClearsAndRendersIt) {
  auto entity = boost::make_shared<tavix::test::SelectableProbe>();
  CountingView other;
  m_manager->RegisterView(&other, m_document.get());
  m_manager->GetSelector()->SelectOnly(entity, &m_view);

  m_manager->UnregisterView(&other, m_document.get());
  EXPECT_TRUE(m_manager->GetSelector()->HasSelection());
  EXPECT_EQ(0, other.m_renders);

  m_manager->UnregisterView(&m_view, m_document.get());
  EXPECT_FALSE(m_manager->GetSelector()->HasSelection());
  EXPECT_EQ(nullptr, m_manager->GetSelector()->GetView());
  EXPECT_EQ(tavix::apl::SelectableEntity::SS_NONE, entity->GetSelectionState());
  EXPECT_EQ(1, m_view.m_renders);
}

struct PathCase {
  const char* given;     // relative to the scratch directory when it does not start with "/"
  const char* expected;  // relative to the scratch directory
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << '"' << c.given << "\" -> \"" << c.expected << '"';
}

class DocumentManagerPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DocumentManagerPathTest, PathsAreBuiltFromOneNormalForm) {
  tavix::test::ManagerScope scope;
  tavix::test::TempDir dir;
  tavix::base::CurrentDirectoryKeepper keep;
  ASSERT_EQ(0, chdir(dir.path().c_str()));
  const std::string given = GetParam().given;
  const std::string expected = dir.path() + GetParam().expected;
  DocumentManager* manager = DocumentManager::Instance();
  manager->SetDirectory(given[0] == '/' ? dir.path() + given : given);
  EXPECT_EQ(expected, manager->GetDirectory());
  EXPECT_EQ(expected + "/input.txt", manager->GetInputFilePath());
  EXPECT_EQ(expected + "/input_diff.txt", manager->GetInputDiffFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Directories, DocumentManagerPathTest,
    ::testing::Values(PathCase{"/project", "/project"}, PathCase{"/project/", "/project"},
                      PathCase{"/project//", "/project"}, PathCase{"/a/../project", "/project"},
                      PathCase{"/./a//b/./../../project/.", "/project"}, PathCase{"project", "/project"},
                      PathCase{"./a/../project/", "/project"}, PathCase{".", ""}));

}  // namespace

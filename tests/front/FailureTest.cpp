// What the edit verbs and commands do when they cannot work: the errors they raise, what stays as it
// was, the session that a throwing command leaves behind, and commands whose program window closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "fixtures/CatchException.h"
#include "gui/IsAcceptableAs.h"
#include "gui/cmd/EditCommands.h"
#include "gui/gui_private_api.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Part;
using tavix::apl::WinView;
using tavix::test::CatchException;
using tavix::test::P;
using tavix::test::V;

class FailureTest : public tavix::test::ChartFixture {
 public:
  // A decision d (id 3) with its true branch t (id 5) to a process part e (id 4).
  void SetUp() override {
    view = OpenChart("main");
    d = Add(view, NewPart(view, tavix::test::DecisionInfo(), P(100, 20)));
    e = Add(view, NewPart(view, tavix::test::ProcessInfo("e"), P(100, 150)));
    t = Add(view, NewConnector(view, Connector::TYPE_TRUE, Joint(d, 3), Joint(e, 1)));
    ASSERT_EQ(5, Id(view, t));
  }

  WinView* view = nullptr;
  boost::shared_ptr<Part> d, e;
  boost::shared_ptr<Connector> t;
};

// The general error's record: code, text and source.
void ExpectGeneralError(const tavix::base::Exception& e, const std::string& condition,
                        const std::string& file) {
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ " + condition + " ]", e.message);
  EXPECT_EQ(file, e.file);
}

TEST_F(FailureTest, ASourceEndWithoutADesignChangesNothingAndLeavesNoSession) {
  // Part of a user action that already put a part.
  boost::shared_ptr<Part> p = NewPart(view, tavix::test::ProcessInfo("p"), P(250, 20));
  gui::Put(p, view);
  ExpectGeneralError(
      CatchException([&] { gui::ModifySrc(t, t->GetSrcTerminal(), Connector::TYPE_UNKNOWN, Joint(d, 2)); }),
      "design", "src/cmd/ConnectorSrcCommand.cpp");
  EXPECT_EQ(Connector::TYPE_TRUE, t->GetType());
  EXPECT_EQ("yes", t->GetDesign()->m_src_text_box.m_text);
  EXPECT_EQ(ConnectorTerminal::JOINT_CENTER_BOTTOM, t->GetSrcTerminal().m_part_data.m_joint);
  // The manager undid the whole session: the put part is gone too, and nothing entered the history.
  EXPECT_EQ(-1, Id(view, p));
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_EQ(0, view->GetDocument()->GetModifiedCount());
  // No session is open until the history is validated; then the verbs work again.
  EXPECT_EQ(-50, CatchException([&] { gui::Put(p, view); }).code);
  Manager()->ValidateHistory();
  gui::Translate(d, V(1, 1));
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  Manager()->CommitCommand();
  EXPECT_TRUE(Manager()->CanUndo());
  EXPECT_EQ(1, view->GetDocument()->GetModifiedCount());
}

TEST_F(FailureTest, AFailedRenameIsAnErrorAndEntersNoHistory) {
  const std::string path = view->GetDocument()->GetPathName();
  std::vector<std::string> renames;
  gui::FrontEndCallbacks::Instance().rename_document = [&](const std::string& from, const std::string& to,
                                                           bool) {
    renames.push_back(from + " > " + to);
    return false;
  };
  ExpectGeneralError(CatchException([&] { gui::ModifyTaskName(view->GetDocument(), "other"); }), "renamed",
                     "src/cmd/ModifyTaskNameCommand.cpp");
  EXPECT_EQ(std::vector<std::string>{path + " > " + m_project / "other.design"}, renames);
  EXPECT_EQ(path, view->GetDocument()->GetPathName());
  EXPECT_FALSE(Manager()->CanUndo());
  // The program is no longer the one the next commit counts for.
  EXPECT_EQ(tavix::apl::Document::CF_NONE, view->GetDocument()->GetCommandFlag());
  WinView* other = OpenChart("other");
  Manager()->ValidateHistory();
  gui::Put(NewPart(other, tavix::test::ProcessInfo("p"), P(10, 10)), other);
  Manager()->CommitCommand();
  EXPECT_EQ(0, view->GetDocument()->GetModifiedCount());
  EXPECT_EQ(1, other->GetDocument()->GetModifiedCount());
  Manager()->Undo();
  EXPECT_EQ(1u, renames.size());
}

TEST_F(FailureTest, VerbsWithoutObjectsOrWithoutAViewMakeNoCommand) {
  const tavix::glps::Color c(tavix::base::Color4<unsigned char>(1, 2, 3, 4));
  const std::vector<std::function<void()>> nothing = {
      [] { gui::Delete(gui::PlanarObjects()); },
      [] { gui::Translate(gui::PlanarObjects(), V(1, 1), false); },
      [&] {
        gui::ModifyProperty({}, tavix::base::Size2<int>(1, 1), true, true, 1, true, c, true, true, c, true,
                            true, c, true, true);
      },
  };
  for (const auto& verb : nothing) {
    verb();
    EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  }
  // Objects that no view shows.
  boost::shared_ptr<Part> loose = NewPart(view, tavix::test::ProcessInfo("loose"), P(0, 0));
  const tavix::base::Exception deleted = CatchException([&] { gui::Delete({loose}); });
  ExpectGeneralError(deleted, "win_view", "src/gui_private_api.cpp");
  ExpectGeneralError(CatchException([&] { gui::Translate(loose, V(1, 0)); }), "win_view",
                     "src/gui_private_api.cpp");
  ExpectGeneralError(CatchException([&] { gui::Translate({loose}, V(1, 0), false); }), "win_view",
                     "src/gui_private_api.cpp");
  ExpectGeneralError(CatchException([&] { gui::ModifyParameter(loose, tavix::test::ProcessInfo()); }),
                     "m_win_view", "src/cmd/ViewCommand.cpp");
  ExpectGeneralError(CatchException([&] { gui::cmd::PutCommand command(loose, nullptr); }), "m_win_view",
                     "src/cmd/ViewCommand.cpp");
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  EXPECT_EQ(P(0, 0), loose->GetOrigin() - V(m_origin.x, m_origin.y));

  // Ending a connector on a connector needs the connector.
  const tavix::base::Exception e = CatchException([&] { gui::IsAcceptableAsDst(view, nullptr, t.get()); });
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ connector ]", e.message);
  EXPECT_EQ("src/IsAcceptableAs.cpp", e.file);
}

TEST_F(FailureTest, DeletingOnlyTheStartPartMakesNoCommand) {
  boost::shared_ptr<Part> start;
  view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(entity))
      if (part->GetPartInfo()->m_ptype == tavix::apl::PartType::PT_OTHER_START)
        start = part;
  });
  ASSERT_TRUE(start);
  Selector()->Add(start, view);
  EXPECT_FALSE(gui::ValidDeleteExists());
  gui::DeleteSelected();
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  EXPECT_EQ(2, Id(view, start));
  EXPECT_EQ(std::vector<int>{2}, SelectedIds(view));
}

TEST_F(FailureTest, ACommandWhoseProgramWindowClosedIsInvalidAndTheHistoryGoes) {
  WinView* other = OpenChart("other");
  boost::shared_ptr<Part> p = NewPart(other, tavix::test::ProcessInfo("p"), P(10, 10));
  gui::Put(p, other);
  const boost::shared_ptr<tavix::core::Command> put = Manager()->GetLastCommand();
  Manager()->CommitCommand();
  gui::Translate(d, V(2, 0));
  Manager()->CommitCommand();
  ASSERT_TRUE(Manager()->CanUndo());
  Manager()->ValidateHistory();
  EXPECT_TRUE(Manager()->CanUndo());
  CloseView(other);
  EXPECT_FALSE(put->IsValid());
  EXPECT_TRUE(Manager()->GetLastCommand()->IsValid());
  Manager()->ValidateHistory();
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_EQ(P(102, 20), d->GetOrigin() - V(m_origin.x, m_origin.y));
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "front/MenuFixture.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/ToolStrip.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::base::Point2;
using tavix::test::MenuFixture;

// The project is a folder inside the test's directory, so that "../x" names a file the test owns.
class ContextMenuTest : public MenuFixture {
 protected:
  void SetUp() override {
    m_inner = m_project / "inner";
    ASSERT_EQ(0, ::mkdir(m_inner.c_str(), 0700));
    ASSERT_TRUE(Start("", "", &m_inner));
    OpenProgram();
  }
  void TearDown() override { Manager()->SetDebugging(false); }

  std::string Design(const std::string& name) { return m_inner + "/" + name + ".design"; }

  boost::shared_ptr<tavix::apl::Part> AddSubroutine(const std::string& called, int x = 400, int y = 100) {
    boost::shared_ptr<tavix::apl::PartInfo> info =
        tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_OTHER_SUBROUTINE);
    boost::dynamic_pointer_cast<tavix::apl::other::SubroutineInfo>(info)->m_name = called;
    return AddInfoPart(info, x, y);
  }

  std::string m_inner;
};

TEST_F(ContextMenuTest, ItemsBySelectionAndDebugState) {
  boost::shared_ptr<tavix::apl::Part> a = AddPart(m_view, 100, 300);
  boost::shared_ptr<tavix::apl::Part> b = AddPart(m_view, 100, 500);
  boost::shared_ptr<tavix::apl::Connector> c = AddConnector(a, b);
  const boost::shared_ptr<tavix::apl::Part> start = StartPart();
  ASSERT_TRUE(start);
  typedef std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > Objects;
  struct Case {
    const char* name;
    Objects selection;
    bool debugging;
    bool highlight;  // a part of the document is highlighted
    const char* items;
  };
  const std::vector<Case> cases = {
      {"nothing: the frame properties", {}, false, false, "IDS_PARAMETER IDS_PROPERTY"},
      {"one part", {a}, false, false, "IDS_CUT IDS_COPY IDS_DELETE - IDS_PARAMETER IDS_PROPERTY"},
      {"the start part copies and deletes nothing", {start}, false, false, "IDS_PARAMETER IDS_PROPERTY"},
      {"a connector alone", {c}, false, false, "IDS_DELETE - IDS_PARAMETER"},
      {"two parts and their connector",
       {a, b, c},
       false,
       false,
       "IDS_CUT IDS_COPY IDS_DELETE - IDS_PARAMETER"},
      {"debugging without a highlight", {a}, true, false, "IDS_PARAMETER"},
      {"debugging with a highlighted step", {a}, true, true, "IDS_SET_NEXT_STATEMENT - IDS_PARAMETER"},
      {"debugging, the start part", {start}, true, true, "IDS_PARAMETER"},
      {"debugging, two parts", {a, b}, true, true, "IDS_PARAMETER"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Manager()->SetDebugging(k.debugging);
    b->SetHighlighted(k.highlight);
    Select(k.selection);
    EXPECT_EQ(k.items, OpenMenu());
  }
  Manager()->SetDebugging(false);
  b->SetHighlighted(false);
  Select({a});
  gui::CopySelected();
  Select({});
  EXPECT_EQ("IDS_PASTE - IDS_PARAMETER IDS_PROPERTY", OpenMenu());
}

TEST_F(ContextMenuTest, TheSubroutineItemOnlyForAProgramOfTheProjectThatIsClosed) {
  ASSERT_TRUE(NewProgram("sub"));
  boost::shared_ptr<hst::TaskForm> sub = Active();
  ASSERT_TRUE(NewProgram("open_one"));
  ASSERT_TRUE(hst::Input::Close(*sub));
  m_task->Activate();
  tavix::test::WriteText(m_project / "x.design", "not a program");
  struct Case {
    const char* name;
    const char* called;
    bool item;
  };
  const std::vector<Case> cases = {
      {"present and closed", "sub", true},
      {"open in a task window", "open_one", false},
      {"missing", "missing", false},
      {"outside the project", "../x", false},
      {"no name", "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    boost::shared_ptr<tavix::apl::Part> part = AddSubroutine(k.called);
    Select({part});
    const std::string items = OpenMenu();
    EXPECT_EQ(k.item, items.find("IDS_OPEN_SUBROUTINE") != std::string::npos) << items;
  }
  EXPECT_FALSE(tavix::base::FileExists(Design("missing").c_str())) << "the check made no file";
  EXPECT_EQ("not a program", tavix::test::ReadText(m_project / "x.design"));

  // The item opens the called program in a task window of its own.
  boost::shared_ptr<tavix::apl::Part> part = AddSubroutine("sub", 600, 100);
  Select({part});
  OpenMenu("IDS_OPEN_SUBROUTINE");
  boost::shared_ptr<hst::TaskForm> opened = Active();
  ASSERT_TRUE(opened);
  tavix::apl::WinView* view = ViewOf(opened);
  ASSERT_TRUE(view);
  EXPECT_EQ(Design("sub"), view->GetDocument()->GetPathName());
}

TEST_F(ContextMenuTest, EachActionAndItsUndoEntries) {
  boost::shared_ptr<tavix::apl::Part> a = AddPart(m_view, 100, 300);
  const auto count = [this]() {
    std::vector<boost::shared_ptr<tavix::core::Entity> > all;
    m_view->GetDocument()->GetRepository()->GetAll(all);
    return all.size();
  };
  const std::size_t with_a = count();
  const int modified = Modified(m_view);

  Select({a});
  OpenMenu("IDS_COPY");
  EXPECT_TRUE(Manager()->GetCloner()->HasObjects());
  EXPECT_EQ(modified, Modified(m_view)) << "a copy changes nothing";

  Select({});
  OpenMenu("IDS_PASTE");
  EXPECT_EQ(with_a + 1, count());
  EXPECT_EQ(modified + 1, Modified(m_view));

  Select({a});
  OpenMenu("IDS_CUT");
  EXPECT_EQ(with_a, count());
  EXPECT_EQ(-1, m_view->GetDocument()->GetRepository()->Find(a.get()));
  EXPECT_EQ(modified + 2, Modified(m_view));
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(with_a + 1, count()) << "the cut is one undo entry";

  Select({a});
  OpenMenu("IDS_DELETE");
  EXPECT_EQ(with_a, count());
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(with_a + 1, count());

  EXPECT_FALSE(m_main->parameter_form->Visible());
  Select({});
  OpenMenu("IDS_PARAMETER");
  EXPECT_TRUE(m_main->parameter_form->Visible());

  OpenMenu("IDS_PROPERTY", boost::function<void(hst::Form&)>(), hst::DialogResult::Cancel);
  ASSERT_FALSE(m_responder->Calls().empty());
  EXPECT_EQ("dialog", m_responder->Calls().back().kind);
  EXPECT_EQ("PropertyForm", m_responder->Calls().back().form_name);
  EXPECT_TRUE(Boxes().empty()) << "no fatal box";
}

}  // namespace

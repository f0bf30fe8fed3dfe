// Delete, copy and paste of the selection, and the order of part types in the part lists.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/PartType.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::Part;
using tavix::apl::WinView;
using tavix::test::P;
using tavix::test::V;

class SelectionVerbsTest : public tavix::test::ChartFixture {
 public:
  // The start part (id 2); a (3), b (4), e (5); k from a to b (6), m from b to e (7), n from e ending on
  // k (8), o from the start part to a (9).
  void SetUp() override {
    view = OpenChart("main");
    view->GetDocument()->GetRepository()->Visit(
        [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
          if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(entity))
            start = part;
        });
    a = Add(view, NewPart(view, tavix::test::ProcessInfo("a"), P(20, 20)));
    b = Add(view, NewPart(view, tavix::test::ProcessInfo("b"), P(20, 150)));
    e = Add(view, NewPart(view, tavix::test::ProcessInfo("e"), P(200, 150)));
    k = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(a, 3), Joint(b, 1)));
    m = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(b, 4), Joint(e, 2)));
    n = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(e, 1), OnConnector(k)));
    o = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(start, 4), Joint(a, 2)));
    ASSERT_EQ(9, Id(view, o));
  }

  std::vector<int> Ids(const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& objects) {
    std::vector<int> ids;
    for (const auto& object : objects)
      ids.push_back(Id(view, object));
    return ids;
  }

  WinView* view = nullptr;
  boost::shared_ptr<Part> start, a, b, e;
  boost::shared_ptr<Connector> k, m, n, o;
};

TEST_F(SelectionVerbsTest, DeletingAPartTakesItsConnectorsAndThoseOnThemAndOneUndoBringsAllBack) {
  // Selected in another order than the ids, with the start part.
  Selector()->Add(b, view);
  Selector()->Add(start, view);
  EXPECT_TRUE(gui::ValidDeleteExists());
  gui::DeleteSelected();
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  Manager()->CommitCommand();
  // b, the connectors into it (k) and out of it (m), and n, which ends on k; the start part stays.
  EXPECT_EQ((std::vector<int>{2, 3, -1, 5, -1, -1, -1, 9}), Ids({start, a, b, e, k, m, n, o}));
  EXPECT_TRUE(SelectedIds(view).empty());
  EXPECT_FALSE(Drawn(view, n));
  Manager()->Undo();
  EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}), Ids({start, a, b, e, k, m, n, o}));
  EXPECT_EQ((std::vector<int>{4, 6, 7, 8}), SelectedIds(view));
  EXPECT_TRUE(Drawn(view, n));
  EXPECT_EQ(0, view->GetDocument()->GetModifiedCount());
}

TEST_F(SelectionVerbsTest, DeleteNeedsSomethingBesidesTheStartPart) {
  EXPECT_FALSE(gui::ValidDeleteExists());
  Selector()->Add(start, view);
  EXPECT_FALSE(gui::ValidDeleteExists());
  Selector()->Add(o, view);
  EXPECT_TRUE(gui::ValidDeleteExists());
  Selector()->Clear(false);
  Selector()->Add(a, view);
  EXPECT_TRUE(gui::ValidDeleteExists());
  // Without a selection view nothing happens.
  Selector()->Clear(false);
  gui::DeleteSelected();
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
}

TEST_F(SelectionVerbsTest, ReferencesOfTerminalsAndConnectors) {
  const gui::PlanarObjectSet set = {b.get(), k.get()};
  EXPECT_TRUE(gui::CheckReferencing(Joint(b, 1), set));
  EXPECT_FALSE(gui::CheckReferencing(Joint(a, 1), set));
  EXPECT_TRUE(gui::CheckReferencing(OnConnector(k), set));
  EXPECT_FALSE(gui::CheckReferencing(OnConnector(m), set));
  EXPECT_FALSE(gui::CheckReferencing(tavix::apl::ConnectorTerminal(P(1, 1)), set));
  EXPECT_TRUE(gui::CheckReferencing(*m, set));
  EXPECT_TRUE(gui::CheckReferencing(*n, set));
  EXPECT_FALSE(gui::CheckReferencing(*o, set));
}

TEST_F(SelectionVerbsTest, PastesFromTheMenuStepFurtherEachTime) {
  const struct {
    bool grid;
    V first, second;
  } rows[] = {{false, V(20, 20), V(40, 40)}, {true, V(10, 10), V(20, 20)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.grid ? "grid on" : "grid off");
    WinView::EnableGrid(row.grid);
    Selector()->Clear(false);
    Selector()->Add(k, view);
    Selector()->Add(a, view);
    Selector()->Add(b, view);
    Selector()->Add(start, view);
    ASSERT_TRUE(gui::ValidCopyExists());
    gui::CopySelected();
    for (const V& offset : {row.first, row.second}) {
      gui::PasteSelected(view, nullptr);
      EXPECT_EQ(1, Manager()->GetSessionCommandCount());
      Manager()->CommitCommand();
      // Copies of a, b and k (the start part is never copied), in ascending id of the originals.
      std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
      Selector()->GetSelection(selection);
      ASSERT_EQ(3u, selection.size());
      const boost::shared_ptr<Part> pa = boost::dynamic_pointer_cast<Part>(selection[0].lock());
      const boost::shared_ptr<Part> pb = boost::dynamic_pointer_cast<Part>(selection[1].lock());
      const boost::shared_ptr<Connector> pk = boost::dynamic_pointer_cast<Connector>(selection[2].lock());
      ASSERT_TRUE(pa && pb && pk);
      EXPECT_EQ(a->GetOrigin() + offset, pa->GetOrigin());
      EXPECT_EQ(b->GetOrigin() + offset, pb->GetOrigin());
      EXPECT_EQ(pa, pk->GetSrcTerminal().m_part_data.m_ptr.lock());
      EXPECT_EQ(pb, pk->GetDstTerminal().m_part_data.m_ptr.lock());
      EXPECT_EQ(pk->CalcSrcPoint(pk->GetSrcTerminal()), pk->GetVertex(0));
      EXPECT_TRUE(Drawn(view, pa));
    }
  }
  WinView::EnableGrid(false);
}

TEST_F(SelectionVerbsTest, PastesAtADropPositionSnappedWithTheGrid) {
  Selector()->Add(a, view);
  gui::CopySelected();
  const tavix::base::Box2<int> box = Manager()->GetCloner()->GetBox();
  ASSERT_EQ(a->GetBox(), box);
  // A drop at the sheet point (133, 76): the box lands there with the grid off, on (130, 80) with it on.
  const struct {
    bool grid;
    P lower;
  } rows[] = {{false, P(133, 76)}, {true, P(130, 80)}};
  for (const auto& row : rows) {
    WinView::EnableGrid(row.grid);
    const P drop = Pixel(view, At(P(133, 76)));
    gui::PasteSelected(view, &drop);
    Manager()->CommitCommand();
    std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
    Selector()->GetSelection(selection);
    ASSERT_EQ(1u, selection.size());
    const boost::shared_ptr<Part> copy = boost::dynamic_pointer_cast<Part>(selection[0].lock());
    ASSERT_TRUE(copy);
    EXPECT_EQ(At(row.lower), copy->GetBox().lower()) << row.grid;
  }
  WinView::EnableGrid(false);
  // A drop does not count as a paste from the menu.
  EXPECT_EQ(0, Manager()->GetCloner()->GetPasteCount());
}

TEST_F(SelectionVerbsTest, PastingAnEmptyClipboardMakesNoCommand) {
  gui::PasteSelected(view, nullptr);
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
}

TEST(PartOrderTest, PositionsInThePartLists) {
  const std::map<int, int> positions = {
      {0, 0},   {7, 7},    {20, 0},   {45, 25},     {60, 0},   {62, 2},   {70, 0},   {74, 4},    {80, 0},
      {82, 2},  {90, 1},   {93, 4},   {94, 6},      {108, 20}, {109, 0},  {110, 21}, {113, 24},  {114, 5},
      {130, 0}, {131, 3},  {134, 6},  {135, 9},     {138, 12}, {139, 15}, {144, 20}, {145, 21},  {146, 1},
      {147, 2}, {148, 7},  {149, 8},  {150, 0},     {154, 4},  {155, 6},  {157, 8},  {158, 0},   {166, 8},
      {200, 5}, {300, 14}, {301, 13}, {1000, 1000}, {-1, -1},  {8, 8},    {46, 46},  {167, 167}, {299, 299}};
  for (const auto& p : positions)
    EXPECT_EQ(p.second, gui::GetPartOrder(p.first)) << p.first;
}

TEST(PartOrderTest, EachTypeOfACategoryHasItsOwnPosition) {
  std::map<int, std::set<int> > used;
  const tavix::apl::PartTypeRow* rows = tavix::apl::GetPartTypeTable();
  for (std::size_t i = 0; i < tavix::apl::GetPartTypeCount(); ++i) {
    if (rows[i].category < 0)
      continue;
    const int position = gui::GetPartOrder(rows[i].type);
    EXPECT_TRUE(used[rows[i].category].insert(position).second)
        << rows[i].enumerator << " shares position " << position << " in category " << rows[i].category;
  }
  EXPECT_EQ(9u, used.size());
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "DocumentFixture.h"
#include "tavix/apl/Selector.h"

namespace {

using tavix::apl::SelectableEntity;
using tavix::apl::Selector;
using tavix::test::CountingView;
using tavix::test::SelectableProbe;

typedef boost::shared_ptr<SelectableProbe> Probe;
const SelectableEntity::SelectionState kNone = SelectableEntity::SS_NONE;
const SelectableEntity::SelectionState kSingle = SelectableEntity::SS_SINGLE;
const SelectableEntity::SelectionState kMultiple = SelectableEntity::SS_MULTIPLE;

// Three entities of view v and one of view w.
class SelectorTest : public ::testing::Test {
 protected:
  std::vector<SelectableEntity*> Selection() {
    std::vector<boost::weak_ptr<SelectableEntity> > held;
    m_selector->GetSelection(held);
    std::vector<SelectableEntity*> out;
    for (const auto& entity : held)
      out.push_back(entity.lock().get());
    return out;
  }

  boost::shared_ptr<Selector> m_selector = Selector::New();
  CountingView v, w;
  Probe a = boost::make_shared<SelectableProbe>(), b = boost::make_shared<SelectableProbe>(),
        c = boost::make_shared<SelectableProbe>();
};

TEST_F(SelectorTest, AnEntityStartsUnselected) {
  EXPECT_EQ(kNone, a->GetSelectionState());
  EXPECT_FALSE(a->IsSelected());
  EXPECT_FALSE(m_selector->HasSelection());
  EXPECT_EQ(nullptr, m_selector->GetView());
  for (auto state : {kSingle, kMultiple}) {
    a->SetSelectionState(state);
    EXPECT_TRUE(a->IsSelected());
  }
}

TEST_F(SelectorTest, SelectOnlyRendersTheViewOfThePreviousSelection) {
  m_selector->SelectOnly(a, &v);
  EXPECT_EQ(kSingle, a->GetSelectionState());
  EXPECT_EQ(&v, m_selector->GetView());
  EXPECT_EQ(0, v.m_renders);  // there was no earlier selection

  m_selector->SelectOnly(b, &v);
  EXPECT_EQ(kNone, a->GetSelectionState());
  EXPECT_EQ(kSingle, b->GetSelectionState());
  EXPECT_EQ(1, v.m_renders);

  m_selector->SelectOnly(c, &w);
  EXPECT_EQ(kNone, b->GetSelectionState());
  EXPECT_EQ(2, v.m_renders);
  EXPECT_EQ(0, w.m_renders);
  EXPECT_EQ((std::vector<SelectableEntity*>{c.get()}), Selection());
}

TEST_F(SelectorTest, AddMakesEverySelectedEntityOneOfSeveral) {
  m_selector->Add(a, &v);
  EXPECT_EQ(kMultiple, a->GetSelectionState());  // also when it is the only one

  m_selector->SelectOnly(a, &v);
  m_selector->Add(b, &v);
  EXPECT_EQ(kMultiple, a->GetSelectionState());
  EXPECT_EQ(kMultiple, b->GetSelectionState());
  EXPECT_EQ(1, v.m_renders);  // only SelectOnly rendered

  m_selector->Add(a, &v);  // already held
  EXPECT_EQ((std::vector<SelectableEntity*>{a.get(), b.get()}), Selection());
  EXPECT_EQ(1, v.m_renders);
}

TEST_F(SelectorTest, AddInAnotherViewClearsAndRendersTheOldOne) {
  m_selector->Add(a, &v);
  m_selector->Add(b, &v);
  m_selector->Add(c, &w);
  EXPECT_EQ(kNone, a->GetSelectionState());
  EXPECT_EQ(kNone, b->GetSelectionState());
  EXPECT_EQ(kMultiple, c->GetSelectionState());
  EXPECT_EQ(1, v.m_renders);
  EXPECT_EQ(0, w.m_renders);
  EXPECT_EQ(&w, m_selector->GetView());
  EXPECT_EQ((std::vector<SelectableEntity*>{c.get()}), Selection());
}

TEST_F(SelectorTest, RemoveDropsOnlyThatEntityAndKeepsTheView) {
  m_selector->Add(a, &v);
  m_selector->Add(b, &v);
  m_selector->Remove(c.get());  // not held: untouched
  c->SetSelectionState(kSingle);
  m_selector->Remove(c.get());
  EXPECT_EQ(kSingle, c->GetSelectionState());

  m_selector->Remove(b.get());
  EXPECT_EQ(kNone, b->GetSelectionState());
  EXPECT_EQ(kMultiple, a->GetSelectionState());
  m_selector->Remove(a.get());
  EXPECT_FALSE(m_selector->HasSelection());
  EXPECT_EQ(&v, m_selector->GetView());
  EXPECT_EQ(0, v.m_renders);
}

TEST_F(SelectorTest, ClearRendersOnlyWhenAsked) {
  for (bool redraw : {false, true}) {
    m_selector->Add(a, &v);
    m_selector->Add(b, &v);
    const int renders = v.m_renders;
    m_selector->Clear(redraw);
    EXPECT_EQ(kNone, a->GetSelectionState());
    EXPECT_EQ(kNone, b->GetSelectionState());
    EXPECT_EQ(nullptr, m_selector->GetView());
    EXPECT_FALSE(m_selector->HasSelection());
    EXPECT_EQ(renders + (redraw ? 1 : 0), v.m_renders);
  }
  m_selector->Clear(true);  // no view: nothing to render
  EXPECT_EQ(1, v.m_renders);
}

TEST_F(SelectorTest, GetSelectionAppendsInInsertionOrder) {
  m_selector->Add(c, &v);
  m_selector->Add(a, &v);
  m_selector->Add(b, &v);
  std::vector<boost::weak_ptr<SelectableEntity> > held{b};
  m_selector->GetSelection(held);
  ASSERT_EQ(4u, held.size());
  EXPECT_EQ(b.get(), held[0].lock().get());
  EXPECT_EQ(c.get(), held[1].lock().get());
  EXPECT_EQ(a.get(), held[2].lock().get());
  EXPECT_EQ(b.get(), held[3].lock().get());
}

TEST_F(SelectorTest, ADestroyedEntityStaysHeldUntilCleared) {
  m_selector->SelectOnly(a, &v);
  SelectableEntity* const gone = a.get();
  a.reset();
  EXPECT_TRUE(m_selector->HasSelection());
  EXPECT_EQ((std::vector<SelectableEntity*>{nullptr}), Selection());
  m_selector->Remove(gone);  // never matches
  EXPECT_TRUE(m_selector->HasSelection());
  // The one entry left is gone: adding another sets no state on it.
  m_selector->Add(b, &v);
  EXPECT_EQ(kMultiple, b->GetSelectionState());
  EXPECT_EQ((std::vector<SelectableEntity*>{nullptr, b.get()}), Selection());
  m_selector->Clear(false);
  EXPECT_FALSE(m_selector->HasSelection());
  EXPECT_EQ(kNone, b->GetSelectionState());
}

// An entity taken out by Remove, SelectOnly or Clear is held again when it is added again, once; a
// selection of thousands keeps each entity once, in the order of its first adding.
TEST_F(SelectorTest, AnEntityLeftOutIsAddedAgainOnceAndManyKeepTheirOrder) {
  m_selector->Add(a, &v);
  m_selector->Add(b, &v);
  m_selector->Remove(a.get());
  m_selector->Add(a, &v);
  m_selector->Add(a, &v);
  EXPECT_EQ((std::vector<SelectableEntity*>{b.get(), a.get()}), Selection());
  m_selector->SelectOnly(c, &v);
  m_selector->Add(b, &v);
  m_selector->Add(c, &v);
  EXPECT_EQ((std::vector<SelectableEntity*>{c.get(), b.get()}), Selection());
  m_selector->Clear(false);
  m_selector->Add(c, &v);
  EXPECT_EQ((std::vector<SelectableEntity*>{c.get()}), Selection());
  m_selector->Clear(false);

  std::vector<Probe> many;
  std::vector<SelectableEntity*> expected;
  for (int i = 0; i < 20000; ++i) {
    many.push_back(boost::make_shared<SelectableProbe>());
    expected.push_back(many.back().get());
  }
  for (const Probe& probe : many)
    m_selector->Add(probe, &v);
  for (auto it = many.rbegin(); it != many.rend(); ++it)
    m_selector->Add(*it, &v);
  EXPECT_TRUE(expected == Selection());
  EXPECT_EQ(kMultiple, many.front()->GetSelectionState());
  EXPECT_EQ(kMultiple, many.back()->GetSelectionState());
}

}  // namespace

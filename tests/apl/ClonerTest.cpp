#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "ConnectorFixture.h"
#include "fixtures/CatchException.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/ClonerImpl.h"
#include "tavix/apl/ConnectorImpl.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartImpl.h"
#include "tavix/apl/PartType.h"

namespace {

using tavix::apl::Cloner;
using tavix::apl::ClonerImpl;
using tavix::apl::Connector;
using tavix::apl::Part;
using tavix::apl::PartType;
using tavix::apl::PlanarObject;
using tavix::test::CatchException;
using P = tavix::base::Point2<int>;
typedef std::vector<boost::shared_ptr<PlanarObject> > Objects;

// The switch of a test double's Clone: while armed, Clone throws code 7.
typedef boost::shared_ptr<bool> Arm;

void ThrowWhenArmed(const Arm& arm) {
  if (*arm)
    throw tavix::base::Exception(7, "clone refused", __FILE__, __LINE__);
}

// A part whose copies are parts of the same kind, sharing the switch.
class ThrowingPart : public tavix::apl::PartImpl {
 public:
  ThrowingPart(const boost::shared_ptr<tavix::apl::PartInfo>& info,
               const boost::shared_ptr<tavix::apl::PartDesign>& design, const Arm& arm)
      : PartImpl(info, design, nullptr), m_arm(arm) {}

  boost::shared_ptr<PlanarObject> Clone() override {
    ThrowWhenArmed(m_arm);
    const boost::shared_ptr<ThrowingPart> clone =
        boost::make_shared<ThrowingPart>(GetPartInfo()->Clone(), GetPartDesign()->Clone(), m_arm);
    clone->SetOrigin(GetOrigin());
    return clone;
  }

 private:
  Arm m_arm;
};

// A connector whose copies are connectors of the same kind, sharing the switch.
class ThrowingConnector : public tavix::apl::ConnectorImpl {
 public:
  ThrowingConnector(const tavix::apl::ConnectorTerminal& src,
                    const boost::shared_ptr<tavix::apl::ConnectorDesign>& design, const Arm& arm)
      : ConnectorImpl(TYPE_NORMAL, src, design, nullptr), m_arm(arm) {}

  static boost::shared_ptr<ThrowingConnector> New(
      const tavix::apl::ConnectorTerminal& src, const tavix::apl::ConnectorTerminal& dst,
      const boost::shared_ptr<tavix::apl::ConnectorDesign>& design, const Arm& arm) {
    const boost::shared_ptr<ThrowingConnector> c = boost::make_shared<ThrowingConnector>(src, design, arm);
    c->SetDstTerminal(dst);
    return c;
  }

  boost::shared_ptr<PlanarObject> Clone() override {
    ThrowWhenArmed(m_arm);
    return New(GetSrcTerminal(), GetDstTerminal(), GetDesign()->Clone(), m_arm);
  }

 private:
  Arm m_arm;
};

// A small chart: the start part "Start" above "lamp" above "motor", "valve" beside the motor, and
// connectors named by their ends.
class ClonerTest : public tavix::test::ConnectorFixture {
 protected:
  ClonerTest() {
    Add("Start", Tagged("Start", P(0, 0), PartType::PT_OTHER_START));
    Add("lamp", Tagged("lamp", P(0, 100)));
    Add("motor", Tagged("motor", P(0, 200)));
    Add("valve", Tagged("valve", P(200, 200)));
    Add("Start-lamp", Link(PartEnd("Start"), PartEnd("lamp", Terminal::JOINT_CENTER_TOP)));
    Add("lamp-motor", Link(PartEnd("lamp"), PartEnd("motor", Terminal::JOINT_CENTER_TOP)));
    Add("motor-valve",
        Link(PartEnd("motor", Terminal::JOINT_RIGHT_CENTER), PartEnd("valve", Terminal::JOINT_LEFT_CENTER)));
    Add("valve-on-lamp-motor",
        Link(PartEnd("valve", Terminal::JOINT_CENTER_TOP),
             OnConnector(boost::dynamic_pointer_cast<Connector>(m_chart["lamp-motor"]), 0, 0.5)));
    Add("free", Link(Terminal(P(400, 0)), Terminal(P(500, 0))));
    Add("lamp-point", Link(PartEnd("lamp", Terminal::JOINT_RIGHT_CENTER), Terminal(P(300, 120))));
    // Connectors whose target has gone.
    {
      const boost::shared_ptr<Part> gone = Tagged("gone", P(400, 200));
      Add("lamp-gone", Link(PartEnd("lamp"), Terminal(Terminal::JOINT_CENTER_TOP, gone)));
      const boost::shared_ptr<Connector> gone_connector = Link(Terminal(P(600, 0)), Terminal(P(600, 100)));
      Add("lamp-on-gone", Link(PartEnd("lamp"), OnConnector(gone_connector, 0, 0.5)));
    }
  }

  // A part of the given type whose info's tag is tag.
  static boost::shared_ptr<Part> Tagged(const std::string& tag, const P& origin,
                                        PartType::Value type = PartType::PT_IO_BIT_OUTPUT) {
    const boost::shared_ptr<Part> part = MakePart(origin);
    part->GetPartInfo()->m_tag = tag;
    part->GetPartInfo()->m_ptype = type;
    return part;
  }

  static boost::shared_ptr<Connector> Link(const Terminal& src, const Terminal& dst) {
    return Connector::New(Connector::TYPE_NORMAL, src, dst, MakeDesign(5), nullptr);
  }

  Terminal PartEnd(const std::string& name, Terminal::Joint joint = Terminal::JOINT_CENTER_BOTTOM) {
    return Terminal(joint, boost::dynamic_pointer_cast<Part>(m_chart.at(name)));
  }

  void Add(const std::string& name, const boost::shared_ptr<PlanarObject>& object) { m_chart[name] = object; }

  // The chart's objects of those names; "-" stands for an empty reference.
  Objects Select(const std::vector<std::string>& names) const {
    Objects out;
    for (const std::string& name : names)
      out.push_back(name == "-" ? boost::shared_ptr<PlanarObject>() : m_chart.at(name));
    return out;
  }

  // One line per copy: "P:" and the tag for a part; "C:", its ends and "->" for a connector, where an
  // end on a copy is "P" or "C" with the copy's index, an end on anything else "?", a free point
  // "(x,y)". A copy that is one of the chart's own objects is "original".
  std::vector<std::string> Describe(const Objects& copies) const {
    std::vector<std::string> out;
    for (const boost::shared_ptr<PlanarObject>& copy : copies) {
      const bool original = std::any_of(m_chart.begin(), m_chart.end(),
                                        [&](const auto& entry) { return entry.second == copy; });
      if (original) {
        out.push_back("original");
      } else if (const boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(copy)) {
        out.push_back("P:" + part->GetPartInfo()->m_tag);
      } else if (const boost::shared_ptr<Connector> c = boost::dynamic_pointer_cast<Connector>(copy)) {
        out.push_back("C:" + End(c->GetSrcTerminal(), copies) + "->" + End(c->GetDstTerminal(), copies));
      } else {
        out.push_back("other");
      }
    }
    return out;
  }

  static std::string End(const Terminal& t, const Objects& copies) {
    if (Terminal::TYPE_POINT == t.m_type)
      return "(" + std::to_string(t.m_pos.x) + "," + std::to_string(t.m_pos.y) + ")";
    const boost::shared_ptr<PlanarObject> target = t.GetReference().lock();
    const auto it = std::find(copies.begin(), copies.end(), target);
    if (!target || it == copies.end())
      return "?";
    return (Terminal::TYPE_PART == t.m_type ? "P" : "C") + std::to_string(it - copies.begin());
  }

  std::map<std::string, boost::shared_ptr<PlanarObject> > m_chart;
};

TEST_F(ClonerTest, CopyRulesDecideWhatIsCopiedAndReattachTheCopies) {
  struct Case {
    const char* name;
    std::vector<std::string> selection;
    std::vector<std::string> copies;
  };
  const Case cases[] = {
      {"the start part alone", {"Start"}, {}},
      {"the start part with a part", {"Start", "lamp"}, {"P:lamp"}},
      {"the start part with its connector", {"Start", "Start-lamp", "lamp"}, {"P:lamp"}},
      {"connectors between selected and unselected parts",
       {"lamp", "motor", "lamp-motor", "motor-valve"},
       {"P:lamp", "P:motor", "C:P0->P1"}},
      {"a connector alone", {"lamp-motor"}, {}},
      {"a connector on a copied connector, in a later pass",
       {"valve-on-lamp-motor", "lamp", "motor", "valve", "lamp-motor"},
       {"C:P3->C4", "P:lamp", "P:motor", "P:valve", "C:P1->P2"}},
      {"a connector on a connector left out",
       {"valve", "valve-on-lamp-motor", "lamp"},
       {"P:valve", "P:lamp"}},
      {"both ends free", {"free"}, {"C:(400,0)->(500,0)"}},
      {"a free end from an unselected part", {"lamp-point"}, {}},
      {"a free end from a selected part", {"lamp-point", "lamp"}, {"C:P1->(300,120)", "P:lamp"}},
      {"an end on a part that is gone", {"lamp", "lamp-gone"}, {"P:lamp"}},
      {"an end on a connector that is gone", {"lamp", "lamp-on-gone"}, {"P:lamp"}},
      {"an object listed twice", {"lamp", "free", "lamp"}, {"P:lamp", "C:(400,0)->(500,0)"}},
      {"an empty reference", {"-", "motor"}, {"P:motor"}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Objects selection = Select(c.selection);
    EXPECT_EQ(!c.copies.empty(), Cloner::ValidExists(selection));

    const boost::shared_ptr<Cloner> cloner = Cloner::New();
    for (const boost::shared_ptr<PlanarObject>& object : selection)
      cloner->Add(object);
    cloner->Snapshot();
    EXPECT_EQ(!c.copies.empty(), cloner->HasObjects());
    // Two pastes: each one a fresh set of copies joined among themselves.
    Objects first(1, m_chart.at("valve"));
    Objects second;
    cloner->CloneInto(first);
    cloner->CloneInto(second);
    EXPECT_EQ(c.copies, Describe(first));
    EXPECT_EQ(c.copies, Describe(second));
    for (const boost::shared_ptr<PlanarObject>& copy : first)
      EXPECT_EQ(second.end(), std::find(second.begin(), second.end(), copy));
  }
}

TEST_F(ClonerTest, CopiesKeepTheirPlaceAndLaterEditsOfTheOriginalsDoNotReachThem) {
  const boost::shared_ptr<Connector> on_connector =
      boost::dynamic_pointer_cast<Connector>(m_chart.at("valve-on-lamp-motor"));
  const std::vector<P> route = Vertices(*on_connector);
  const boost::shared_ptr<Cloner> cloner = Cloner::New();
  for (const char* name : {"lamp", "motor", "valve", "lamp-motor", "valve-on-lamp-motor"})
    cloner->Add(m_chart.at(name));
  cloner->Snapshot();

  boost::dynamic_pointer_cast<Part>(m_chart.at("motor"))->SetOrigin(P(0, 900));
  boost::dynamic_pointer_cast<Part>(m_chart.at("lamp"))->GetPartInfo()->m_tag = "renamed";
  Objects copies;
  cloner->CloneInto(copies);
  ASSERT_EQ(5u, copies.size());
  EXPECT_EQ(P(0, 200), boost::dynamic_pointer_cast<Part>(copies[1])->GetOrigin());
  EXPECT_EQ("P:lamp", Describe(copies)[0]);
  // The copy ends on the middle of the copied connector, as the original did before the move.
  EXPECT_EQ(route, Vertices(*boost::dynamic_pointer_cast<Connector>(copies[4])));
  EXPECT_EQ(0.5,
            boost::dynamic_pointer_cast<Connector>(copies[4])->GetDstTerminal().m_connector_data.m_param);
}

TEST_F(ClonerTest, CopiesComeInTheOrderOfTheSourceList) {
  // Listed against and along the order of their addresses, which the copies must not follow.
  std::vector<boost::shared_ptr<Part> > parts;
  for (int i = 0; i < 8; ++i)
    parts.push_back(Tagged("p" + std::to_string(i), P(0, 100 * i)));
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return b.get() < a.get(); });
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1)
      std::reverse(parts.begin(), parts.end());
    const boost::shared_ptr<Cloner> cloner = Cloner::New();
    std::vector<std::string> expected;
    for (const boost::shared_ptr<Part>& part : parts) {
      cloner->Add(part);
      expected.push_back("P:" + part->GetPartInfo()->m_tag);
    }
    cloner->Snapshot();
    Objects copies;
    cloner->CloneInto(copies);
    EXPECT_EQ(expected, Describe(copies));
    // One application of the rules alone, so that two reorderings cannot cancel out.
    ClonerImpl::CloneObjects(Objects(parts.begin(), parts.end()), copies);
    EXPECT_EQ(expected, Describe(copies));
  }
}

TEST_F(ClonerTest, BoxIsTheUnionOfTheContentAndEmptyAfterClear) {
  // The lamp's panel spans (0, 100) to (100, 140); the free connector (400, 0) to (500, 0).
  ASSERT_EQ(tavix::base::Box2<int>(P(0, 100), P(100, 140)), m_chart.at("lamp")->GetBox());
  const boost::shared_ptr<ClonerImpl> cloner = boost::dynamic_pointer_cast<ClonerImpl>(Cloner::New());
  ASSERT_TRUE(cloner);
  EXPECT_TRUE(cloner->GetBox().is_null());
  cloner->Add(m_chart.at("lamp"));
  cloner->Add(m_chart.at("free"));
  cloner->Snapshot();
  EXPECT_EQ(tavix::base::Box2<int>(P(0, 0), P(500, 140)), cloner->GetBox());
  EXPECT_EQ(P(0, 0), cloner->GetOrigin());

  // Clear drops the content and what was added since the snapshot.
  cloner->Add(m_chart.at("motor"));
  cloner->Clear();
  EXPECT_FALSE(cloner->HasObjects());
  EXPECT_TRUE(cloner->GetBox().is_null());
  cloner->Snapshot();
  EXPECT_FALSE(cloner->HasObjects());
}

TEST_F(ClonerTest, PasteCountStartsUnsetCountsFromAResetAndIsUnsetAfterClear) {
  const boost::shared_ptr<Cloner> cloner = Cloner::New();
  EXPECT_EQ(-1, cloner->GetPasteCount());
  cloner->ResetPasteCount();
  EXPECT_EQ(0, cloner->GetPasteCount());
  cloner->IncrementPasteCount();
  EXPECT_EQ(1, cloner->GetPasteCount());
  cloner->IncrementPasteCount();
  EXPECT_EQ(2, cloner->GetPasteCount());
  // A new copy starts again.
  cloner->Clear();
  EXPECT_EQ(-1, cloner->GetPasteCount());
  cloner->ResetPasteCount();
  EXPECT_EQ(0, cloner->GetPasteCount());
  cloner->IncrementPasteCount();
  EXPECT_EQ(1, cloner->GetPasteCount());
  // Neither a snapshot nor a paste touches the count.
  cloner->Add(m_chart.at("lamp"));
  cloner->Snapshot();
  Objects copies;
  cloner->CloneInto(copies);
  EXPECT_EQ(1, cloner->GetPasteCount());
}

TEST_F(ClonerTest, AThrowingCloneLeavesEveryListAsItWas) {
  struct Double {
    const char* name;
    std::function<boost::shared_ptr<PlanarObject>(const Arm&)> make;
    const char* copy;
  };
  const Double doubles[] = {
      {"part",
       [](const Arm& arm) {
         const boost::shared_ptr<Part> sample = MakePart(P(0, 0));
         sample->GetPartInfo()->m_tag = "double";
         return boost::make_shared<ThrowingPart>(sample->GetPartInfo(), sample->GetPartDesign(), arm);
       },
       "P:double"},
      {"connector",
       [](const Arm& arm) {
         return ThrowingConnector::New(Terminal(P(7, 7)), Terminal(P(9, 9)), MakeDesign(5), arm);
       },
       "C:(7,7)->(9,9)"},
  };
  for (const Double& d : doubles) {
    SCOPED_TRACE(d.name);
    const Arm arm = boost::make_shared<bool>(false);
    const boost::shared_ptr<PlanarObject> thrower = d.make(arm);
    const boost::shared_ptr<Cloner> cloner = Cloner::New();
    cloner->Add(m_chart.at("lamp"));
    cloner->Snapshot();

    // Snapshot: the content stays, and so do the objects added since.
    cloner->Add(m_chart.at("motor"));
    cloner->Add(thrower);
    *arm = true;
    EXPECT_EQ(7, CatchException([&] { cloner->Snapshot(); }).code);
    Objects copies;
    cloner->CloneInto(copies);
    EXPECT_EQ((std::vector<std::string>{"P:lamp"}), Describe(copies));
    *arm = false;
    cloner->Snapshot();
    cloner->CloneInto(copies);
    EXPECT_EQ((std::vector<std::string>{"P:motor", d.copy}), Describe(copies));

    // CloneInto: the destination keeps its objects.
    *arm = true;
    const Objects before = copies;
    EXPECT_EQ(7, CatchException([&] { cloner->CloneInto(copies); }).code);
    EXPECT_EQ(before, copies);
    EXPECT_TRUE(cloner->HasObjects());

    // ValidExists: the exception reaches the caller, the list is kept.
    const Objects selection = {m_chart.at("lamp"), thrower};
    const Objects kept = selection;
    EXPECT_EQ(7, CatchException([&] { Cloner::ValidExists(selection); }).code);
    EXPECT_EQ(kept, selection);
    *arm = false;
    EXPECT_TRUE(Cloner::ValidExists(selection));
  }
}

TEST(ClonerOfTheManagerTest, TheManagerKeepsOneClipboardForEveryProgram) {
  tavix::apl::DocumentManager::Destroy();
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  Cloner* const cloner = manager->GetCloner();
  ASSERT_NE(nullptr, cloner);
  EXPECT_EQ(cloner, manager->GetCloner());
  EXPECT_FALSE(cloner->HasObjects());
  EXPECT_EQ(-1, cloner->GetPasteCount());
  cloner->ResetPasteCount();
  EXPECT_EQ(0, manager->GetCloner()->GetPasteCount());
  tavix::apl::DocumentManager::Destroy();
  EXPECT_EQ(-1, tavix::apl::DocumentManager::Instance()->GetCloner()->GetPasteCount());
  tavix::apl::DocumentManager::Destroy();
}

}  // namespace

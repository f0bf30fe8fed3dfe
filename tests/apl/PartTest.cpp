// Parts without drawing: the label rule, info and design changes, the box, clones, pre-conditions and
// the archive form.
#include <string>

#include <gtest/gtest.h>

#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/PartImpl.h"

#include "ArchiveText.h"
#include "SheetFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/PartSamples.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::apl::ImageType;
using tavix::apl::Part;
using tavix::apl::PartDesign;
using tavix::apl::PartImpl;
using tavix::apl::PartInfo;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::test::SampleDesign;
using tavix::test::SampleInfo;

class PartTest : public tavix::test::SheetFixture {
 protected:
  static boost::shared_ptr<PartImpl> NewPart(boost::shared_ptr<PartInfo> info,
                                             boost::shared_ptr<PartDesign> design = SampleDesign()) {
    return boost::dynamic_pointer_cast<PartImpl>(Part::New(info, design, nullptr));
  }
};

std::string SaveRepository(const boost::shared_ptr<tavix::core::Repository>& repository) {
  return tavix::test::SaveArchive("repository", repository);
}

boost::shared_ptr<tavix::core::Repository> LoadRepository(const std::string& xml) {
  return tavix::test::LoadArchive<tavix::core::Repository>("repository", xml);
}

}  // namespace

TEST_F(PartTest, TheLabelIsTheCommentOrElseTheTag) {
  struct Case {
    std::string tag, comment, label;
  };
  const Case cases[] = {{"Bit output", "", "Bit output"}, {"Bit output", "Lamp on", "Lamp on"}, {"", "", ""}};
  for (const Case& c : cases) {
    const boost::shared_ptr<PartInfo> info = SampleInfo(ImageType::IT_PROCESS, c.tag, c.comment);
    const boost::shared_ptr<PartImpl> part = NewPart(info);
    ASSERT_TRUE(part);
    EXPECT_EQ(c.label, part->GetText()) << c.tag << "/" << c.comment;
    // The shared info itself takes the tag as its comment.
    EXPECT_EQ(c.label, info->m_comment);
    EXPECT_EQ(info, part->GetPartInfo());
  }
}

TEST_F(PartTest, EachImageTypeGetsItsDrawerAndOthersAreRefused) {
  struct Case {
    ImageType::Value image;
    bool (*is)(tavix::apl::pd::PartDrawer*);
  };
  const Case cases[] = {
      // clang-format off
      {ImageType::IT_TERMINATOR, [](tavix::apl::pd::PartDrawer* d) { return !!dynamic_cast<tavix::apl::pd::TerminatorDrawer*>(d); }},
      {ImageType::IT_PROCESS, [](tavix::apl::pd::PartDrawer* d) { return !!dynamic_cast<tavix::apl::pd::ProcessDrawer*>(d); }},
      {ImageType::IT_PRED_PROCESS, [](tavix::apl::pd::PartDrawer* d) { return !!dynamic_cast<tavix::apl::pd::PredProcessDrawer*>(d); }},
      {ImageType::IT_DECISION, [](tavix::apl::pd::PartDrawer* d) { return !!dynamic_cast<tavix::apl::pd::DecisionDrawer*>(d); }},
      // clang-format on
  };
  for (const Case& c : cases) {
    const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(c.image));
    EXPECT_TRUE(c.is(part->GetDrawer())) << c.image;
  }
  // A record whose generator has not set the image type.
  const tavix::base::Exception e =
      tavix::test::CatchException([&] { NewPart(SampleInfo(ImageType::IT_UNKNOWN)); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ 0 ]", e.message);
  // A failed rebuild keeps the drawer the part had.
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS, "tag", "Kept"));
  tavix::apl::pd::PartDrawer* before = part->GetDrawer();
  part->SetPartInfo(SampleInfo(ImageType::IT_UNKNOWN, "tag", "Kept"));
  EXPECT_EQ(100, tavix::test::CatchException([&] { part->AttachSketchPlane(nullptr); }).code);
  EXPECT_EQ(before, part->GetDrawer());
  EXPECT_EQ("Kept", part->GetText());
}

TEST_F(PartTest, EmptyInfoOrDesignIsAPreConditionViolation) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  const boost::shared_ptr<PartDesign> design = part->GetPartDesign();
  struct Case {
    std::function<void()> call;
    std::string expr;
  };
  const Case cases[] = {
      // clang-format off
      {[] { Part::New(boost::shared_ptr<PartInfo>(), SampleDesign(), nullptr); }, "info"},
      {[] { Part::New(SampleInfo(ImageType::IT_PROCESS), boost::shared_ptr<PartDesign>(), nullptr); }, "design"},
      {[&] { part->SetPartInfo(boost::shared_ptr<PartInfo>()); }, "info"},
      {[&] { part->SetPartDesign(boost::shared_ptr<PartDesign>()); }, "design"},
      // clang-format on
  };
  for (const Case& c : cases) {
    const tavix::base::Exception e = tavix::test::CatchException(c.call);
    EXPECT_EQ(-50, e.code);
    EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ " + c.expr + " ]", e.message);
  }
  EXPECT_EQ(design, part->GetPartDesign());
  EXPECT_EQ("Bit output", part->GetText());
}

TEST_F(PartTest, SetPartInfoFollowsANewCommentAndKeepsTheShape) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS, "tag", "Same"));
  part->SetText("Edited");
  // The same comment leaves the label alone.
  part->SetPartInfo(SampleInfo(ImageType::IT_PROCESS, "tag", "Same"));
  EXPECT_EQ("Edited", part->GetText());
  // Another comment is shown; an empty one becomes the tag.
  part->SetPartInfo(SampleInfo(ImageType::IT_PROCESS, "tag", "Other"));
  EXPECT_EQ("Other", part->GetText());
  part->SetPartInfo(SampleInfo(ImageType::IT_PROCESS, "New tag", ""));
  EXPECT_EQ("New tag", part->GetText());
  EXPECT_EQ("New tag", part->GetPartInfo()->m_comment);
  // The record it holds, set again: a kept comment leaves the label alone, an emptied one becomes the tag.
  const boost::shared_ptr<PartInfo> held = part->GetPartInfo();
  part->SetText("Edited again");
  part->SetPartInfo(held);
  EXPECT_EQ("Edited again", part->GetText());
  held->m_comment.clear();
  held->m_tag = "Held tag";
  part->SetPartInfo(held);
  EXPECT_EQ("Held tag", part->GetText());
  EXPECT_EQ("Held tag", held->m_comment);
  // Another image type takes effect with the next design.
  part->SetPartInfo(SampleInfo(ImageType::IT_DECISION, "New tag", ""));
  EXPECT_TRUE(dynamic_cast<tavix::apl::pd::ProcessDrawer*>(part->GetDrawer()));
  part->SetPartDesign(SampleDesign());
  EXPECT_TRUE(dynamic_cast<tavix::apl::pd::DecisionDrawer*>(part->GetDrawer()));
}

TEST_F(PartTest, ANewDesignKeepsTheBreakpointMarkAndDropsTheHighlight) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  part->SetChecked(true);
  part->SetHighlighted(true);
  EXPECT_TRUE(part->GetDrawer()->IsChecked());
  EXPECT_TRUE(part->GetDrawer()->IsHighlighted());
  const boost::shared_ptr<PartDesign> design = SampleDesign(120, 60);
  part->SetPartDesign(design);
  EXPECT_EQ(design, part->GetPartDesign());
  EXPECT_EQ(Size2<int>(120, 60), part->GetDrawer()->GetSize());
  EXPECT_TRUE(part->GetDrawer()->IsChecked());
  EXPECT_FALSE(part->GetDrawer()->IsHighlighted());
  // The drawer works on a copy of the design.
  design->m_panel_size = Size2<int>(1, 1);
  EXPECT_EQ(Size2<int>(120, 60), part->GetDrawer()->GetSize());
}

// The label in a fixed-pitch font: every ASCII character of IPAGothic is half an em wide, 5 units at size
// 10, and the label's box adds its stroke (1) on each side.
TEST_F(PartTest, TheBoxIsThePanelWidenedByALongerLabel) {
  boost::shared_ptr<PartDesign> design = SampleDesign();
  design->m_text_box.m_font_name = "IPAGothic";
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS, "Bit"), design);
  part->SetOrigin(Point2<int>(100, 200));
  EXPECT_EQ(Box2<int>(Point2<int>(100, 200), Point2<int>(180, 240)), part->GetBox());

  // 26 characters: a label 132 wide, centred on the panel from 100 + (80 - 132) / 2 = 74 to 206.
  part->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(Box2<int>(Point2<int>(74, 200), Point2<int>(206, 240)), part->GetBox());
  // 27: 137 wide, from 100 + trunc(-57 / 2) = 72 to 209.
  part->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
  EXPECT_EQ(Box2<int>(Point2<int>(72, 200), Point2<int>(209, 240)), part->GetBox());
}

TEST_F(PartTest, TheCentreIsTruncatedTowardZero) {
  // A 5 x 5 panel with an empty label, at two origins.
  const boost::shared_ptr<PartImpl> part =
      NewPart(SampleInfo(ImageType::IT_PROCESS, ""), SampleDesign(5, 5, 1));
  ASSERT_EQ(Box2<int>(Point2<int>(0, 0), Point2<int>(5, 5)), part->GetBox());
  EXPECT_EQ(Point2<int>(2, 2), part->GetCenter());
  part->SetOrigin(Point2<int>(-5, -5));
  ASSERT_EQ(Box2<int>(Point2<int>(-5, -5), Point2<int>(0, 0)), part->GetBox());
  EXPECT_EQ(Point2<int>(-2, -2), part->GetCenter());
}

TEST_F(PartTest, ACloneCopiesPlaceLabelInfoAndDesignButNoMarks) {
  const boost::shared_ptr<tavix::apl::SketchPlane> plane =
      tavix::apl::SketchPlane::New(tavix::base::Point3<double>(), nullptr);
  const boost::shared_ptr<PartImpl> part = boost::dynamic_pointer_cast<PartImpl>(
      Part::New(SampleInfo(ImageType::IT_DECISION, "tag", "Comment"), SampleDesign(), plane.get()));
  part->SetOrigin(Point2<int>(30, -40));
  part->SetText("Shown");
  part->SetZOrder(7);
  part->SetChecked(true);
  part->SetHighlighted(true);
  part->SetSelectionState(tavix::apl::SelectableEntity::SS_SINGLE);

  const boost::shared_ptr<PartImpl> clone = boost::dynamic_pointer_cast<PartImpl>(part->Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(Point2<int>(30, -40), clone->GetOrigin());
  EXPECT_EQ("Shown", clone->GetText());
  EXPECT_EQ(plane.get(), clone->GetSketchPlane());
  EXPECT_NE(part->GetPartInfo(), clone->GetPartInfo());
  EXPECT_EQ("Comment", clone->GetPartInfo()->m_comment);
  EXPECT_EQ(ImageType::IT_DECISION, clone->GetPartInfo()->m_itype);
  EXPECT_NE(part->GetPartDesign(), clone->GetPartDesign());
  EXPECT_EQ(Size2<int>(80, 40), clone->GetPartDesign()->m_panel_size);
  EXPECT_TRUE(dynamic_cast<tavix::apl::pd::DecisionDrawer*>(clone->GetDrawer()));
  EXPECT_EQ(0, clone->GetZOrder());
  EXPECT_FALSE(clone->IsChecked());
  EXPECT_FALSE(clone->IsHighlighted());
  EXPECT_FALSE(clone->GetDrawer()->IsChecked());
  EXPECT_FALSE(clone->IsSelected());
}

TEST_F(PartTest, TheBreakmarkBoxLiesLeftOfThePanelBottomAligned) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  part->SetOrigin(Point2<int>(100, 200));
  // The default breakmark is 10 x 10.
  EXPECT_EQ(Box2<int>(Point2<int>(90, 230), Point2<int>(100, 240)), part->GetBreakmarkBox());
  // Without a plane no screen point hits it.
  EXPECT_FALSE(part->HitBreakmark(100, Point2<int>(95, 235)));
}

TEST_F(PartTest, SavedInARepositoryAndLoadedBackWithoutDrawerOrPlane) {
  const boost::shared_ptr<tavix::core::Repository> repository = tavix::core::Repository::New();
  boost::shared_ptr<PartDesign> design = SampleDesign(90, 50, 3);
  design->m_text_box.m_font_name = "DejaVu Sans";
  const boost::shared_ptr<PartImpl> part =
      NewPart(SampleInfo(ImageType::IT_PRED_PROCESS, "Bit", "Saved"), design);
  part->SetOrigin(Point2<int>(-12, 34));
  part->SetZOrder(5);
  part->SetChecked(true);
  part->SetHighlighted(true);
  const int id = repository->Add(part);

  const std::string xml = SaveRepository(repository);
  // The file keeps the font name the design had; the object then holds "MS Gothic".
  EXPECT_NE(std::string::npos, xml.find("<m_font_name>DejaVu Sans</m_font_name>"));
  EXPECT_EQ("MS Gothic", design->m_text_box.m_font_name);
  EXPECT_NE(std::string::npos,
            xml.find("class_name=\"tavix::apl::PartImpl\" tracking_level=\"1\" version=\"1\""));
  const std::string order[] = {"<Part ",         "<Entity ",      "<m_z_order>5<",
                               "<m_origin",      "<x>-12</x>",    "<y>34</y>",
                               "<m_checked>1<",  "<m_part_info",  "tavix::apl::io::BitOutputInfo",
                               "<m_part_design", "<m_panel_size", "<m_fill",
                               "<m_stroke",      "<m_text_box"};
  std::string::size_type at = 0;
  for (const std::string& element : order) {
    at = xml.find(element, at);
    ASSERT_NE(std::string::npos, at) << element;
  }
  EXPECT_EQ(std::string::npos, xml.find("highlight"));

  const boost::shared_ptr<tavix::core::Repository> loaded = LoadRepository(xml);
  ASSERT_TRUE(loaded);
  const boost::shared_ptr<PartImpl> back = boost::dynamic_pointer_cast<PartImpl>(loaded->Get(id));
  ASSERT_TRUE(back);
  EXPECT_EQ(5, back->GetZOrder());
  EXPECT_EQ(Point2<int>(-12, 34), back->GetOrigin());
  EXPECT_TRUE(back->IsChecked());
  EXPECT_FALSE(back->IsHighlighted());
  EXPECT_EQ("Saved", back->GetPartInfo()->m_comment);
  EXPECT_EQ("Bit", back->GetPartInfo()->m_tag);
  EXPECT_EQ(ImageType::IT_PRED_PROCESS, back->GetPartInfo()->m_itype);
  const PartDesign& d = *back->GetPartDesign();
  EXPECT_EQ(Size2<int>(90, 50), d.m_panel_size);
  EXPECT_EQ(design->m_fill, d.m_fill);
  EXPECT_EQ(design->m_stroke, d.m_stroke);
  EXPECT_EQ("MS Gothic", d.m_text_box.m_font_name);
  EXPECT_EQ(10, d.m_text_box.m_font_size);
  EXPECT_EQ(design->m_text_box.m_text_color, d.m_text_box.m_text_color);

  // Without drawer and plane every query has an answer.
  EXPECT_EQ(nullptr, back->GetDrawer());
  EXPECT_EQ(nullptr, back->GetSketchPlane());
  EXPECT_EQ(Box2<int>(Point2<int>(-12, 34), Point2<int>(78, 84)), back->GetBox());
  EXPECT_EQ(Point2<int>(33, 59), back->GetCenter());
  EXPECT_TRUE(back->BoundingBox().is_null());
  EXPECT_FALSE(back->HitBreakmark(1000, Point2<int>(0, 0)));
  EXPECT_TRUE(back->GetBreakmarkBox().is_null());
  EXPECT_EQ("", back->GetText());
  back->SetText("nothing to show it");
  back->SetChecked(true);
  back->SetHighlighted(false);
  EXPECT_FALSE(back->GetScene().expired());
  EXPECT_FALSE(back->GetAttribute().expired());

  // Attaching builds the drawer with the label and the breakpoint mark.
  back->AttachSketchPlane(nullptr);
  ASSERT_TRUE(back->GetDrawer());
  EXPECT_TRUE(dynamic_cast<tavix::apl::pd::PredProcessDrawer*>(back->GetDrawer()));
  EXPECT_EQ("Saved", back->GetText());
  EXPECT_TRUE(back->GetDrawer()->IsChecked());
}

TEST_F(PartTest, APartWithoutInfoInTheFileIsRefused) {
  const boost::shared_ptr<tavix::core::Repository> repository = tavix::core::Repository::New();
  repository->Add(NewPart(SampleInfo(ImageType::IT_PROCESS)));
  std::string xml = SaveRepository(repository);
  // The info pointer becomes a null pointer.
  const std::string::size_type begin = xml.find("<m_part_info");
  const std::string::size_type end = xml.find("</m_part_info>");
  ASSERT_NE(std::string::npos, begin);
  ASSERT_NE(std::string::npos, end);
  xml.replace(begin, end + 14 - begin, "<m_part_info class_id=\"-1\"></m_part_info>");
  EXPECT_ANY_THROW(LoadRepository(xml));
}

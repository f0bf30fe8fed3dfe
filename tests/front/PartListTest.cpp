#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/PartImageProbes.h"
#include "fixtures/PartTypeRows.h"
#include "front/ListenerFixture.h"
#include "gui/DesignGroups.h"
#include "hst/ListView.h"
#include "hst/MainForm.h"
#include "hst/OptionForm.h"
#include "tavix/apl/PartDesign.h"

namespace {

using tavix::test::kTypedPartTypeCount;
using tavix::test::kTypedPartTypes;
using tavix::test::ListenerFixture;
using tavix::test::TypedPartType;

class PartListTest : public ListenerFixture {
 protected:
  void SetUp() override { StartEditor(); }

  std::vector<hst::ListView*> Lists() {
    hst::MainForm& m = *m_main;
    return {m.listView_io.get(),        m.listView_other.get(), m.listView_axis.get(),
            m.listView_ad.get(),        m.listView_da.get(),    m.listView_counter.get(),
            m.listView_operation.get(), m.listView_sci.get(),   m.listView_string.get()};
  }

  // The image of a list's item.
  boost::shared_ptr<hst::Bitmap> ImageOf(hst::ListView& list, const std::string& text) {
    for (const hst::ListViewItem& item : list.Items())
      if (item.Text == text)
        return list.LargeImageList()->Images().at(item.ImageIndex);
    ADD_FAILURE() << text << " is not listed";
    return hst::Bitmap::New(1, 1);
  }

  hst::Color DesignColor(int type) {
    const tavix::glps::Color c = tavix::apl::Setting::Instance()
                                     ->GetPartDesign(static_cast<tavix::apl::PartType::Value>(type))
                                     ->m_fill.color;
    return hst::Color::FromArgb(255, c.rgba.r(), c.rgba.g(), c.rgba.b());
  }
};

// The typed table's generated types of the category in list order, without the types never listed.
std::vector<const TypedPartType*> ListedTypes(int category) {
  std::vector<const TypedPartType*> rows;
  for (std::size_t i = 0; i < kTypedPartTypeCount; ++i) {
    const TypedPartType& row = kTypedPartTypes[i];
    if (row.generated && row.category == category && row.type != 24 && row.type != 132 && row.type != 144)
      rows.push_back(&row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TypedPartType* a, const TypedPartType* b) {
    return gui::GetPartOrder(a->type) < gui::GetPartOrder(b->type);
  });
  return rows;
}

TEST_F(PartListTest, NineListsInPartOrderWithAnOutlinedImageOfTheDesignColourEach) {
  const std::vector<hst::ListView*> lists = Lists();
  for (int category = 0; category < 9; ++category) {
    SCOPED_TRACE("category " + std::to_string(category));
    hst::ListView& list = *lists[category];
    const std::vector<const TypedPartType*> rows = ListedTypes(category);
    ASSERT_EQ(rows.size(), list.Items().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TypedPartType& row = *rows[i];
      EXPECT_EQ(row.display_key, list.Items()[i].Text);
      const boost::shared_ptr<hst::Bitmap> image = ImageOf(list, row.display_key);
      ASSERT_EQ(hst::Size(64, 32), image->GetSize());
      const hst::Color fill = DesignColor(row.type);
      for (const tavix::test::PartImageProbe& probe : tavix::test::kPartImageProbes) {
        if (probe.image_type != row.image)
          continue;
        const hst::Color expected = probe.expected == 'K'   ? hst::Color::Black()
                                    : probe.expected == 'W' ? hst::Color::White()
                                                            : fill;
        EXPECT_EQ(expected.ToArgb(), image->GetPixel(probe.x, probe.y).ToArgb())
            << row.enumerator << " at (" << probe.x << ", " << probe.y << ")";
      }
    }
  }
  // Never listed: the interpolation drive (no record), the memory set and the start part.
  for (hst::ListView* list : lists)
    for (const hst::ListViewItem& item : list->Items())
      for (const char* key : {"IDS_AXIS_INTERPOLATE_DRIVE", "IDS_OTHER_UM_SET", "IDS_START"})
        EXPECT_NE(key, item.Text);
}

TEST_F(PartListTest, TheOptionsGroupsAndColoursRoundTripAndRepaintTheLists) {
  int count = 0;
  std::vector<std::string> names, part_names;
  std::vector<std::vector<int> > groups;
  gui::getDefaultDesignGroup(count, names, part_names, groups);
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  ASSERT_EQ(setting->GetPartGroupCount() + 1, count);
  ASSERT_GE(count, 2) << "the default settings have groups";
  EXPECT_EQ("デフォルト", names[0]);
  ASSERT_EQ(302u, part_names.size());
  EXPECT_EQ("IDS_BIT_OUTPUT", part_names[0]);
  EXPECT_EQ("", part_names[24]);
  // Every generated type is in exactly one group.
  for (std::size_t i = 0; i < kTypedPartTypeCount; ++i) {
    const int type = kTypedPartTypes[i].type;
    int holders = 0;
    for (const std::vector<int>& group : groups)
      holders += static_cast<int>(std::count(group.begin(), group.end(), type));
    EXPECT_EQ(kTypedPartTypes[i].generated ? 1 : 0, holders) << kTypedPartTypes[i].enumerator;
  }

  // Through the options form: the bit output moves to group 1, group 1's part colour becomes red and the
  // default design's text colour blue with an alpha the default keeps as it was.
  const tavix::glps::Color default_text_before = setting->GetDefaultDesign()->m_text_box.m_text_color;
  const hst::Color red = hst::Color::FromArgb(200, 255, 0, 0);
  m_responder->QueueDialog(
      [red](hst::Form& form) {
        hst::OptionEnvPartsColorControl& colors = *dynamic_cast<hst::OptionForm&>(form).parts_color_control;
        EXPECT_TRUE(colors.UserMovePart(0, 1));
        EXPECT_TRUE(colors.UserRecolor(1, hst::OptionEnvPartsColorControl::ColorKind::Part, red));
        EXPECT_TRUE(colors.UserRecolor(0, hst::OptionEnvPartsColorControl::ColorKind::Text,
                                       hst::Color::FromArgb(10, 0, 0, 255)));
      },
      hst::DialogResult::OK);
  Command("option", true);
  std::vector<tavix::apl::PartType::Value> group0 = setting->GetPartGroup(0);
  EXPECT_EQ(1, std::count(group0.begin(), group0.end(), tavix::apl::PartType::PT_IO_BIT_OUTPUT));
  const tavix::glps::Color fill =
      setting->GetPartDesign(tavix::apl::PartType::PT_IO_BIT_OUTPUT)->m_fill.color;
  EXPECT_EQ(tavix::base::Color4<unsigned char>(255, 0, 0, 200), fill.rgba);
  const tavix::glps::Color text = setting->GetDefaultDesign()->m_text_box.m_text_color;
  EXPECT_EQ(tavix::base::Color4<unsigned char>(0, 0, 255, default_text_before.rgba.a()), text.rgba);
  // The list shows the bit output in its new colour, fully opaque.
  EXPECT_EQ(hst::Color::FromArgb(255, 255, 0, 0).ToArgb(),
            ImageOf(*m_main->listView_io, "IDS_BIT_OUTPUT")->GetPixel(31, 15).ToArgb());
  EXPECT_EQ(ListedTypes(0).size(), m_main->listView_io->Items().size())
      << "the list is refilled, not extended";

  // What the form takes back is what it was given.
  int again_count = 0;
  std::vector<std::string> again_names, again_part_names;
  std::vector<std::vector<int> > again_groups;
  gui::getDefaultDesignGroup(again_count, again_names, again_part_names, again_groups);
  EXPECT_EQ(count, again_count);
  EXPECT_EQ(names, again_names);
  EXPECT_EQ(1, std::count(again_groups[1].begin(), again_groups[1].end(), 0));
  std::vector<hst::Color> parts, backs, texts;
  gui::getDefaultDesignColor(parts, backs, texts);
  ASSERT_EQ(static_cast<std::size_t>(count), parts.size());
  EXPECT_EQ(red, parts[1]);
}

}  // namespace

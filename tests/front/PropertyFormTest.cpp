#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/MenuFixture.h"
#include "gui/gui_private_api.h"
#include "hst/Button.h"
#include "hst/DataGridView.h"
#include "hst/OptionForm.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/SketchPlane.h"

namespace {

using tavix::test::MenuFixture;

typedef tavix::base::Color4<unsigned char> Rgba;

class PropertyFormTest : public MenuFixture {
 protected:
  void SetUp() override {
    StartEditor();
    OpenProgram();
    m_a = AddPart(m_view, 100, 300);
    m_b = AddPart(m_view, 300, 300);
  }

  static hst::DataGridView& Grid(hst::Form& form) {
    return *dynamic_cast<hst::PropertyForm&>(form).dataGridView1;
  }
  static std::string Text(hst::Form& form, int row) { return Grid(form).Cell(row, 1)->FormattedValue(); }
  static void Ok(hst::Form& form) { hst::Input::Click(*dynamic_cast<hst::PropertyForm&>(form).button1); }

  // Gives the parts a design change through the verb, as one user action.
  void SetDesign(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts, int width,
                 const Rgba& fill) {
    const tavix::glps::Color color(fill);
    gui::ModifyProperty(parts, tavix::base::Size2<int>(width, 0), width > 0, false, 0, false, color, true,
                        true, color, false, false, color, false, false);
    Manager()->CommitCommand();
  }

  // The property form of the selection, acted on, with OK or Cancel.
  void Properties(const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& selection,
                  const boost::function<void(hst::Form&)>& act) {
    Select(selection);
    OpenMenu("IDS_PROPERTY", act, hst::DialogResult::OK);
    EXPECT_TRUE(Boxes().empty()) << "no fatal box";
  }

  boost::shared_ptr<tavix::apl::Part> m_a, m_b;
};

TEST_F(PropertyFormTest, ACommonValueIsShownAndAnotherAppliedOnlyWhenTyped) {
  SetDesign({m_b}, 150, Rgba(200, 100, 50, 255));
  const int height = m_a->GetPartDesign()->m_panel_size.height();
  const int width_a = m_a->GetPartDesign()->m_panel_size.width();
  ASSERT_NE(150, width_a);
  int modified = Modified(m_view);

  Properties({m_a, m_b}, [height](hst::Form& form) {
    EXPECT_EQ("", Text(form, 0)) << "two widths";
    EXPECT_EQ(std::to_string(height), Text(form, 1));
    EXPECT_EQ("IDS_WIDTH", Grid(form).Cell(0, 0)->FormattedValue());
    EXPECT_EQ("IDS_PART_COLOR IDS_OPACITY", Grid(form).Cell(4, 0)->FormattedValue());
    EXPECT_TRUE(Grid(form).Cell(0, 0)->ReadOnly());
    // The part colours differ: the swatch shows the text, in the host's font.
    boost::shared_ptr<hst::Bitmap> swatch =
        boost::dynamic_pointer_cast<hst::DataGridViewImageCell>(Grid(form).Cell(3, 1))->Image();
    ASSERT_TRUE(swatch);
    ASSERT_EQ(1u, swatch->Texts().size());
    EXPECT_EQ("未選択", swatch->Texts()[0].Text);
    EXPECT_EQ("MS UI Gothic", swatch->Texts()[0].Font.Name);
    Ok(form);
  });
  EXPECT_EQ(width_a, m_a->GetPartDesign()->m_panel_size.width());
  EXPECT_EQ(150, m_b->GetPartDesign()->m_panel_size.width());
  EXPECT_EQ(++modified, Modified(m_view)) << "one entry per OK";

  Properties({m_a, m_b}, [](hst::Form& form) {
    hst::Input::EditCell(Grid(form), 0, 1, "120");
    Ok(form);
  });
  EXPECT_EQ(120, m_a->GetPartDesign()->m_panel_size.width());
  EXPECT_EQ(120, m_b->GetPartDesign()->m_panel_size.width());
  EXPECT_EQ(height, m_b->GetPartDesign()->m_panel_size.height());
  EXPECT_EQ(++modified, Modified(m_view));
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(width_a, m_a->GetPartDesign()->m_panel_size.width());
  EXPECT_EQ(150, m_b->GetPartDesign()->m_panel_size.width());
}

TEST_F(PropertyFormTest, EditsAreClampedWhenTheyEndAndOpacitiesArePercentages) {
  Properties({m_a}, [](hst::Form& form) {
    hst::Input::EditCell(Grid(form), 0, 1, "5000");
    EXPECT_EQ("1000", Text(form, 0));
    hst::Input::EditCell(Grid(form), 2, 1, "12.7");
    EXPECT_EQ("12", Text(form, 2)) << "written back as the whole number OK applies";
    hst::Input::EditCell(Grid(form), 4, 1, "-3");
    EXPECT_EQ("0", Text(form, 4));
    hst::Input::EditCell(Grid(form), 6, 1, "50");
    Ok(form);
  });
  const tavix::apl::PartDesign& design = *m_a->GetPartDesign();
  EXPECT_EQ(1000, design.m_panel_size.width());
  EXPECT_EQ(12, design.m_text_box.m_font_size);
  EXPECT_EQ(0, design.m_fill.color.rgba.a());
  EXPECT_EQ(128, design.m_text_box.m_bg.color.rgba.a());
  Properties({m_a}, [](hst::Form& form) {
    EXPECT_EQ("50", Text(form, 6));
    EXPECT_EQ("0", Text(form, 4));
  });
}

TEST_F(PropertyFormTest, APlainOkKeepsEveryOpacityAsThePartsHadIt) {
  SetDesign({m_a, m_b}, 0, Rgba(10, 20, 30, 127));
  Properties({m_a, m_b}, [](hst::Form& form) {
    EXPECT_EQ("50", Text(form, 4)) << "127 / 2.55 rounded";
    Ok(form);
  });
  EXPECT_EQ(Rgba(10, 20, 30, 127), m_a->GetPartDesign()->m_fill.color.rgba);
  EXPECT_EQ(Rgba(10, 20, 30, 127), m_b->GetPartDesign()->m_fill.color.rgba);
}

TEST_F(PropertyFormTest, TheColourDialogOffersTheDesignAndTheCellColourAndAppliesTheChoice) {
  SetDesign({m_a, m_b}, 0, Rgba(200, 100, 50, 90));
  const tavix::glps::Color preset =
      tavix::apl::Setting::Instance()->GetPartDesign(tavix::apl::PartType::PT_IO_BIT_OUTPUT)->m_fill.color;
  const int preset_custom = preset.rgba.b() * 65536 + preset.rgba.g() * 256 + preset.rgba.r();
  ASSERT_NE(preset_custom, 50 * 65536 + 100 * 256 + 200);
  std::vector<int> offered;
  hst::Color shown;
  Properties({m_a, m_b}, [&](hst::Form& form) {
    boost::shared_ptr<hst::Bitmap> swatch =
        boost::dynamic_pointer_cast<hst::DataGridViewImageCell>(Grid(form).Cell(3, 1))->Image();
    ASSERT_TRUE(swatch);
    EXPECT_EQ(hst::Color::FromArgb(255, 200, 100, 50), swatch->GetPixel(0, 0)) << "the common colour, opaque";
    m_responder->QueueColor(
        [&](hst::ColorDialog& dialog) {
          offered = dialog.CustomColors();
          shown = dialog.Color();
          dialog.SetColor(hst::Color::FromArgb(255, 1, 2, 3));
        },
        hst::DialogResult::OK);
    hst::Input::ClickCell(Grid(form), 3, 1);
    EXPECT_EQ(hst::Color::FromArgb(255, 1, 2, 3),
              boost::dynamic_pointer_cast<hst::DataGridViewImageCell>(Grid(form).Cell(3, 1))
                  ->Image()
                  ->GetPixel(0, 0));
    // A click on a name or an opacity opens no dialog.
    hst::Input::ClickCell(Grid(form), 3, 0);
    hst::Input::ClickCell(Grid(form), 4, 1);
    Ok(form);
  });
  EXPECT_EQ((std::vector<int>{preset_custom, 50 * 65536 + 100 * 256 + 200}), offered);
  EXPECT_EQ(hst::Color::FromArgb(255, 200, 100, 50), shown);
  EXPECT_EQ(Rgba(1, 2, 3, 90), m_a->GetPartDesign()->m_fill.color.rgba) << "the RGB chosen, the alpha kept";
  EXPECT_EQ(Rgba(1, 2, 3, 90), m_b->GetPartDesign()->m_fill.color.rgba);
  std::size_t colour_dialogs = 0;
  for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls())
    colour_dialogs += call.kind == "color" ? 1 : 0;
  EXPECT_EQ(1u, colour_dialogs);
}

TEST_F(PropertyFormTest, TheFrameRowsChangeTheFrameAndTheScaleMustBeFromATenthToFive) {
  tavix::apl::SketchPlane& plane = *m_view->GetSketchPlane();
  const tavix::base::Box2<int> frame_before = plane.GetFrame();
  const int modified = Modified(m_view);
  struct ScaleCase {
    const char* text;
    bool enabled;
  };
  const std::vector<ScaleCase> scales = {{"0.05", false}, {"6", false}, {"abc", false}, {"", false},
                                         {"0.1", true},   {"5", true},  {"5.01", false}};
  Properties({}, [&](hst::Form& form) {
    ASSERT_EQ(3, Grid(form).RowCount());
    EXPECT_EQ("縦横比タイプ", Grid(form).Cell(0, 0)->FormattedValue());
    EXPECT_EQ("A4", Text(form, 0));
    EXPECT_EQ("縦", Text(form, 1));
    for (const ScaleCase& c : scales) {
      hst::Input::EditCell(Grid(form), 2, 1, c.text);
      EXPECT_EQ(c.enabled, dynamic_cast<hst::PropertyForm&>(form).button1->Enabled()) << c.text;
    }
    hst::Input::ChooseCellItem(Grid(form), 0, 1, 1);
    hst::Input::ChooseCellItem(Grid(form), 1, 1, 1);
    hst::Input::EditCell(Grid(form), 2, 1, "2");
    Ok(form);
  });
  const tavix::apl::SketchPlane::FrameSetting setting = plane.GetFrameSetting();
  EXPECT_EQ(1, setting.m_type);
  EXPECT_EQ(1, setting.m_direction);
  EXPECT_EQ(2.0, setting.m_scale);
  // A3 (297 x 420 mm, 4 units a millimetre) on its side, twice: 3360 x 2376 from the old lower corner.
  const tavix::base::Box2<int> frame = plane.GetFrame();
  EXPECT_EQ(frame_before.lower(), frame.lower());
  EXPECT_EQ(3360, frame.width());
  EXPECT_EQ(2376, frame.height());
  EXPECT_EQ(modified + 1, Modified(m_view));
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(frame_before, plane.GetFrame());
  EXPECT_EQ(0, plane.GetFrameSetting().m_type);
}

}  // namespace

#include <boost/any.hpp>

#include "HostFixture.h"
#include "hst/DataGridView.h"
#include "hst/Exception.h"

namespace tavix {
namespace test {
namespace {

using GridTest = HostTest;

// A grid of three columns with one row of every cell kind in column 1 and a log of its events.
struct Grid {
  boost::shared_ptr<hst::DataGridView> grid = hst::DataGridView::New();
  std::vector<std::string> log;
  Grid() {
    grid->AddColumn("name", "Name");
    grid->AddColumn("value", "Value");
    grid->AddColumn("flag", "Flag");
    const std::vector<boost::shared_ptr<hst::DataGridViewCell>> cells = {
        hst::DataGridViewTextBoxCell::New(),      hst::DataGridViewComboBoxCell::New(),
        hst::DataGridViewCheckBoxCell::New(),     hst::DataGridViewImageCell::New(),
        hst::DataGridViewIVCell::New(),           hst::DataGridViewNVCell::New(),
        hst::DataGridViewNumericUpDownCell::New()};
    for (const auto& cell : cells) {
      const int r = grid->AddRow();
      grid->Cell(r, 0)->SetValue(std::string("row") + char('0' + r));
      grid->Cell(r, 0)->SetReadOnly(true);
      grid->Row(r)->SetCell(1, cell);
    }
    Combo()->Items() = {"ON", "OFF", "UM"};
    Combo()->SetValue(std::string("OFF"));
    grid->SelectionChanged.Add([this](hst::Component&, hst::EventArgs&) { log.push_back("Selection"); });
    grid->CellEndEdit.Add([this](hst::Component&, hst::DataGridViewCellEventArgs& e) { Add("EndEdit", e); });
    grid->CellClick.Add([this](hst::Component&, hst::DataGridViewCellEventArgs& e) { Add("Click", e); });
    grid->CellValueChanged.Add(
        [this](hst::Component&, hst::DataGridViewCellEventArgs& e) { Add("Value", e); });
  }
  boost::shared_ptr<hst::DataGridViewComboBoxCell> Combo() const {
    return boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(grid->Cell(1, 1));
  }
  void Add(const char* what, const hst::DataGridViewCellEventArgs& e) {
    log.push_back(std::string(what) + "(" + std::to_string(e.RowIndex) + "," + std::to_string(e.ColumnIndex) +
                  ")");
  }
};

TEST_F(GridTest, RowsHoldEveryCellKindAndTheirValues) {
  Grid g;
  ASSERT_EQ(7, g.grid->RowCount());
  EXPECT_EQ(3, g.grid->ColumnCount());
  // New rows are text cells, with no value.
  EXPECT_TRUE(boost::dynamic_pointer_cast<hst::DataGridViewTextBoxCell>(g.grid->Cell(3, 2)));
  EXPECT_TRUE(g.grid->Cell(3, 2)->Value().empty());
  EXPECT_EQ("row3", g.grid->Cell(3, 0)->FormattedValue());
  // A placed cell knows where it is, the one it replaced does not any more.
  boost::shared_ptr<hst::DataGridViewCell> old = g.grid->Cell(2, 2);
  boost::shared_ptr<hst::DataGridViewCheckBoxCell> check = hst::DataGridViewCheckBoxCell::New();
  g.grid->Row(2)->SetCell(2, check);
  EXPECT_EQ(2, check->RowIndex());
  EXPECT_EQ(2, check->ColumnIndex());
  EXPECT_EQ(-1, old->RowIndex());
  EXPECT_FALSE(check->Checked());
  EXPECT_EQ("False", check->FormattedValue());
  // An image cell's value is a bitmap.
  boost::shared_ptr<hst::DataGridViewImageCell> image =
      boost::dynamic_pointer_cast<hst::DataGridViewImageCell>(g.grid->Cell(3, 1));
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->Image());
  boost::shared_ptr<hst::Bitmap> bitmap = hst::Bitmap::New(4, 3);
  image->SetValue(bitmap);
  EXPECT_EQ(bitmap, image->Image());
  EXPECT_EQ("", image->FormattedValue());
  // Sizes come from the column width and the row height.
  g.grid->Column(1).Width = 120;
  g.grid->Row(3)->SetHeight(30);
  EXPECT_EQ(hst::Size(120, 30), image->GetSize());
  // A cell of another row cannot be placed twice; a bad index throws.
  EXPECT_THROW(g.grid->Row(0)->SetCell(2, check), hst::Exception);
  EXPECT_THROW(g.grid->Row(2)->SetCell(0, check), hst::Exception);
  g.grid->Row(2)->SetCell(2, check);
  EXPECT_EQ(check, g.grid->Cell(2, 2));
  EXPECT_THROW(g.grid->Cell(7, 0), hst::Exception);
  EXPECT_THROW(g.grid->Cell(0, 3), hst::Exception);
  // A drop-down never gets narrower than one pixel.
  g.Combo()->SetDropDownWidth(0);
  EXPECT_EQ(1, g.Combo()->DropDownWidth());
  g.Combo()->SetDropDownWidth(180);
  EXPECT_EQ(180, g.Combo()->DropDownWidth());
}

TEST_F(GridTest, RemovingAndClearingRowsMoveOrDropTheCurrentCell) {
  Grid g;
  g.grid->SetCurrentCell(4, 1);
  g.log.clear();
  g.grid->RemoveRowAt(1);
  EXPECT_EQ(6, g.grid->RowCount());
  EXPECT_EQ(3, g.grid->CurrentCell()->RowIndex());
  EXPECT_TRUE(g.log.empty());
  g.grid->RemoveRowAt(3);
  EXPECT_EQ(nullptr, g.grid->CurrentCell());
  EXPECT_EQ(std::vector<std::string>({"Selection"}), g.log);
  g.grid->SetCurrentCell(0, 0);
  g.log.clear();
  g.grid->ClearRows();
  EXPECT_EQ(0, g.grid->RowCount());
  EXPECT_EQ(nullptr, g.grid->CurrentCell());
  EXPECT_EQ(std::vector<std::string>({"Selection"}), g.log);
  g.grid->ClearRows();
  EXPECT_EQ(1u, g.log.size());
}

TEST_F(GridTest, CurrentCellRaisesSelectionChangedOnlyOnAChange) {
  Grid g;
  EXPECT_EQ(nullptr, g.grid->CurrentCell());
  EXPECT_EQ(-1, g.grid->CurrentRowIndex());
  g.grid->SetCurrentCell(2, 1);
  g.grid->SetCurrentCell(2, 1);
  g.grid->SetCurrentCell(g.grid->Cell(2, 1));
  EXPECT_EQ(std::vector<std::string>({"Selection"}), g.log);
  EXPECT_EQ(2, g.grid->CurrentCell()->RowIndex());
  EXPECT_EQ(1, g.grid->CurrentCell()->ColumnIndex());
  g.grid->SetCurrentCell(-1, -1);
  g.grid->SetCurrentCell(-1, -1);
  EXPECT_EQ(2u, g.log.size());
  EXPECT_THROW(g.grid->SetCurrentCell(9, 0), hst::Exception);
  EXPECT_THROW(g.grid->SetCurrentCell(hst::DataGridViewTextBoxCell::New()), hst::Exception);
  // Selecting a row keeps the column; a click selects the cell and then reports it.
  ASSERT_TRUE(hst::Input::ClickCell(*g.grid, 5, 2));
  ASSERT_TRUE(hst::Input::SelectRow(*g.grid, 6));
  EXPECT_EQ(6, g.grid->CurrentCell()->RowIndex());
  EXPECT_EQ(2, g.grid->CurrentCell()->ColumnIndex());
  EXPECT_EQ(std::vector<std::string>({"Selection", "Selection", "Selection", "Click(5,2)", "Selection"}),
            g.log);
  EXPECT_FALSE(hst::Input::SelectRow(*g.grid, 7));
  EXPECT_FALSE(hst::Input::ClickCell(*g.grid, 0, 3));
}

TEST_F(GridTest, AUserEditEndsInCellEndEditWithTheTextAsTyped) {
  Grid g;
  // Text, integer, number and up-down cells all keep the text as typed.
  for (int row : {0, 4, 5, 6}) {
    g.log.clear();
    ASSERT_TRUE(hst::Input::EditCell(*g.grid, row, 1, "-1.5x")) << row;
    EXPECT_EQ("-1.5x", g.grid->Cell(row, 1)->FormattedValue());
    const std::string at = "(" + std::to_string(row) + ",1)";
    EXPECT_EQ(std::vector<std::string>({"Selection", "Value" + at, "EndEdit" + at}), g.log) << row;
  }
  // The same text again changes no value but still ends the edit.
  g.log.clear();
  ASSERT_TRUE(hst::Input::EditCell(*g.grid, 6, 1, "-1.5x"));
  EXPECT_EQ(std::vector<std::string>({"EndEdit(6,1)"}), g.log);
  // Read-only cells, rows, columns and grids, and cells of no text kind, take no edit.
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 0, 0, "x"));
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 1, 1, "x"));
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 2, 1, "x"));
  g.grid->Row(0)->SetReadOnly(true);
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 0, 1, "x"));
  g.grid->Column(2).ReadOnly = true;
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 3, 2, "x"));
  g.grid->SetEnabled(false);
  EXPECT_FALSE(hst::Input::EditCell(*g.grid, 4, 1, "x"));
  EXPECT_EQ("-1.5x", g.grid->Cell(0, 1)->FormattedValue());
}

TEST_F(GridTest, TheUpDownCellStepsByOne) {
  Grid g;
  struct Case {
    std::string text;
    int delta;
    std::string expected;
  };
  for (const Case& c :
       std::vector<Case>{{"5", 1, "6"}, {"5", -1, "4"}, {"", 1, "1"}, {"abc", -1, "-1"}, {"2.5", 1, "3.5"}}) {
    g.grid->Cell(6, 1)->SetValue(c.text);
    g.log.clear();
    ASSERT_TRUE(hst::Input::StepCell(*g.grid, 6, 1, c.delta));
    EXPECT_EQ(c.expected, g.grid->Cell(6, 1)->FormattedValue()) << c.text;
    EXPECT_EQ("EndEdit(6,1)", g.log.back());
  }
  EXPECT_FALSE(hst::Input::StepCell(*g.grid, 5, 1, 1));
}

TEST_F(GridTest, AComboChoiceComesFromTheEditingComboWithTheChosenText) {
  Grid g;
  std::vector<std::string> seen;
  g.grid->EditingComboSelectionChanged.Add([&](hst::Component& sender, hst::EventArgs&) {
    hst::ComboBox* combo = dynamic_cast<hst::ComboBox*>(&sender);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(g.grid->EditingComboBox().get(), combo);
    EXPECT_EQ(g.grid, combo->Parent());
    // The current cell is the edited one, and it shows the choice already.
    EXPECT_EQ(g.Combo(), g.grid->CurrentCell());
    seen.push_back(combo->Text() + "|" + g.Combo()->FormattedValue());
  });
  ASSERT_TRUE(hst::Input::ChooseCellItem(*g.grid, 1, 1, 2));
  EXPECT_EQ(std::vector<std::string>({"UM|UM"}), seen);
  EXPECT_EQ(std::vector<std::string>({"Selection", "Value(1,1)", "EndEdit(1,1)"}), g.log);
  // Choosing the shown item again changes nothing and raises no choice.
  g.log.clear();
  ASSERT_TRUE(hst::Input::ChooseCellItem(*g.grid, 1, 1, 2));
  EXPECT_EQ(1u, seen.size());
  EXPECT_EQ(std::vector<std::string>({"EndEdit(1,1)"}), g.log);
  ASSERT_TRUE(hst::Input::ChooseCellItem(*g.grid, 1, 1, 0));
  EXPECT_EQ("ON|ON", seen.back());
  // An item out of range, or a cell that is no combo, takes no choice.
  EXPECT_FALSE(hst::Input::ChooseCellItem(*g.grid, 1, 1, 3));
  EXPECT_FALSE(hst::Input::ChooseCellItem(*g.grid, 1, 1, -1));
  EXPECT_FALSE(hst::Input::ChooseCellItem(*g.grid, 0, 1, 0));
  EXPECT_EQ("ON", g.Combo()->FormattedValue());
}

TEST_F(GridTest, ACheckCellShowsItsNewValueBeforeTheEditIsCommitted) {
  Grid g;
  std::vector<bool> during;
  g.grid->CellValueChanged.Add([&](hst::Component&, hst::DataGridViewCellEventArgs& e) {
    during.push_back(boost::any_cast<bool>(g.grid->Cell(e.RowIndex, e.ColumnIndex)->Value()));
  });
  ASSERT_TRUE(hst::Input::ToggleCell(*g.grid, 2, 1));
  ASSERT_TRUE(hst::Input::ToggleCell(*g.grid, 2, 1));
  EXPECT_EQ(std::vector<bool>({true, false}), during);
  EXPECT_EQ(
      std::vector<std::string>({"Selection", "Value(2,1)", "EndEdit(2,1)", "Value(2,1)", "EndEdit(2,1)"}),
      g.log);
  EXPECT_FALSE(hst::Input::ToggleCell(*g.grid, 0, 1));
  g.grid->Cell(2, 1)->SetReadOnly(true);
  EXPECT_FALSE(hst::Input::ToggleCell(*g.grid, 2, 1));
}

TEST_F(GridTest, RowsTakeTheGridsDefaultStyleAndCellsKeepTheirOwn) {
  boost::shared_ptr<hst::DataGridView> grid = hst::DataGridView::New();
  grid->AddColumn("a", "A");
  grid->RowsDefaultCellStyle().BackColor = hst::Color::FromArgb(255, 1, 2, 3);
  const int r = grid->AddRow();
  EXPECT_EQ(hst::Color::FromArgb(255, 1, 2, 3), grid->Row(r)->DefaultCellStyle().BackColor);
  grid->Row(r)->DefaultCellStyle().ForeColor = hst::Color::Gray();
  hst::DataGridViewCellStyle& style = grid->Cell(r, 0)->Style();
  style.BackColor = hst::Color::FromArgb(255, 200, 0, 0);
  style.SelectionForeColor = hst::Color::Black();
  style.Alignment = hst::DataGridViewContentAlignment::MiddleRight;
  EXPECT_EQ(64, static_cast<int>(grid->Cell(r, 0)->Style().Alignment));
  EXPECT_EQ(hst::Color::FromArgb(255, 200, 0, 0), grid->Cell(r, 0)->Style().BackColor);
  EXPECT_EQ(hst::Color::Gray(), grid->Row(r)->DefaultCellStyle().ForeColor);
  // Tags are the cell's own.
  grid->Cell(r, 0)->SetTag(hst::Color::White());
  EXPECT_EQ(hst::Color::White(), boost::any_cast<hst::Color>(grid->Cell(r, 0)->Tag()));
  // A column added later gives every row a cell.
  grid->AddColumn("b", "B");
  EXPECT_EQ(1, grid->Cell(r, 1)->ColumnIndex());
  EXPECT_THROW(hst::DataGridView::New()->AddRow(), hst::Exception);
}

TEST_F(GridTest, AnExceptionFromAGridHandlerGoesToTheErrorDialog) {
  UseResponder();
  Grid g;
  g.grid->CellEndEdit.Add(
      [](hst::Component&, hst::DataGridViewCellEventArgs&) { throw hst::Exception("bad"); });
  EXPECT_TRUE(hst::Input::EditCell(*g.grid, 0, 1, "x"));
  ASSERT_EQ(1u, responder->Calls().size());
  EXPECT_EQ("error", responder->Calls()[0].kind);
  EXPECT_EQ("bad", responder->Calls()[0].error);
}

TEST_F(GridTest, TextMeasureGivesWideCharactersTwiceTheWidth) {
  struct Case {
    std::string text;
    int width;
  };
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"abc", 21},
                                         {"\xE6\x9C\xAA\xE9\x81\xB8\xE6\x8A\x9E", 42},
                                         {"a\xEF\xBD\xB1", 14},
                                         {"\xEF\xBC\xA1", 14}}) {
    EXPECT_EQ(c.width, hst::TextRenderer::MeasureText(c.text).Width) << c.text;
    EXPECT_EQ(13, hst::TextRenderer::MeasureText(c.text).Height);
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix

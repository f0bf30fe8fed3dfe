#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/HandlerFixture.h"
#include "front/ListenerFixture.h"
#include "gui/PickSnap.h"
#include "hst/ListView.h"
#include "hst/MainForm.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::base::Point2;
using tavix::test::ListenerFixture;

class DragDropTest : public ListenerFixture {
 protected:
  void SetUp() override {
    StartEditor();
    m_task = NewProgram("dropped");
    ASSERT_TRUE(m_task);
    m_view = ViewOf(m_task);
    m_grid = tavix::apl::WinView::IsGridEnabled();
    m_lines = tavix::apl::WinView::IsSnapLinesEnabled();
  }
  void TearDown() override {
    hst::Input::CancelDrag();
    Manager()->SetDebugging(false);
    tavix::apl::WinView::EnableGrid(m_grid);
    tavix::apl::WinView::EnableSnapLines(m_lines);
  }

  // Starts dragging the io list's item of that text (the io list is in front at start).
  bool BeginDrag(const std::string& text) {
    hst::ListView& list = *m_main->listView_io;
    for (std::size_t i = 0; i < list.Items().size(); ++i)
      if (list.Items()[i].Text == text)
        return hst::Input::BeginDrag(list, static_cast<int>(i));
    ADD_FAILURE() << text << " is not in the io list";
    return false;
  }

  // The window pixel of a sheet point, and the sheet point that pixel stands for.
  hst::Point Pixel(const Point2<int>& sheet) {
    const Point2<int> p = m_view->GetSketchPlane()->ToScreen(sheet);
    return hst::Point(p.x, p.y);
  }
  Point2<int> Sheet(const hst::Point& pixel) {
    return m_view->GetSketchPlane()->ToPlane(Point2<int>(pixel.X, pixel.Y));
  }

  // The part drawn at the pixel, picked as the view's input would.
  boost::shared_ptr<tavix::apl::Part> PartAt(const hst::Point& pixel) {
    boost::shared_ptr<tavix::apl::Part> part;
    tavix::test::InInputFront(m_view, [&](tavix::apl::WinView* view) {
      part = gui::PickSpecified<tavix::apl::Part>(view, Point2<int>(pixel.X, pixel.Y));
    });
    return part;
  }
  bool InDocument(const boost::shared_ptr<tavix::apl::Part>& part) {
    return part && m_view->GetDocument()->GetRepository()->Find(part.get()) >= 0;
  }
  int PartCount() {
    std::vector<boost::shared_ptr<tavix::core::Entity> > all;
    m_view->GetDocument()->GetRepository()->GetAll(all);
    int n = 0;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : all)
      n += boost::dynamic_pointer_cast<tavix::apl::Part>(entity) ? 1 : 0;
    return n;
  }

  boost::shared_ptr<hst::TaskForm> m_task;
  tavix::apl::WinView* m_view = nullptr;
  bool m_grid = false;
  bool m_lines = false;
};

TEST_F(DragDropTest, ADroppedPartIsCentredAtThePointerSnappedToALineBeforeTheGridAndOneUndoEntry) {
  tavix::apl::WinView::EnableGrid(true);
  tavix::apl::WinView::EnableSnapLines(true);
  // Off the grid, so that the grid alone would place the part elsewhere.
  boost::shared_ptr<tavix::apl::Part> other = AddPart(m_view, 100, 104);
  const Point2<int> other_centre = other->GetBox().center();
  const int parts_before = PartCount();
  const int modified_before = Modified(m_view);
  // A pointer 3 units below the other part's centre line and far to its right: the line wins over the
  // grid for y, and x stays where the pointer centres the part.
  const hst::Point pixel = Pixel(Point2<int>(other_centre.x + 300, other_centre.y + 3));
  const Point2<int> pointer = Sheet(pixel);
  ASSERT_LT(std::abs(pointer.y - other_centre.y), tavix::apl::Setting::Instance()->GetSnapLinesSnapRange());
  const tavix::base::Box2<int> other_box = other->GetBox();
  const Point2<int> centred(pointer.x - other_box.width() / 2, pointer.y - other_box.height() / 2);
  const tavix::base::Vector2<int> grid = m_view->GetSketchPlane()->SnapToGrid(
      tavix::apl::Setting::Instance()->GetGridSnapDistance1(),
      tavix::base::Box2<int>(centred,
                             Point2<int>(centred.x + other_box.width(), centred.y + other_box.height())));
  ASSERT_NE(other_centre.y, centred.y + grid.y + other_box.height() / 2) << "the grid alone would align it";

  ASSERT_TRUE(BeginDrag("IDS_BIT_OUTPUT"));
  ASSERT_TRUE(hst::Input::DragTo(*m_task->panel1, pixel));
  boost::shared_ptr<tavix::apl::Part> preview = PartAt(pixel);
  ASSERT_TRUE(preview) << "the preview is in the view's scenes";
  EXPECT_FALSE(InDocument(preview));
  EXPECT_EQ(tavix::apl::PartType::PT_IO_BIT_OUTPUT, preview->GetPartInfo()->m_ptype);
  EXPECT_EQ(parts_before, PartCount());

  ASSERT_TRUE(hst::Input::Drop());
  EXPECT_EQ(parts_before + 1, PartCount());
  EXPECT_TRUE(InDocument(preview)) << "the preview is the part put";
  const tavix::base::Box2<int> box = preview->GetBox();
  EXPECT_EQ(other_centre.y, box.center().y) << "snapped to the other part's centre line";
  EXPECT_EQ(pointer.x - box.width() / 2, box.lower().x) << "centred at the pointer";
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
  Manager()->GetSelector()->GetSelection(selection);
  ASSERT_EQ(1u, selection.size());
  EXPECT_EQ(preview.get(), selection[0].lock().get());
  EXPECT_EQ(modified_before + 1, Modified(m_view));
  EXPECT_NE(std::string::npos, m_task->Text().find('*'));

  // One undo entry: the undo takes the part back and leaves the earlier one.
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(parts_before, PartCount());
  EXPECT_TRUE(InDocument(other));
}

TEST_F(DragDropTest, AMoveOverTheViewSnapsToTheGridWithoutALineAndLeaveTakesThePreviewBack) {
  tavix::apl::WinView::EnableGrid(true);
  tavix::apl::WinView::EnableSnapLines(true);
  const int parts_before = PartCount();
  ASSERT_TRUE(BeginDrag("IDS_BIT_OUTPUT"));
  // Below the start part, inside the window (the window shows the sheet from about (276, -10)).
  const hst::Point first = Pixel(Point2<int>(460, 130));
  ASSERT_TRUE(hst::Input::DragTo(*m_task->panel1, first));
  const hst::Point second(first.X + 37, first.Y + 13);
  ASSERT_TRUE(hst::Input::DragTo(*m_task->panel1, second));
  boost::shared_ptr<tavix::apl::Part> preview = PartAt(second);
  ASSERT_TRUE(preview);
  ASSERT_FALSE(InDocument(preview));
  // Away from every other part the grid decides: the snapped corner lies on the pitch, or the pointer's
  // centring stands where the grid is beyond its snap distance.
  const double pitch = tavix::apl::Setting::Instance()->GetGridPitch();
  const Point2<int> lower = preview->GetBox().lower();
  const Point2<int> pointer = Sheet(second);
  const Point2<int> centred(pointer.x - preview->GetBox().width() / 2,
                            pointer.y - preview->GetBox().height() / 2);
  const tavix::base::Vector2<int> grid = m_view->GetSketchPlane()->SnapToGrid(
      tavix::apl::Setting::Instance()->GetGridSnapDistance1(),
      tavix::base::Box2<int>(centred, Point2<int>(centred.x + preview->GetBox().width(),
                                                  centred.y + preview->GetBox().height())));
  EXPECT_EQ(centred.x + grid.x, lower.x);
  EXPECT_EQ(centred.y + grid.y, lower.y);
  EXPECT_GT(pitch, 0);

  ASSERT_TRUE(hst::Input::CancelDrag());
  boost::shared_ptr<tavix::apl::Part> left = PartAt(second);
  EXPECT_FALSE(left && !InDocument(left)) << "the preview left the scenes";
  EXPECT_EQ(parts_before, PartCount());
  EXPECT_EQ(0, Modified(m_view));
}

struct RefusedDrop {
  const char* name;
  bool debugging;
  const char* text;
};

TEST_F(DragDropTest, NothingWhileDebuggingOrForATextThatNamesNoPart) {
  m_main->listView_io->AddItem("no such part", -1);
  const std::vector<RefusedDrop> cases = {
      {"debugging", true, "IDS_BIT_OUTPUT"},
      {"a text that names no part", false, "no such part"},
  };
  for (const RefusedDrop& c : cases) {
    SCOPED_TRACE(c.name);
    Manager()->SetDebugging(c.debugging);
    const int parts_before = PartCount();
    ASSERT_TRUE(BeginDrag(c.text));
    const hst::Point pixel = Pixel(Point2<int>(460, 130));
    ASSERT_TRUE(hst::Input::DragTo(*m_task->panel1, pixel));
    boost::shared_ptr<tavix::apl::Part> seen = PartAt(pixel);
    EXPECT_FALSE(seen && !InDocument(seen)) << "no preview";
    hst::Input::Drop();
    EXPECT_EQ(parts_before, PartCount());
    EXPECT_EQ(0, Modified(m_view));
    EXPECT_TRUE(Boxes().empty());
    Manager()->SetDebugging(false);
  }
}

}  // namespace

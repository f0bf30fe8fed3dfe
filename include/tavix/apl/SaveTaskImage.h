#pragma once

// Task images: a program's flowchart cut into page-sized tiles and stored as JPEG files beside the
// design file. The pieces the renderer is made of.

#include <string>
#include <vector>

#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Geometry2.h"
#include "tavix/core/View.h"

namespace tavix {
namespace apl {

class WinView;

// One page-sized tile of the sheet, numbered from the top-left tile of the covered range; its box is in
// sheet units.
struct Tile {
  int m_column;
  int m_row;
  tavix::base::Box2<int> m_box;
};

// Paves the sheet with copies of the page frame and appends, row by row, every tile of the smallest
// range that covers the parts' box. Nothing when the box is empty or the page has a side of 0 or less.
void PlanTiles(const tavix::base::Box2<int>& parts, const tavix::base::Box2<int>& frame, std::vector<Tile>& tiles);

// "<prefix>_<row>_<column>.<extension>".
std::string TaskImageFileName(const std::string& prefix, int row, int column, const std::string& extension);

// Reads the bitmap as a three-channel image and writes it as a JPEG with the library's defaults. The
// paths must contain "bmp" and "jpg" respectively.
void BmpToJpg(const std::string& bmp_path_name, const std::string& png_path_name);

// The tiles of the parts of the view's document over the page grid of its sheet.
void TilePlan(WinView* view, std::vector<Tile>& tiles);

// Keeps the view's setting and its sheet's frame setting, and puts them back when it ends, also when
// an exception passes. A view whose window has a side below 1 is marked minimized again.
class ViewStateGuard {
 public:
  explicit ViewStateGuard(WinView* view);
  ~ViewStateGuard();
  ViewStateGuard(const ViewStateGuard&) = delete;
  ViewStateGuard& operator=(const ViewStateGuard&) = delete;

 private:
  WinView* m_view;
  SketchPlane::FrameSetting m_frame_setting;
  tavix::core::View::Setting m_setting;
};

// Writes the task images of the view's document for the design file at design_path: one JPEG per page
// of the sheet that holds a part's centre, "<name>_<row>_<column>.jpg" beside the design file, and the
// program's entry in the directory's index with each image's parts and their pixel boxes; then the
// program's old images that no new one replaced are deleted. A chart without parts changes nothing.
// The view and the window's GL state are left as they were. Throws on failure, leaving the index and
// the images it lists in place (some of them may hold new pictures already).
void SaveTaskImage(WinView* view, const std::string& design_path);

}  // namespace apl
}  // namespace tavix

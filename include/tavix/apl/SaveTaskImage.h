#pragma once

// Task images: a program's flowchart cut into page-sized tiles and stored as JPEG files beside the
// design file. The pieces the renderer is made of.

#include <string>

#include "tavix/apl/SketchPlane.h"
#include "tavix/core/View.h"

namespace tavix {
namespace apl {

class WinView;

// "<prefix>_<row>_<column>.<extension>".
std::string TaskImageFileName(const std::string& prefix, int row, int column, const std::string& extension);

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
// The view and the window's GL state are left as they were. The new images take their names only after
// the index is saved: a failure before leaves the index and every image it lists as they were.
void SaveTaskImage(WinView* view, const std::string& design_path);

}  // namespace apl
}  // namespace tavix

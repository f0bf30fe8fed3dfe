#pragma once

// Task images: a program's flowchart cut into page-sized tiles and stored as JPEG files beside the
// design file. The pieces the renderer is made of.

#include <string>
#include <vector>

#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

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

}  // namespace apl
}  // namespace tavix

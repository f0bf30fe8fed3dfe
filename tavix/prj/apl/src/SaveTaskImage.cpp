#include "tavix/apl/SaveTaskImage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>

#include <unistd.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "tavix/apl/BitmapView.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/TaskImageInfo.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

namespace {

const std::string s_png_extention = "jpg";

// One page-sized tile of the sheet, numbered from the top-left tile of the covered range; its box is in
// sheet units.
struct Tile {
  int m_column;
  int m_row;
  tavix::base::Box2<int> m_box;
};

// Division rounding toward minus infinity; side > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t side) {
  return a / side - ((a % side != 0 && a < 0) ? 1 : 0);
}

// The pages along one axis that [lower, upper] overlaps by a positive length: [*first, *last]. False
// when there is none.
bool CoveredAxis(std::int64_t lower, std::int64_t upper, std::int64_t frame_lower, std::int64_t side,
                 std::int64_t* first, std::int64_t* last) {
  if (upper <= lower)
    return false;
  *first = FloorDiv(lower - frame_lower, side);
  *last = -FloorDiv(frame_lower - upper, side) - 1;  // ceil((upper - frame_lower) / side) - 1
  return *first <= *last;
}

// The page grid of a frame: page (i, j) is the frame moved by i widths and j heights.
struct PageGrid {
  std::int64_t x0, y0, w, h;

  explicit PageGrid(const tavix::base::Box2<int>& frame)
      : x0(frame.lower().x),
        y0(frame.lower().y),
        w(static_cast<std::int64_t>(frame.upper().x) - frame.lower().x),
        h(static_cast<std::int64_t>(frame.upper().y) - frame.lower().y) {}

  bool IsValid() const { return w > 0 && h > 0; }
  // The pages that the box overlaps by a positive width and height.
  bool Covered(const tavix::base::Box2<int>& box, std::int64_t* imin, std::int64_t* imax, std::int64_t* jmin,
               std::int64_t* jmax) const {
    return !box.is_null() && CoveredAxis(box.lower().x, box.upper().x, x0, w, imin, imax) &&
           CoveredAxis(box.lower().y, box.upper().y, y0, h, jmin, jmax);
  }
  // Page (i, j) numbered from (imin, jmin).
  Tile TileAt(std::int64_t i, std::int64_t j, std::int64_t imin, std::int64_t jmin) const {
    const tavix::base::Point2<int> lower(static_cast<int>(x0 + w * i), static_cast<int>(y0 + h * j));
    const tavix::base::Point2<int> upper(static_cast<int>(x0 + w * (i + 1)),
                                         static_cast<int>(y0 + h * (j + 1)));
    return Tile{static_cast<int>(i - imin), static_cast<int>(j - jmin), tavix::base::Box2<int>(lower, upper)};
  }
};

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Size2;

// The parts among the entities, in entity order.
std::vector<Part*> PartsOf(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities) {
  std::vector<Part*> parts;
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (Part* part = dynamic_cast<Part*>(entity.get()))
      parts.push_back(part);
  return parts;
}

// The box spanned by the parts that have one.
Box2<int> BoxOf(const std::vector<Part*>& parts) {
  Box2<int> box;
  for (const Part* part : parts) {
    const Box2<int> b = part->GetBox();
    if (!b.is_null())
      box.add(b);
  }
  return box;
}

// The box's width and height; the bitmap refuses what is too large to render.
Size2<int> SizeOf(const Box2<int>& box) {
  const std::int64_t w = static_cast<std::int64_t>(box.m_upper.x) - box.m_lower.x;
  const std::int64_t h = static_cast<std::int64_t>(box.m_upper.y) - box.m_lower.y;
  TAVIX_GENERAL_CHECK(w <= INT_MAX && h <= INT_MAX);
  return Size2<int>(static_cast<int>(w), static_cast<int>(h));
}

// A sheet box in window pixels, ordered.
Box2<int> ToScreen(const SketchPlane& plane, const Box2<int>& box) {
  return Box2<int>(plane.ToScreen(box.m_lower), plane.ToScreen(box.m_upper));
}

// A page that holds part centres, with those parts in entity order.
struct PageParts {
  Tile tile;
  std::vector<Part*> parts;
};

// The pages that hold a part's centre, row by row. The sheet is paved with copies of the frame, and pages
// are numbered (row, column) from the top-left page of the smallest range of pages that covers the parts'
// box. Only the pages found are pictured, so a chart spread far apart costs no more than its parts.
// False when the parts cover no page.
bool PlanPages(const std::vector<Part*>& parts, const Box2<int>& frame, std::vector<PageParts>& pages) {
  const Box2<int> box = BoxOf(parts);
  const PageGrid grid(frame);
  std::int64_t imin, imax, jmin, jmax;
  if (!grid.IsValid() || !grid.Covered(box, &imin, &imax, &jmin, &jmax))
    return false;
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<Part*> > by_page;  // by row, then column
  for (Part* part : parts) {
    const Box2<int> b = part->GetBox();
    if (b.is_null())
      continue;
    const Point2<int> centre = b.center();
    const std::int64_t i = FloorDiv(centre.x - grid.x0, grid.w);
    const std::int64_t j = FloorDiv(centre.y - grid.y0, grid.h);
    if (imin <= i && i <= imax && jmin <= j && j <= jmax)
      by_page[std::make_pair(j, i)].push_back(part);
  }
  for (const auto& page : by_page)
    pages.push_back(PageParts{grid.TileAt(page.first.second, page.first.first, imin, jmin), page.second});
  return true;
}

// Encodes the pixels as a JPEG with the library's defaults and writes it through the file layer to a new
// file at path (whatever path named before goes); false when that fails, and then no partial file is
// left. jpeg holds the encoded bytes; a caller writing several images passes the same buffer to each.
bool WriteJpeg(const cv::Mat& pixels, const std::string& path, std::vector<unsigned char>& jpeg) {
  try {
    if (!cv::imencode(".jpg", pixels, jpeg))
      return false;
  } catch (const cv::Exception&) {
    return false;
  }
  (void)tavix::os::RemoveFile(path);
  tavix::os::File file;
  if (tavix::os::OpenFile(path, tavix::os::OpenMode::Write, tavix::os::Share::DenyWrite, file) != 0)
    return false;
  if (file.Write(jpeg.data(), jpeg.size()) != 0 || file.Close() != 0) {
    file.Close();
    tavix::os::RemoveFile(path);
    return false;
  }
  return true;
}

// A new image waits under a name of its own beside the images until the index lists it; the name is
// short whatever the program's name.
std::string PendingImagePath(const std::string& dir) {
  static unsigned long s_serial = 0;
  return dir + tavix::base::Format(".task_image.%ld.%lu.tmp", static_cast<long>(::getpid()), ++s_serial);
}

// An image's name can take a new file: nothing is there, or a regular file (not through a link).
bool CanTakeImage(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  return status.type() == std::filesystem::file_type::not_found ||
         (!ec && status.type() == std::filesystem::file_type::regular);
}

// The new images under their pending names; those still pending are removed when it ends.
class PendingImages {
 public:
  explicit PendingImages(const std::string& dir) : m_dir(dir) {}
  ~PendingImages() {
    for (const Image& image : m_images)
      if (!image.placed)
        (void)tavix::os::RemoveFile(image.pending);
  }
  PendingImages(const PendingImages&) = delete;
  PendingImages& operator=(const PendingImages&) = delete;

  // Writes the pixels as the image name's new content, pending; false when that fails.
  bool Write(const cv::Mat& pixels, const std::string& image_name, std::vector<unsigned char>& jpeg) {
    m_images.push_back(Image{PendingImagePath(m_dir), m_dir + image_name, false});
    return CanTakeImage(m_images.back().path) && WriteJpeg(pixels, m_images.back().pending, jpeg);
  }
  // Gives every pending image its name; false when one could not take it (the others still do).
  bool Place() {
    bool placed = true;
    for (Image& image : m_images) {
      image.placed = tavix::os::RenameReplace(image.pending, image.path) == 0;
      placed = placed && image.placed;
    }
    return placed;
  }

 private:
  struct Image {
    std::string pending, path;
    bool placed;
  };
  std::string m_dir;
  std::vector<Image> m_images;
};

// The directory's index as the renderer writes it: its save keeps the entry of the program being
// saved, whose design file is written after the index.
class SavedProgramIndex {
 public:
  SavedProgramIndex(const std::string& path, const std::string& design_filename)
      : m_tii(path), m_design_filename(design_filename) {}
  bool Load() { return m_tii.Load(); }
  // The images that the program's entry lists.
  std::vector<std::string> GetImages() {
    std::vector<std::string> images;
    if (const TaskImageInfo* entry = m_tii.Find(m_design_filename))
      for (const TaskImageInfo::ImageData& image : entry->m_image_datas)
        images.push_back(image.m_image_name);
    return images;
  }
  void Set(const TaskImageInfo& tii) { m_tii.Set(tii); }
  bool Save() { return m_tii.SaveKeeping(m_design_filename); }

 private:
  TiiManager m_tii;
  std::string m_design_filename;
};

// Takes the frame and the page lines out of the view's pictures.
void HideFrame(SketchPlane& plane) {
  SketchPlane::FrameSetting frame_setting = plane.GetFrameSetting();
  frame_setting.m_is_valid = false;
  plane.SetFrameSetting(frame_setting);
}

// Sets the view up to picture one page at a time in the bitmap: the window's background, as its own
// renders clear it, one sheet unit per pixel and the viewport one page. Returns the page's pixel size.
Size2<int> PrepareRender(tavix::core::View& core, const SketchPlane& plane, const Box2<int>& frame,
                         BitmapView& bitmap) {
  const tavix::glps::Color background =
      Setting::Instance()->GetViewBackgroundColor(!DocumentManager::Instance()->IsDebugging());
  core.SetClearColor(background.rgba.r() / 255.0f, background.rgba.g() / 255.0f,
                     background.rgba.b() / 255.0f);
  // A minimized view has no pixel size to keep: it is given one page first.
  if (std::min(core.GetViewportSize().x, core.GetViewportSize().y) < 1)
    bitmap.Create(SizeOf(frame));
  const Size2<int> viewport = core.GetViewportSize();
  core.SetScale(std::min(viewport.x, viewport.y) * 0.5);
  const Size2<int> page = SizeOf(ToScreen(plane, frame));
  bitmap.Create(page);
  return page;
}

// Renders the tile into the bitmap and gives its pixels top-down.
void RenderTile(tavix::core::View& core, const SketchPlane& plane, BitmapView& bitmap, const Tile& tile,
                const Size2<int>& page, cv::Mat& pixels) {
  // The tile's top-left corner to the viewport's top-left pixel.
  const Box2<int> screen = ToScreen(plane, tile.m_box);
  const Size2<int> size = SizeOf(screen);
  const Point2<int> centre = screen.center();
  const std::int64_t dx = static_cast<std::int64_t>(centre.x) - size.x / 2;
  const std::int64_t dy = static_cast<std::int64_t>(centre.y) - size.y / 2;
  TAVIX_GENERAL_CHECK(INT_MIN <= dx && INT_MIN <= dy);
  core.Pan(tavix::base::Vector2<int>(static_cast<int>(dx), static_cast<int>(dy)));
  bitmap.Render();
  // Encoded straight from the rendered pixels: a bitmap file between them, written, read back and
  // removed again, would cost about as much as the encoding itself.
  const cv::Mat bottom_up(page.y, page.x, CV_8UC3, const_cast<unsigned char*>(bitmap.GetBits().data()),
                          static_cast<std::size_t>(BitmapView::Stride(page.x)));
  cv::flip(bottom_up, pixels, 0);
}

// The index entry of one image: the step id and pixel box of each part on its page.
TaskImageInfo::ImageData ImageEntry(const std::string& image_name, const PageParts& page_parts,
                                    tavix::core::Repository& repository, const SketchPlane& plane) {
  TaskImageInfo::ImageData image;
  image.m_image_name = image_name;
  for (Part* part : page_parts.parts) {
    TaskImageInfo::PartData data;
    data.m_step_id = repository.Find(part);
    data.m_box = ToScreen(plane, part->GetBox());
    image.m_part_datas.push_back(data);
  }
  return image;
}

// Saves the program's new entry, then gives the new images their names and removes the images of the
// old entry that the new one no longer lists.
void ReplaceImages(SavedProgramIndex& index, const TaskImageInfo& tii, PendingImages& pending,
                   const std::vector<std::string>& old_images, const std::string& dir) {
  index.Set(tii);
  TAVIX_GENERAL_CHECK(index.Save());
  const bool placed = pending.Place();
  TAVIX_GENERAL_CHECK(placed);
  for (const std::string& old_image : old_images)
    if (std::none_of(tii.m_image_datas.begin(), tii.m_image_datas.end(),
                     [&](const TaskImageInfo::ImageData& image) { return image.m_image_name == old_image; }))
      (void)tavix::os::RemoveFile(dir + old_image);
}

}  // namespace

std::string TaskImageFileName(const std::string& prefix, int row, int column, const std::string& extension) {
  return tavix::base::Format("%s_%ld_%ld.%s", prefix.c_str(), static_cast<long>(row),
                             static_cast<long>(column), extension.c_str());
}

void SaveTaskImage(WinView* view, const std::string& design_file_path) {
  TAVIX_PRE_CONDITION(view && view->GetDocument());
  SketchPlane* const plane = view->GetSketchPlane();
  // A view without a sheet (one that only stands in for a task window) shows no chart.
  if (!plane)
    return;
  tavix::core::View* const core = view->GetCore();
  boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
  ViewStateGuard guard(view);
  HideFrame(*plane);

  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository->GetAll(entities);
  const Box2<int> frame = plane->GetFrame();
  std::vector<PageParts> pages;
  if (!PlanPages(PartsOf(entities), frame, pages))
    return;

  // Every resize of the view runs in the bitmap's context, so the window's GL viewport stays as it is.
  BitmapView bitmap(core);
  const Size2<int> page = PrepareRender(*core, *plane, frame, bitmap);

  TaskImageInfo tii;
  tii.m_design_filename = tavix::base::SplitFileNameEx(design_file_path);
  const std::string name = tavix::base::SplitFileName(design_file_path);
  const std::string dir = tavix::base::SplitDirectoryName(design_file_path);

  // The index is read once and written once. The new images take their names only once the new entry
  // is saved, so that a failure on the way leaves the index and every image it lists as they were.
  const std::string tii_path_name = dir + TiiManager::kFileName;
  SavedProgramIndex index(tii_path_name, tii.m_design_filename);
  if (tavix::base::FileExists(tii_path_name.c_str()))
    TAVIX_GENERAL_CHECK(index.Load());
  const std::vector<std::string> old_images = index.GetImages();
  // Every page has the same size: the top-down pixels and the encoded bytes reuse one buffer each.
  cv::Mat pixels;
  std::vector<unsigned char> jpeg;
  PendingImages pending(dir);
  for (const PageParts& page_parts : pages) {
    RenderTile(*core, *plane, bitmap, page_parts.tile, page, pixels);
    const std::string image_name =
        TaskImageFileName(name, page_parts.tile.m_row, page_parts.tile.m_column, s_png_extention);
    const int rc = pending.Write(pixels, image_name, jpeg) ? 1 : 0;
    TAVIX_GENERAL_CHECK(1 == rc);
    tii.m_image_datas.push_back(ImageEntry(image_name, page_parts, *repository, *plane));
  }

  ReplaceImages(index, tii, pending, old_images, dir);
  TiiManager::RemoveLegacyFiles(design_file_path);
}

}  // namespace apl
}  // namespace tavix

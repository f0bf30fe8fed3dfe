#include "tavix/apl/SaveTaskImage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <future>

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
#include "tavix/base/Utility.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

namespace {

const std::string s_bitmap_extention = "bmp";
const std::string s_png_extention = "jpg";

// Tile index range [first, last) of the candidates along one axis.
void Candidates(std::int64_t lower, std::int64_t upper, std::int64_t frame_lower, std::int64_t side,
                std::int64_t* first, std::int64_t* last) {
  *first = (lower - frame_lower) / side - 1;
  *last = (upper - frame_lower) / side + 1;
}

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

// The file decoded as a three-channel image; empty when it cannot be read or decoded. Read through
// the file layer: regular files only, never blocking.
cv::Mat ReadImage(const std::string& path) {
  std::string bytes;
  tavix::os::File file;
  if (tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file) != 0 ||
      file.ReadAll(bytes) != 0 || bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
    return cv::Mat();
  try {
    return cv::imdecode(cv::Mat(1, static_cast<int>(bytes.size()), CV_8UC1, &bytes[0]), cv::IMREAD_COLOR);
  } catch (const cv::Exception&) {
    return cv::Mat();
  }
}

// Encodes the pixels as a JPEG with the library's defaults and writes it through the file layer; false
// when that fails, and then no partial file is left.
bool WriteJpeg(const cv::Mat& pixels, const std::string& path) {
  std::vector<unsigned char> jpeg;
  try {
    if (!cv::imencode(".jpg", pixels, jpeg))
      return false;
  } catch (const cv::Exception&) {
    return false;
  }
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

// Encodes and writes one image at a time beside the caller, which meanwhile renders the next page. An
// image still under way when the encoder ends (an exception passing) is finished first.
class JpegEncoder {
 public:
  JpegEncoder() = default;
  ~JpegEncoder() {
    if (m_written.valid())
      m_written.wait();
  }
  JpegEncoder(const JpegEncoder&) = delete;
  JpegEncoder& operator=(const JpegEncoder&) = delete;

  void Start(const cv::Mat& pixels, const std::string& path) {
    m_written = std::async(std::launch::async, [pixels, path] { return WriteJpeg(pixels, path); });
  }
  // Waits for the image under way; code 100 when it could not be written.
  void Wait() {
    if (!m_written.valid())
      return;
    const int rc = m_written.get() ? 1 : 0;
    TAVIX_GENERAL_CHECK(1 == rc);
  }

 private:
  std::future<bool> m_written;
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

}  // namespace

void PlanTiles(const tavix::base::Box2<int>& parts, const tavix::base::Box2<int>& frame, std::vector<Tile>& tiles) {
  const std::int64_t w = static_cast<std::int64_t>(frame.upper().x) - frame.lower().x;
  const std::int64_t h = static_cast<std::int64_t>(frame.upper().y) - frame.lower().y;
  if (parts.is_null() || w <= 0 || h <= 0)
    return;
  std::int64_t i0, i1, j0, j1;
  Candidates(parts.lower().x, parts.upper().x, frame.lower().x, w, &i0, &i1);
  Candidates(parts.lower().y, parts.upper().y, frame.lower().y, h, &j0, &j1);
  bool covered = false;
  std::int64_t imin = 0, imax = 0, jmin = 0, jmax = 0;
  for (std::int64_t j = j0; j < j1; ++j) {
    const std::int64_t ty0 = frame.lower().y + h * j, ty1 = frame.upper().y + h * j;
    if (std::min<std::int64_t>(ty1, parts.upper().y) - std::max<std::int64_t>(ty0, parts.lower().y) <= 0)
      continue;
    for (std::int64_t i = i0; i < i1; ++i) {
      const std::int64_t tx0 = frame.lower().x + w * i, tx1 = frame.upper().x + w * i;
      if (std::min<std::int64_t>(tx1, parts.upper().x) - std::max<std::int64_t>(tx0, parts.lower().x) <= 0)
        continue;
      imin = covered ? std::min(imin, i) : i;
      imax = covered ? std::max(imax, i) : i;
      jmin = covered ? std::min(jmin, j) : j;
      jmax = covered ? std::max(jmax, j) : j;
      covered = true;
    }
  }
  if (!covered)
    return;
  for (std::int64_t j = jmin; j <= jmax; ++j)
    for (std::int64_t i = imin; i <= imax; ++i) {
      const tavix::base::Point2<int> lower(static_cast<int>(frame.lower().x + w * i), static_cast<int>(frame.lower().y + h * j));
      const tavix::base::Point2<int> upper(static_cast<int>(frame.upper().x + w * i), static_cast<int>(frame.upper().y + h * j));
      tiles.push_back(Tile{static_cast<int>(i - imin), static_cast<int>(j - jmin), tavix::base::Box2<int>(lower, upper)});
    }
}

std::string TaskImageFileName(const std::string& prefix, int row, int column, const std::string& extension) {
  return tavix::base::Format("%s_%ld_%ld.%s", prefix.c_str(), static_cast<long>(row), static_cast<long>(column),
                             extension.c_str());
}

void BmpToJpg(const std::string& bmp_path_name, const std::string& png_path_name) {
  TAVIX_PRE_CONDITION(std::string::npos != bmp_path_name.find( s_bitmap_extention ));
  TAVIX_PRE_CONDITION(std::string::npos != png_path_name.find( s_png_extention ));
  const cv::Mat pixels = ReadImage(bmp_path_name);
  const bool image = !pixels.empty();
  TAVIX_GENERAL_CHECK(image);
  const int rc = WriteJpeg(pixels, png_path_name) ? 1 : 0;
  TAVIX_GENERAL_CHECK(1 == rc);
}

void TilePlan(WinView* view, std::vector<Tile>& tiles) {
  TAVIX_PRE_CONDITION(view && view->GetDocument() && view->GetSketchPlane());
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  view->GetDocument()->GetRepository()->GetAll(entities);
  Box2<int> box;
  for (const Part* part : PartsOf(entities)) {
    const Box2<int> b = part->GetBox();
    if (!b.is_null())
      box.add(b);
  }
  PlanTiles(box, view->GetSketchPlane()->GetFrame(), tiles);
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

  // Neither the page frame nor the page lines go into the images.
  SketchPlane::FrameSetting frame_setting = plane->GetFrameSetting();
  frame_setting.m_is_valid = false;
  plane->SetFrameSetting(frame_setting);

  std::vector<Tile> tiles;
  TilePlan(view, tiles);
  if (tiles.empty())
    return;
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository->GetAll(entities);
  const std::vector<Part*> parts = PartsOf(entities);
  const Box2<int> frame = plane->GetFrame();

  // The window's background, as its own renders clear it.
  const tavix::glps::Color background =
      Setting::Instance()->GetViewBackgroundColor(!DocumentManager::Instance()->IsDebugging());
  core->SetClearColor(background.rgba.r() / 255.0f, background.rgba.g() / 255.0f, background.rgba.b() / 255.0f);

  // Every resize of the view runs in the bitmap's context, so the window's GL viewport stays as it is.
  BitmapView bitmap(core);
  // A minimized view has no pixel size to keep: it is given one page first.
  if (std::min(core->GetViewportSize().x, core->GetViewportSize().y) < 1)
    bitmap.Create(SizeOf(frame));
  // One sheet unit per pixel, and the viewport one page.
  const Size2<int> viewport = core->GetViewportSize();
  core->SetScale(std::min(viewport.x, viewport.y) * 0.5);
  const Size2<int> page = SizeOf(ToScreen(*plane, frame));
  bitmap.Create(page);

  TaskImageInfo tii;
  tii.m_design_filename = tavix::base::SplitFileNameEx(design_file_path);
  const std::string name = tavix::base::SplitFileName(design_file_path);
  const std::string dir = tavix::base::SplitDirectoryName(design_file_path);

  // The index is read once and written once. The program's old images stay until the new entry is
  // saved, so that a failure on the way leaves every listed image in place.
  const std::string tii_path_name = dir + TiiManager::kFileName;
  SavedProgramIndex tiir(tii_path_name, tii.m_design_filename);
  if (tavix::base::FileExists(tii_path_name.c_str()))
    TAVIX_GENERAL_CHECK(tiir.Load());
  const std::vector<std::string> old_images = tiir.GetImages();
  JpegEncoder encoder;
  for (const Tile& tile : tiles) {
    std::vector<Part*> shown;
    for (Part* part : parts) {
      const Box2<int> b = part->GetBox();
      if (!b.is_null() && tile.m_box.includes(b.center()))
        shown.push_back(part);
    }
    if (shown.empty())
      continue;

    // The tile's top-left corner to the viewport's top-left pixel.
    const Box2<int> screen = ToScreen(*plane, tile.m_box);
    const Size2<int> size = SizeOf(screen);
    const Point2<int> centre = screen.center();
    const std::int64_t dx = static_cast<std::int64_t>(centre.x) - size.x / 2;
    const std::int64_t dy = static_cast<std::int64_t>(centre.y) - size.y / 2;
    TAVIX_GENERAL_CHECK(INT_MIN <= dx && INT_MIN <= dy);
    core->Pan(tavix::base::Vector2<int>(static_cast<int>(dx), static_cast<int>(dy)));
    bitmap.Render();

    // Encoded straight from the rendered pixels: a bitmap file between them, written, read back and
    // removed again, would cost about as much as the encoding itself.
    const std::string image_name = TaskImageFileName(name, tile.m_row, tile.m_column, s_png_extention);
    const cv::Mat bottom_up(page.y, page.x, CV_8UC3, const_cast<unsigned char*>(bitmap.GetBits().data()),
                            static_cast<std::size_t>(BitmapView::Stride(page.x)));
    cv::Mat pixels;
    cv::flip(bottom_up, pixels, 0);
    // Each image is encoded while the next page renders; a failure ends the loop at the next page.
    encoder.Wait();
    encoder.Start(pixels, dir + image_name);

    TaskImageInfo::ImageData image;
    image.m_image_name = image_name;
    for (Part* part : shown) {
      TaskImageInfo::PartData data;
      data.m_step_id = repository->Find(part);
      data.m_box = ToScreen(*plane, part->GetBox());
      image.m_part_datas.push_back(data);
    }
    tii.m_image_datas.push_back(image);
  }

  encoder.Wait();

  tiir.Set(tii);
  TAVIX_GENERAL_CHECK(tiir.Save());
  for (const std::string& old_image : old_images)
    if (std::none_of(tii.m_image_datas.begin(), tii.m_image_datas.end(),
                     [&](const TaskImageInfo::ImageData& image) { return image.m_image_name == old_image; }))
      (void)tavix::os::RemoveFile(dir + old_image);
  TiiManager::RemoveLegacyFiles(design_file_path);
}

}  // namespace apl
}  // namespace tavix

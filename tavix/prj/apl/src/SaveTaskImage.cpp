#include "tavix/apl/SaveTaskImage.h"

#include <algorithm>
#include <cstdint>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "tavix/base/Exception.h"
#include "tavix/base/Utility.h"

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
  cv::Mat pixels;
  try {
    pixels = cv::imread(bmp_path_name, cv::IMREAD_COLOR);
  } catch (const cv::Exception&) {
    pixels.release();
  }
  const bool image = !pixels.empty();
  TAVIX_GENERAL_CHECK(image);
  int rc = 0;
  try {
    rc = cv::imwrite(png_path_name, pixels) ? 1 : 0;
  } catch (const cv::Exception&) {
    rc = 0;
  }
  TAVIX_GENERAL_CHECK(1 == rc);
}

}  // namespace apl
}  // namespace tavix

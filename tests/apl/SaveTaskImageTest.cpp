// Task images: the tile plan over the page grid, the file names and the bitmap-to-JPEG conversion.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "fixtures/CatchException.h"
#include "fixtures/SpecialFiles.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/SaveTaskImage.h"

namespace {

using tavix::apl::Tile;
typedef tavix::base::Point2<int> P;
typedef tavix::base::Box2<int> B;

struct ExpectedTile {
  int column, row;
  B box;
};

TEST(SaveTaskImageTest, PlanTiles) {
  const B page(P(0, 0), P(100, 50));
  struct Case {
    const char* what;
    B parts, frame;
    std::vector<ExpectedTile> tiles;
  } const cases[] = {
      {"one page", B(P(10, 10), P(20, 20)), page, {{0, 0, page}}},
      {"the page exactly: the next page only touches", page, page, {{0, 0, page}}},
      {"negative coordinates number from 0", B(P(-30, -10), P(20, 20)), page,
       {{0, 0, B(P(-100, -50), P(0, 0))},
        {1, 0, B(P(0, -50), P(100, 0))},
        {0, 1, B(P(-100, 0), P(0, 50))},
        {1, 1, B(P(0, 0), P(100, 50))}}},
      {"far to the left", B(P(-130, 60), P(-120, 70)), page, {{0, 0, B(P(-200, 50), P(-100, 100))}}},
      {"offset frame", B(P(70, 50), P(90, 60)), B(P(-20, 5), P(80, 55)),
       {{0, 0, B(P(-20, 5), P(80, 55))},
        {1, 0, B(P(80, 5), P(180, 55))},
        {0, 1, B(P(-20, 55), P(80, 105))},
        {1, 1, B(P(80, 55), P(180, 105))}}},
      {"no parts", B(), page, {}},
      {"page of width 0", B(P(10, 10), P(20, 20)), B(P(0, 0), P(0, 50)), {}},
      {"page of height 0", B(P(10, 10), P(20, 20)), B(P(0, 0), P(100, 0)), {}},
  };
  for (const Case& c : cases) {
    std::vector<Tile> tiles;
    tavix::apl::PlanTiles(c.parts, c.frame, tiles);
    ASSERT_EQ(c.tiles.size(), tiles.size()) << c.what;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      EXPECT_EQ(c.tiles[k].column, tiles[k].m_column) << c.what << " " << k;
      EXPECT_EQ(c.tiles[k].row, tiles[k].m_row) << c.what << " " << k;
      EXPECT_TRUE(c.tiles[k].box == tiles[k].m_box) << c.what << " " << k;
    }
  }
}

TEST(SaveTaskImageTest, PlanTilesOfAThreeByThreeRange) {
  std::vector<Tile> tiles;
  tavix::apl::PlanTiles(B(P(10, 10), P(250, 120)), B(P(0, 0), P(100, 50)), tiles);
  ASSERT_EQ(9u, tiles.size());
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(k % 3, tiles[k].m_column);
    EXPECT_EQ(k / 3, tiles[k].m_row);
    EXPECT_TRUE(B(P(100 * (k % 3), 50 * (k / 3)), P(100 * (k % 3) + 100, 50 * (k / 3) + 50)) == tiles[k].m_box) << k;
  }
}

TEST(SaveTaskImageTest, FileNamesGiveTheRowFirst) {
  EXPECT_EQ("/d/prog_0_2.bmp", tavix::apl::TaskImageFileName("/d/prog", 0, 2, "bmp"));
  EXPECT_EQ("prog_12_3.jpg", tavix::apl::TaskImageFileName("prog", 12, 3, "jpg"));
}

// A 24-bit bottom-up bitmap of one colour, written by hand.
std::string Bitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + stride * height;
  std::string out;
  auto u16 = [&](std::uint32_t v) { out += char(v & 0xff); out += char((v >> 8) & 0xff); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xffff); u16(v >> 16); };
  out += "BM";
  u32(size); u32(0); u32(54);
  u32(40); u32(width); u32(height); u16(1); u16(24); u32(0); u32(stride * height); u32(2835); u32(2835); u32(0); u32(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out += char(b);
      out += char(g);
      out += char(r);
    }
    out.append(stride - width * 3, '\0');
  }
  return out;
}

TEST(SaveTaskImageTest, BmpToJpgKeepsSizeAndColour) {
  tavix::test::TempDir dir;
  // A directory named "bmp" and a bitmap without the extension: the checks look for the substrings.
  ASSERT_EQ(0, system(("mkdir " + (dir / "bmp")).c_str()));
  const std::string bmp = dir / "bmp/page.dat", jpg = dir / "bmp/page.jpg";
  tavix::test::WriteFile(bmp, Bitmap(40, 30, 200, 40, 90));
  tavix::apl::BmpToJpg(bmp, jpg);
  const cv::Mat image = cv::imread(jpg, cv::IMREAD_COLOR);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(40, image.cols);
  EXPECT_EQ(30, image.rows);
  const cv::Vec3b pixel = image.at<cv::Vec3b>(15, 20);
  EXPECT_NEAR(90, pixel[0], 8);
  EXPECT_NEAR(40, pixel[1], 8);
  EXPECT_NEAR(200, pixel[2], 8);
}

TEST(SaveTaskImageTest, BmpToJpgFailures) {
  tavix::test::TempDir dir;
  const std::string bmp = dir / "a.bmp";
  tavix::test::WriteFile(bmp, Bitmap(4, 4, 1, 2, 3));
  tavix::test::WriteFile(dir / "broken.bmp", "BM not a bitmap");
  // Neither end waits on a FIFO.
  tavix::test::HangGuard guard;
  tavix::test::MakeSpecialFile(tavix::test::SpecialKind::Fifo, dir / "fifo.bmp");
  tavix::test::MakeSpecialFile(tavix::test::SpecialKind::Fifo, dir / "fifo.jpg");
  struct Case {
    std::string bmp, jpg;
    int code;
    const char* message;
  } const cases[] = {
      {dir / "a.dib", dir / "a.jpg", -50,
       "TAVIX PRE-CONDITION VIOLATION : [ std::string::npos != bmp_path_name.find( s_bitmap_extention ) ]"},
      {bmp, dir / "a.jpeg", -50,
       "TAVIX PRE-CONDITION VIOLATION : [ std::string::npos != png_path_name.find( s_png_extention ) ]"},
      {dir / "missing.bmp", dir / "m.jpg", 100, "TAVIX GENERAL ERROR           : [ image ]"},
      {dir / "broken.bmp", dir / "b.jpg", 100, "TAVIX GENERAL ERROR           : [ image ]"},
      {bmp, dir / "no/such/dir/a.jpg", 100, "TAVIX GENERAL ERROR           : [ 1 == rc ]"},
      {dir / "fifo.bmp", dir / "f.jpg", 100, "TAVIX GENERAL ERROR           : [ image ]"},
      {bmp, dir / "fifo.jpg", 100, "TAVIX GENERAL ERROR           : [ 1 == rc ]"},
  };
  for (const Case& c : cases) {
    const tavix::base::Exception e = tavix::test::CatchException([&] { tavix::apl::BmpToJpg(c.bmp, c.jpg); });
    EXPECT_EQ(c.code, e.code) << c.jpg;
    EXPECT_EQ(c.message, e.message) << c.jpg;
    EXPECT_EQ("src/SaveTaskImage.cpp", e.file);
  }
}

}  // namespace

#include "tavix/apl/BitmapView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fixtures/CatchException.h"
#include "fixtures/GlCheck.h"
#include "fixtures/TempDir.h"
#include "fixtures/ViewScenes.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"

namespace {

using tavix::apl::BitmapView;
using tavix::base::Size2;
using tavix::test::CatchException;
using tavix::test::ReadFile;
using tavix::test::TempDir;

// Fills rows [y0, y1) of the framebuffer, counted from the bottom, with one colour.
void FillRows(int width, int y0, int y1, float r, float g, float b) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, y0, width, y1 - y0);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// A view cleared to (0, 0.5, 1) whose bottom row is drawn red and top row green.
class BitmapViewTest : public testing::Test {
 protected:
  BitmapViewTest() : m_view(tavix::core::View::New()) {
    m_view->SetClearColor(0.0f, 128.0f / 255.0f, 1.0f);
    m_view->GetScenes()->push_back(boost::shared_ptr<tavix::core::Scene>(
        new tavix::test::CallScene([](tavix::core::Scene::Context& context) {
          const Size2<int> size = context.m_view->GetViewportSize();
          FillRows(size.x, 0, 1, 1, 0, 0);
          FillRows(size.x, size.y - 1, size.y, 0, 1, 0);
        })));
  }

  TempDir m_dir;
  boost::shared_ptr<tavix::core::View> m_view;
};

void Put32(std::string& s, unsigned v) {
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The 54 header bytes of a 24-bit bottom-up bitmap, field by field.
std::string ExpectedHeader(unsigned width, unsigned height, unsigned file_size) {
  std::string h = "BM";
  Put32(h, file_size);
  Put32(h, 0);   // two reserved words
  Put32(h, 54);  // pixel data offset
  Put32(h, 40);
  Put32(h, width);
  Put32(h, height);
  h += std::string("\x01\x00\x18\x00", 4);  // planes 1, 24 bits
  for (int i = 0; i < 6; ++i)
    Put32(h, 0);  // compression, image size, resolutions, colours
  return h;
}

// Blue, green, red of pixel x in file row `row` (0 = bottom).
std::string PixelAt(const std::string& file, int stride, int row, int x) {
  return file.substr(54 + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x) * 3, 3);
}

TEST_F(BitmapViewTest, FileLayoutMatchesAHandWrittenHeaderAndRowsAreBottomUpBlueFirst) {
  struct Case {
    int width, height, stride;
    unsigned file_size;
  };
  for (const Case& c : {Case{101, 10, 304, 3094}, Case{100, 10, 300, 3054}}) {
    SCOPED_TRACE(c.width);
    BitmapView bitmap(m_view.get());
    bitmap.Create(Size2<int>(c.width, c.height));
    bitmap.Render();
    const std::string path = m_dir / "tile.bmp";
    bitmap.SaveBitmap(path);
    const std::string file = ReadFile(path);
    ASSERT_EQ(c.file_size, file.size());
    EXPECT_EQ(ExpectedHeader(c.width, c.height, c.file_size), file.substr(0, 54));
    const std::string red("\x00\x00\xff", 3), green("\x00\xff\x00", 3), sky("\xff\x80\x00", 3);
    for (int x : {0, c.width / 2, c.width - 1}) {
      EXPECT_EQ(red, PixelAt(file, c.stride, 0, x)) << x;
      EXPECT_EQ(sky, PixelAt(file, c.stride, 1, x)) << x;
      EXPECT_EQ(sky, PixelAt(file, c.stride, c.height - 2, x)) << x;
      EXPECT_EQ(green, PixelAt(file, c.stride, c.height - 1, x)) << x;
    }
    for (int row = 0; row < c.height; ++row)
      for (int pad = c.width * 3; pad < c.stride; ++pad)
        EXPECT_EQ(0, file[54 + row * c.stride + pad]) << row;
  }
}

TEST_F(BitmapViewTest, AnExistingFileIsReplacedAndAnUnrenderedBitmapIsBlack) {
  const std::string path = m_dir / "tile.bmp";
  tavix::test::WriteFile(path, std::string(5000, 'x'));
  BitmapView bitmap(m_view.get());
  bitmap.Create(Size2<int>(100, 10));
  bitmap.SaveBitmap(path);
  const std::string file = ReadFile(path);
  ASSERT_EQ(3054u, file.size());
  EXPECT_EQ(ExpectedHeader(100, 10, 3054), file.substr(0, 54));
  EXPECT_EQ(std::string(3000, '\0'), file.substr(54));
}

TEST_F(BitmapViewTest, AMissingDirectoryGivesTheFileHandleCondition) {
  BitmapView bitmap(m_view.get());
  bitmap.Create(Size2<int>(4, 4));
  const tavix::base::Exception e = CatchException([&] { bitmap.SaveBitmap(m_dir / "missing/tile.bmp"); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ fh!=((HANDLE)(LONG_PTR)-1) ]", e.message);
}

TEST_F(BitmapViewTest, SizesOutsideTheGlLimitAndUseBeforeCreateAreRefused) {
  tavix::test::GlWindow window(4, 4);
  ASSERT_TRUE(window.ok());
  GLint limit = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  limit = std::min({limit, viewport[0], viewport[1]});
  ASSERT_GT(limit, 0);
  BitmapView bitmap(m_view.get());
  for (const Size2<int>& size : {Size2<int>(0, 10), Size2<int>(10, 0), Size2<int>(-3, 5),
                                 Size2<int>(limit + 1, 1), Size2<int>(1, limit + 1)})
    EXPECT_EQ(-50, CatchException([&] { bitmap.Create(size); }).code) << size.x << " x " << size.y;
  EXPECT_EQ(-50, CatchException([&] { bitmap.Render(); }).code);
  EXPECT_EQ(-50, CatchException([&] { bitmap.SaveBitmap(m_dir / "a.bmp"); }).code);
  EXPECT_FALSE(tavix::base::FileExists((m_dir / "a.bmp").c_str()));
  EXPECT_EQ(window.rc(), tavix::os::GetCurrentContext());
}

TEST_F(BitmapViewTest, CreateAndRenderRestoreTheContextThatWasCurrent) {
  {
    tavix::test::GlWindow window(6, 6);
    ASSERT_TRUE(window.ok());
    BitmapView bitmap(m_view.get());
    bitmap.Create(Size2<int>(8, 3));
    EXPECT_EQ(window.rc(), tavix::os::GetCurrentContext());
    EXPECT_EQ(window.dc(), tavix::os::GetCurrentDC());
    bitmap.Render();
    EXPECT_EQ(window.rc(), tavix::os::GetCurrentContext());
    // The window's own framebuffer was not drawn into.
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), tavix::test::ReadPixel(0, 5));
  }
  ASSERT_EQ(nullptr, tavix::os::GetCurrentContext());
  BitmapView bitmap(m_view.get());
  bitmap.Create(Size2<int>(8, 3));
  bitmap.Render();
  EXPECT_EQ(nullptr, tavix::os::GetCurrentContext());
}

TEST_F(BitmapViewTest, BitmapsOfOtherSizesRenderedInTurnEachKeepTheirOwnSize) {
  boost::shared_ptr<tavix::core::View> other = tavix::core::View::New();
  other->GetScenes()->assign(m_view->GetScenes()->begin(), m_view->GetScenes()->end());
  BitmapView wide(m_view.get()), tall(other.get());
  wide.Create(Size2<int>(30, 4));
  tall.Create(Size2<int>(5, 20));
  wide.Render();
  tall.Render();
  wide.Render();
  const std::vector<unsigned char>& w = wide.GetBits();
  const std::vector<unsigned char>& t = tall.GetBits();
  ASSERT_EQ(4u * 92, w.size());
  ASSERT_EQ(20u * 16, t.size());
  // Top rows green, bottom rows red (blue, green, red order).
  EXPECT_EQ(255, w[3 * 92 + 29 * 3 + 1]);
  EXPECT_EQ(255, w[29 * 3 + 2]);
  EXPECT_EQ(255, t[19 * 16 + 4 * 3 + 1]);
  EXPECT_EQ(255, t[4 * 3 + 2]);
  EXPECT_EQ(0, t[19 * 16 + 4 * 3 + 2]);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "fixtures/GlCheck.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace os = tavix::os;
using tavix::test::GlWindow;
using tavix::test::ReadPixel;

namespace {

// Fills the pixel rectangle [x0, x1) x [y0, y1), y counted from the top, with one colour.
void FillRect(int width, int height, int x0, int y0, int x1, int y1, float r, float g, float b) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(r, g, b);
  glBegin(GL_QUADS);
  glVertex2i(x0, y0);
  glVertex2i(x1, y0);
  glVertex2i(x1, y1);
  glVertex2i(x0, y1);
  glEnd();
}

std::array<int, 4> FrontPixel(const os::Image& image, int x, int y) {
  const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(GlContextTest, FramebufferHasExactly8BitsPerChannelAndDepth) {
  GlWindow w(16, 16);
  ASSERT_TRUE(w.ok());
  const GLenum channels[] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                             GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
  for (const GLenum channel : channels) {
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, channel, &bits);
    EXPECT_EQ(8, bits) << channel;
  }
  GLint depth = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
  EXPECT_GE(depth, 16);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(16, viewport[2]);
  EXPECT_EQ(16, viewport[3]);
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST(GlContextTest, FixedFunctionDrawingAndGluWork) {
  GlWindow w(20, 10);
  ASSERT_TRUE(w.ok());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, 20, 10, 0);  // y down, as window pixels
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(1, 0, 0);
  glRecti(0, 0, 10, 5);
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(2, 2));
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 255}), ReadPixel(15, 8));
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST(GlContextTest, MakeCurrentFailsOnDestroyedWindowOrContextAndKeepsState) {
  GlWindow w(8, 8);
  ASSERT_TRUE(w.ok());
  const os::HWND other = os::CreateWindow(8, 8, "other");
  const os::HDC other_dc = os::GetDC(other);
  const os::HGLRC other_rc = os::CreateGLContext(other_dc);
  ASSERT_NE(nullptr, other_rc);

  os::DestroyWindow(other);
  EXPECT_FALSE(os::MakeCurrent(other_dc, other_rc));
  EXPECT_FALSE(os::MakeCurrent(other_dc, w.rc()));
  EXPECT_FALSE(os::MakeCurrent(nullptr, w.rc()));
  EXPECT_EQ(nullptr, os::CreateGLContext(other_dc));
  EXPECT_EQ(w.rc(), os::GetCurrentContext());
  EXPECT_EQ(w.dc(), os::GetCurrentDC());

  EXPECT_TRUE(os::DeleteGLContext(other_rc));
  EXPECT_FALSE(os::DeleteGLContext(other_rc));
  EXPECT_FALSE(os::MakeCurrent(w.dc(), other_rc));
  EXPECT_EQ(w.rc(), os::GetCurrentContext());

  // Still rendering into the first window.
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ((std::array<int, 4>{0, 255, 0, 255}), ReadPixel(0, 0));
}

// Windows, contexts and framebuffers are counted from creation to destruction: a framebuffer from the
// context's first make-current (and not again for a second window) until the context is deleted, also
// when its window went first.
TEST(GlContextTest, LiveObjectsAreCountedUntilDestroyed) {
  struct Counts {
    std::size_t windows, contexts, framebuffers;
  };
  auto expect = [](const Counts& c) {
    EXPECT_EQ(c.windows, os::GetLiveWindowCount());
    EXPECT_EQ(c.contexts, os::GetLiveGLContextCount());
    EXPECT_EQ(c.framebuffers, os::GetLiveFramebufferCount());
  };
  expect({0, 0, 0});
  const os::HWND a = os::CreateWindow(8, 8, "a");
  const os::HWND b = os::CreateWindow(4, 4, "b");
  expect({2, 0, 0});
  const os::HGLRC first = os::CreateGLContext(os::GetDC(a));
  const os::HGLRC second = os::CreateGLContext(os::GetDC(a));
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  expect({2, 2, 0});
  ASSERT_TRUE(os::MakeCurrent(os::GetDC(a), first));
  expect({2, 2, 1});
  ASSERT_TRUE(os::MakeCurrent(os::GetDC(b), first));
  ASSERT_TRUE(os::ResizeWindow(b, 16, 16));
  expect({2, 2, 1});
  ASSERT_TRUE(os::MakeCurrent(os::GetDC(a), second));
  expect({2, 2, 2});
  EXPECT_FALSE(os::DeleteGLContext(nullptr));
  EXPECT_TRUE(os::DeleteGLContext(first));
  expect({2, 1, 1});
  EXPECT_TRUE(os::DestroyWindow(a));
  EXPECT_FALSE(os::DestroyWindow(a));
  expect({1, 1, 1});
  EXPECT_TRUE(os::DeleteGLContext(second));
  expect({1, 0, 0});
  EXPECT_TRUE(os::DestroyWindow(b));
  expect({0, 0, 0});
}

TEST(GlContextTest, ReleaseAndMakeCurrentAgain) {
  GlWindow w(4, 4);
  ASSERT_TRUE(w.ok());
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_TRUE(os::MakeCurrent(nullptr, nullptr));
  EXPECT_EQ(nullptr, os::GetCurrentContext());
  EXPECT_EQ(nullptr, os::GetCurrentDC());
  EXPECT_FALSE(os::SwapBuffers(w.dc()));
  os::Bitmap bitmap;
  EXPECT_FALSE(os::ReadBitmap(bitmap));
  ASSERT_TRUE(os::MakeCurrent(w.dc(), w.rc()));
  EXPECT_EQ((std::array<int, 4>{255, 0, 255, 255}), ReadPixel(3, 3));  // the framebuffer survived
}

TEST(GlContextTest, ContextCurrentInAnotherThreadIsRefused) {
  GlWindow w(4, 4);
  ASSERT_TRUE(w.ok());
  bool made = true, deleted = true;
  std::thread([&] {
    made = os::MakeCurrent(w.dc(), w.rc());
    deleted = os::DeleteGLContext(w.rc());
    EXPECT_EQ(nullptr, os::GetCurrentContext());
  }).join();
  EXPECT_FALSE(made);
  EXPECT_FALSE(deleted);

  // Released here, it can be used there.
  os::MakeCurrent(nullptr, nullptr);
  std::thread([&] {
    made = os::MakeCurrent(w.dc(), w.rc());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    os::MakeCurrent(nullptr, nullptr);
  }).join();
  EXPECT_TRUE(made);
  ASSERT_TRUE(os::MakeCurrent(w.dc(), w.rc()));
  EXPECT_EQ((std::array<int, 4>{0, 0, 255, 255}), ReadPixel(1, 1));
}

TEST(GlContextTest, SwapBuffersFillsTheFrontImageTopDown) {
  GlWindow w(6, 4);
  ASSERT_TRUE(w.ok());
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  FillRect(6, 4, 0, 0, 3, 2, 1, 0, 0);  // top-left quarter red
  ASSERT_TRUE(os::SwapBuffers(w.dc()));
  os::Image image;
  ASSERT_TRUE(os::GetFrontImage(w.hwnd(), image));
  ASSERT_EQ(6, image.width);
  ASSERT_EQ(4, image.height);
  ASSERT_EQ(6u * 4 * 4, image.pixels.size());
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), FrontPixel(image, 0, 0));
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), FrontPixel(image, 2, 1));
  EXPECT_EQ((std::array<int, 4>{0, 0, 255, 255}), FrontPixel(image, 3, 1));
  EXPECT_EQ((std::array<int, 4>{0, 0, 255, 255}), FrontPixel(image, 0, 2));
  EXPECT_EQ((std::array<int, 4>{0, 0, 255, 255}), FrontPixel(image, 5, 3));
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST(GlContextTest, SwapBuffersNeedsTheCurrentContextOfThatWindow) {
  GlWindow w(4, 4);
  ASSERT_TRUE(w.ok());
  const os::HWND other = os::CreateWindow(4, 4, "other");
  EXPECT_FALSE(os::SwapBuffers(os::GetDC(other)));
  EXPECT_FALSE(os::SwapBuffers(nullptr));
  os::Image image;
  os::GetFrontImage(other, image);
  EXPECT_EQ(std::vector<unsigned char>(4 * 4 * 4, 0), image.pixels);
  os::DestroyWindow(other);
}

TEST(GlContextTest, FramebufferFollowsTheWindowSize) {
  GlWindow w(4, 4);
  ASSERT_TRUE(w.ok());
  // Current here: resized at once.
  ASSERT_TRUE(os::ResizeWindow(w.hwnd(), 9, 7));
  glViewport(0, 0, 9, 7);
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(os::SwapBuffers(w.dc()));
  os::Image image;
  os::GetFrontImage(w.hwnd(), image);
  EXPECT_EQ(9, image.width);
  EXPECT_EQ(7, image.height);
  EXPECT_EQ((std::array<int, 4>{255, 255, 0, 255}), FrontPixel(image, 8, 6));

  // Not current: resized when next made current.
  os::MakeCurrent(nullptr, nullptr);
  ASSERT_TRUE(os::ResizeWindow(w.hwnd(), 3, 2));
  ASSERT_TRUE(os::MakeCurrent(w.dc(), w.rc()));
  os::Bitmap bitmap;
  ASSERT_TRUE(os::ReadBitmap(bitmap));
  EXPECT_EQ(3, bitmap.width);
  EXPECT_EQ(2, bitmap.height);

  // A side of 0 renders into a 1 x 1 framebuffer and shows an empty image.
  ASSERT_TRUE(os::ResizeWindow(w.hwnd(), 0, 5));
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
  ASSERT_TRUE(os::SwapBuffers(w.dc()));
  os::GetFrontImage(w.hwnd(), image);
  EXPECT_EQ(0u, image.pixels.size());
}

TEST(GlContextTest, BitmapIsBottomUpBgrWithRowsPaddedTo4Bytes) {
  GlWindow w(5, 3);  // 15 bytes a row, padded to 16
  ASSERT_TRUE(w.ok());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  FillRect(5, 3, 0, 0, 5, 1, 1.0f, 128 / 255.0f, 0);  // top row orange-ish
  FillRect(5, 3, 4, 2, 5, 3, 0, 0, 1);                // bottom-right pixel blue
  // Pack state set by the caller is restored afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  os::Bitmap bitmap;
  ASSERT_TRUE(os::ReadBitmap(bitmap));
  GLint alignment = 0;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  EXPECT_EQ(1, alignment);
  ASSERT_EQ(5, bitmap.width);
  ASSERT_EQ(3, bitmap.height);
  ASSERT_EQ(16, bitmap.stride);
  ASSERT_EQ(48u, bitmap.bits.size());
  const auto at = [&](int row, int x) {
    const unsigned char* p = &bitmap.bits[static_cast<std::size_t>(row) * bitmap.stride + x * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ((std::array<int, 3>{255, 0, 0}), at(0, 4));  // first row is the bottom one, blue first
  EXPECT_EQ((std::array<int, 3>{0, 0, 0}), at(0, 0));
  EXPECT_EQ((std::array<int, 3>{0, 128, 255}), at(2, 0));  // last row is the top one
  EXPECT_EQ((std::array<int, 3>{0, 128, 255}), at(2, 4));
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST(GlContextTest, SharedContextSeesDisplayLists) {
  GlWindow w(4, 4);
  ASSERT_TRUE(w.ok());
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glClearColor(0, 1, 1, 1);
  glEndList();
  const os::HGLRC shared = os::CreateGLContext(w.dc(), w.rc());
  ASSERT_NE(nullptr, shared);
  ASSERT_TRUE(os::MakeCurrent(w.dc(), shared));
  EXPECT_TRUE(glIsList(list));
  glCallList(list);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ((std::array<int, 4>{0, 255, 255, 255}), ReadPixel(0, 0));
  EXPECT_TRUE(os::DeleteGLContext(shared));
  EXPECT_EQ(nullptr, os::GetCurrentContext());
}

#include <gtest/gtest.h>

#include <set>

#include "tavix/os/Key.h"
#include "tavix/os/Message.h"
#include "tavix/os/Window.h"

namespace os = tavix::os;

TEST(WindowTest, HandlesAreSmallDistinctAndNeverReused) {
  const os::HWND a = os::CreateWindow(10, 20, "a");
  const os::HWND b = os::CreateWindow(30, 40, "b");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_LT(a, 1000);
  EXPECT_TRUE(os::IsWindow(a));
  EXPECT_TRUE(os::DestroyWindow(a));
  EXPECT_FALSE(os::IsWindow(a));
  EXPECT_FALSE(os::DestroyWindow(a));
  const os::HWND c = os::CreateWindow(1, 1, "c");
  EXPECT_NE(c, a);
  EXPECT_TRUE(os::IsWindow(b));
  os::DestroyWindow(b);
  os::DestroyWindow(c);
}

TEST(WindowTest, NegativeSizesAreRefused) {
  EXPECT_EQ(0, os::CreateWindow(-1, 10, "x"));
  EXPECT_EQ(0, os::CreateWindow(10, -1, "x"));
  const os::HWND w = os::CreateWindow(0, 0, "zero");
  ASSERT_NE(0, w);
  EXPECT_FALSE(os::ResizeWindow(w, -5, 5));
  int width = -1, height = -1;
  ASSERT_TRUE(os::GetClientSize(w, width, height));
  EXPECT_EQ(0, width);
  EXPECT_EQ(0, height);
  os::DestroyWindow(w);
}

TEST(WindowTest, StaleAndNullHandlesFailEverywhere) {
  const os::HWND gone = os::CreateWindow(4, 4, "gone");
  const os::HDC gone_dc = os::GetDC(gone);
  os::DestroyWindow(gone);
  for (const os::HWND h : {0, gone, -7}) {
    SCOPED_TRACE(h);
    int width = 0, height = 0;
    os::Image image;
    EXPECT_FALSE(os::IsWindow(h));
    EXPECT_FALSE(os::ResizeWindow(h, 1, 1));
    EXPECT_FALSE(os::GetClientSize(h, width, height));
    EXPECT_FALSE(os::SetWindowText(h, "t"));
    EXPECT_EQ("", os::GetWindowText(h));
    EXPECT_EQ(nullptr, os::GetDC(h));
    EXPECT_FALSE(os::GetFrontImage(h, image));
  }
  EXPECT_EQ(0, os::WindowFromDC(gone_dc));
  EXPECT_EQ(0, os::WindowFromDC(nullptr));
}

TEST(WindowTest, SizeTitleAndDeviceContext) {
  const os::HWND w = os::CreateWindow(200, 100, "chart");
  const os::HDC dc = os::GetDC(w);
  ASSERT_NE(nullptr, dc);
  EXPECT_EQ(dc, os::GetDC(w));
  EXPECT_EQ(w, os::WindowFromDC(dc));

  int width = 0, height = 0;
  ASSERT_TRUE(os::ResizeWindow(w, 320, 0));
  ASSERT_TRUE(os::GetClientSize(w, width, height));
  EXPECT_EQ(320, width);
  EXPECT_EQ(0, height);

  EXPECT_EQ("chart", os::GetWindowText(w));
  EXPECT_EQ(w, os::FindWindow("chart"));
  EXPECT_TRUE(os::SetWindowText(w, "renamed"));
  EXPECT_EQ(0, os::FindWindow("chart"));
  EXPECT_EQ(w, os::FindWindow("renamed"));
  os::DestroyWindow(w);
  EXPECT_EQ(0, os::FindWindow("renamed"));
}

TEST(WindowTest, NewWindowShowsABlankImageOfItsSize) {
  const os::HWND w = os::CreateWindow(3, 2, "blank");
  os::Image image;
  ASSERT_TRUE(os::GetFrontImage(w, image));
  EXPECT_EQ(3, image.width);
  EXPECT_EQ(2, image.height);
  EXPECT_EQ(std::vector<unsigned char>(3 * 2 * 4, 0), image.pixels);
  os::DestroyWindow(w);
}

TEST(KeyStateTest, HighBitWhileDown) {
  os::ResetKeyStates();
  EXPECT_EQ(0, os::GetKeyState(os::VK_SHIFT));
  os::SetKeyState(os::VK_SHIFT, true);
  EXPECT_TRUE(os::GetKeyState(os::VK_SHIFT) & 0x8000);
  EXPECT_LT(os::GetKeyState(os::VK_SHIFT), 0);
  EXPECT_EQ(0, os::GetKeyState(os::VK_CONTROL));
  os::SetKeyState('A', true);
  EXPECT_LT(os::GetKeyState('A'), 0);
  os::SetKeyState(os::VK_SHIFT, false);
  EXPECT_EQ(0, os::GetKeyState(os::VK_SHIFT));
  os::ResetKeyStates();
  EXPECT_EQ(0, os::GetKeyState('A'));
}

TEST(KeyStateTest, CodesOutsideTheTableReadAsUp) {
  for (const int vk : {-1, 256, 100000}) {
    os::SetKeyState(vk, true);
    EXPECT_EQ(0, os::GetKeyState(vk)) << vk;
  }
}

TEST(MessageTest, MouseCoordinatesRoundTripWithSign) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{0, 0}, Case{640, 480}, Case{-3, 7}, Case{12, -20}, Case{32767, -32768}}) {
    const os::LPARAM lp = os::MakeLParam(c.x, c.y);
    EXPECT_EQ(c.x, os::GetXLParam(lp));
    EXPECT_EQ(c.y, os::GetYLParam(lp));
  }
  const os::WPARAM wp = os::MakeWParam(os::MK_CONTROL | os::MK_LBUTTON, -2 * os::WHEEL_DELTA);
  EXPECT_EQ(-240, os::GetWheelDeltaWParam(wp));
  EXPECT_EQ(os::MK_CONTROL | os::MK_LBUTTON, os::GetKeyStateWParam(wp));
  EXPECT_EQ(800u, os::LowWord(os::MakeLParam(800, 600)));
  EXPECT_EQ(600u, os::HighWord(os::MakeLParam(800, 600)));
}

#include "tavix/os/Window.h"

#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "WindowRegistry.h"

namespace tavix {
namespace os {
namespace {

struct WindowRecord {
  std::string title;
  int width = 0;
  int height = 0;
  std::unique_ptr<DeviceContext> dc;
  Image front;
};

struct Registry {
  std::mutex mutex;
  std::map<HWND, WindowRecord> windows;
  HWND last = 0;
};

Registry& GetRegistry() {
  static Registry* s_registry = new Registry;  // never destroyed: windows may be used during exit
  return *s_registry;
}

Image BlankImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return image;
}

WindowRecord* Find(Registry& r, HWND hwnd) {
  const auto it = r.windows.find(hwnd);
  return it == r.windows.end() ? nullptr : &it->second;
}

}  // namespace

HWND CreateWindow(int width, int height, const std::string& title) {
  if (width < 0 || height < 0)
    return 0;
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.last == std::numeric_limits<HWND>::max())
    return 0;
  const HWND hwnd = ++r.last;
  WindowRecord& w = r.windows[hwnd];
  w.title = title;
  w.width = width;
  w.height = height;
  w.dc.reset(new DeviceContext{hwnd});
  w.front = BlankImage(width, height);
  return hwnd;
}

bool DestroyWindow(HWND hwnd) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.windows.erase(hwnd) != 0;
}

std::size_t GetLiveWindowCount() {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.windows.size();
}

bool IsWindow(HWND hwnd) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return Find(r, hwnd) != nullptr;
}

bool ResizeWindow(HWND hwnd, int width, int height) {
  if (width < 0 || height < 0)
    return false;
  {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    WindowRecord* w = Find(r, hwnd);
    if (!w)
      return false;
    w->width = width;
    w->height = height;
  }
  detail::OnWindowResized(hwnd);
  return true;
}

bool GetClientSize(HWND hwnd, int& width, int& height) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const WindowRecord* w = Find(r, hwnd);
  if (!w)
    return false;
  width = w->width;
  height = w->height;
  return true;
}

std::string GetWindowText(HWND hwnd) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const WindowRecord* w = Find(r, hwnd);
  return w ? w->title : std::string();
}

bool SetWindowText(HWND hwnd, const std::string& title) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  WindowRecord* w = Find(r, hwnd);
  if (!w)
    return false;
  w->title = title;
  return true;
}

HWND FindWindow(const std::string& title) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (const auto& entry : r.windows)
    if (entry.second.title == title)
      return entry.first;
  return 0;
}

HDC GetDC(HWND hwnd) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const WindowRecord* w = Find(r, hwnd);
  return w ? w->dc.get() : nullptr;
}

HWND WindowFromDC(HDC dc) {
  HWND hwnd = 0;
  int width = 0, height = 0;
  return detail::GetDCWindow(dc, hwnd, width, height) ? hwnd : 0;
}

bool GetFrontImage(HWND hwnd, Image& out) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const WindowRecord* w = Find(r, hwnd);
  if (!w)
    return false;
  out = w->front;
  return true;
}

namespace detail {

bool GetDCWindow(HDC dc, HWND& hwnd, int& width, int& height) {
  if (!dc)
    return false;
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Only a pointer handed out by a live window is dereferenced: compare, never read through dc first.
  for (const auto& entry : r.windows) {
    if (entry.second.dc.get() == dc) {
      hwnd = entry.first;
      width = entry.second.width;
      height = entry.second.height;
      return true;
    }
  }
  return false;
}

bool SetFrontImage(HWND hwnd, Image&& image) {
  Registry& r = GetRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  WindowRecord* w = Find(r, hwnd);
  if (!w)
    return false;
  w->front = std::move(image);
  return true;
}

}  // namespace detail
}  // namespace os
}  // namespace tavix

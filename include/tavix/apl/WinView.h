#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"
#include "tavix/core/View.h"
#include "tavix/os/Types.h"

namespace tavix {
namespace apl {

class Document;
class ForegroundLayer;
class SketchPlane;
class VEScenes;

// The view of one program in one task window: the window's GL context, a core view with the program's
// scene list, the sheet and the foreground layer. Input reaches it through WindowProc and the
// process-wide handler stack.
class WinView : public tavix::base::Interface {
 public:
  // Why Initialize failed.
  enum ErrorCode { EC_VERSION = 0, EC_OPEN_ERROR = 1 };

  // What an input message carries.
  struct MouseEventArg {
    MouseEventArg();

    std::int16_t m_delta;              // wheel delta (WM_MOUSEWHEEL), positive away from the user
    int m_key;                         // virtual-key code (WM_KEYDOWN)
    tavix::base::Point2<int> m_point;  // pointer position in client pixels
  };

  // An input handler of the stack. A message that an operation does not handle goes to the handler
  // below. True means handled.
  class Handler {
   public:
    Handler();
    Handler(const Handler& other);
    Handler& operator=(const Handler& other);

    // Remembers the handler below.
    virtual void OnEnter(Handler* previous);
    virtual void OnCancel();
    // Forgets the handler below.
    virtual void OnExit();
    // Dispatches the message to its operation, then to the handler below when not handled.
    virtual bool OnMessage(WinView* view, unsigned int message, const MouseEventArg& arg);
    virtual bool OnLButtonDown(WinView* view, const MouseEventArg& arg);
    virtual bool OnLButtonUp(WinView* view, const MouseEventArg& arg);
    virtual bool OnLButtonDBLClick(WinView* view, const MouseEventArg& arg);
    virtual bool OnRButtonDown(WinView* view, const MouseEventArg& arg);
    virtual bool OnRButtonUp(WinView* view, const MouseEventArg& arg);
    virtual bool OnMouseWheel(WinView* view, const MouseEventArg& arg);
    virtual bool OnMouseMove(WinView* view, const MouseEventArg& arg);
    virtual bool OnKeyDown(WinView* view, const MouseEventArg& arg);

   protected:
    Handler* m_prev;
  };

  // Makes a context current for its lifetime and restores the context that was current before (none
  // included) when it ends; the counter counts the scopes that opened. A context that cannot be made
  // current, or a GL error right after, throws code 100 with nothing changed. The destructor logs a
  // pending GL error and never throws.
  class MakeCurrentScope {
   public:
    MakeCurrentScope(tavix::os::HDC dc, tavix::os::HGLRC rc, int& count);
    ~MakeCurrentScope();
    MakeCurrentScope(const MakeCurrentScope&) = delete;
    MakeCurrentScope& operator=(const MakeCurrentScope&) = delete;

   private:
    int& m_mcs_count;
    tavix::os::HDC m_hdc;
    tavix::os::HGLRC m_hglrc;
    tavix::os::HDC m_outer_hdc;
    tavix::os::HGLRC m_outer_hglrc;
  };

  // A view of the window for the design file at path; its document is made and registered.
  static boost::shared_ptr<WinView> New(tavix::os::HWND hwnd, const std::string& path);

  WinView(tavix::os::HWND hwnd, const std::string& path);
  ~WinView() override;

  // Makes the context, opens the design file and supplies the sheet, the foreground layer, the viewing
  // setting and a start part. stored_size receives the size of a stored viewing setting; a stored
  // setting whose scales lie outside the zoom's range (8 to 1250, the steps' limits and one step beyond)
  // or whose size is not 1 to 16384 pixels a side is not used: the view gets size at scale 100. Never
  // throws: a failure is logged and gives false with ec (may be null) set.
  bool Initialize(const tavix::base::Size2<int>& size, tavix::base::Size2<int>& stored_size, ErrorCode* ec);
  // Draws the scenes and shows the picture, unless locked. Code 100 when the context cannot be made
  // current or the picture cannot be shown.
  virtual void Render();
  // Resizes the core view; does not render.
  void OnSize(int width, int height);
  // One zoom step about a window pixel (the centre when null), above scale 10 / below scale 1000.
  void ZoomIn(const tavix::base::Point2<int>* pixel);
  void ZoomOut(const tavix::base::Point2<int>* pixel);
  // The default scale zoomed by factor, kept within the zoom's range (8 to 1250); nothing for a factor
  // that is not positive and finite.
  void Zoom(double factor);
  void ResetZoom();
  // Fits the parts and connectors of the document into the window; nothing when there are none.
  void Fit();
  void Lock();
  void Unlock();
  // True while a view operation (a pan) is under way.
  virtual void SetViewOperation(bool operation);
  virtual bool IsViewOperation() const;

  // The process-wide grid switch (initially off) and snap-line switch (initially on), shared by all
  // views.
  static void EnableGrid(bool enable);
  static bool IsGridEnabled();
  static void EnableSnapLines(bool enable);
  static bool IsSnapLinesEnabled();

  // The view's document in the document manager; null when it has none.
  Document* GetDocument();
  tavix::os::HWND GetHWnd() const;
  tavix::core::View* GetCore() const;
  VEScenes* GetVEScenes() const;
  SketchPlane* GetSketchPlane() const;
  ForegroundLayer* GetForegroundLayer() const;
  void SetSketchPlane(boost::shared_ptr<SketchPlane> plane);
  void SetForegroundLayer(boost::shared_ptr<ForegroundLayer> layer);

  // Hands the message to the top handler inside the view's GL scope: 0 when handled or when there is
  // no handler, 1 when not handled.
  long WindowProc(unsigned int message, const MouseEventArg& arg);
  // Pre-condition (code 100): handler is not null. Its OnEnter gets the current top.
  static void PushHandler(Handler* handler);
  // Removes the top and calls its OnExit; null (nothing popped) when the stack is empty.
  static Handler* PopHandler();
  static Handler* TopHandler();

  // The number of open scopes of the views.
  static int GetMakeCurrentScopeCount();

 protected:
  // A view of no window and no document, for views that only stand in for one.
  WinView();
  // Locks the view, gives its document back and releases its context.
  void Terminate();

 private:
  // Runs f with this view's context current: inside a new scope, or in the one already open.
  template <class F>
  void InScope(F f);

  tavix::os::HWND m_hwnd;
  tavix::os::HDC m_hdc;
  tavix::os::HGLRC m_hglrc;
  std::string m_path;
  bool m_lock;
  bool m_view_operation;
  bool m_registered;
  boost::shared_ptr<ForegroundLayer> m_foreground_layer;
  boost::shared_ptr<SketchPlane> m_sketch_plane;
  boost::shared_ptr<VEScenes> m_vescenes;
  boost::shared_ptr<tavix::core::View> m_core;

  static int s_mcs_count;
  static bool s_grid_enabled;
  static bool s_snap_lines_enabled;
};

}  // namespace apl
}  // namespace tavix

#include "gui/cmd/ModifyCommands.h"

#include "gui/FrontEndCallbacks.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace propertylistener__ {

namespace {

tavix::apl::SketchPlane& PlaneOf(tavix::apl::WinView* win_view) {
  tavix::apl::SketchPlane* plane = win_view ? win_view->GetSketchPlane() : nullptr;
  TAVIX_GENERAL_CHECK(plane);
  return *plane;
}

}  // namespace

ModifyFramePropertyCommand::ModifyFramePropertyCommand(
    tavix::apl::WinView* win_view, const tavix::apl::SketchPlane::FrameSetting& frame_setting,
    const tavix::base::Box2<int>& frame)
    : cmd::ViewCommand(win_view),
      m_old_setting(PlaneOf(win_view).GetFrameSetting()),
      m_old_frame(PlaneOf(win_view).GetFrame()),
      m_new_setting(frame_setting),
      m_new_frame(frame) {}

ModifyFramePropertyCommand::~ModifyFramePropertyCommand() = default;

void ModifyFramePropertyCommand::Execute() {
  cmd::ViewCommand::Execute();
  ExecuteImpl(m_new_setting, m_new_frame);
}

void ModifyFramePropertyCommand::Undo() {
  cmd::ViewCommand::Undo();
  ExecuteImpl(m_old_setting, m_old_frame);
  Update();
}

void ModifyFramePropertyCommand::Redo() {
  cmd::ViewCommand::Redo();
  ExecuteImpl(m_new_setting, m_new_frame);
  Update();
}

void ModifyFramePropertyCommand::ExecuteImpl(const tavix::apl::SketchPlane::FrameSetting& setting,
                                             const tavix::base::Box2<int>& frame) {
  tavix::apl::SketchPlane& plane = PlaneOf(m_win_view);
  plane.SetFrameSetting(setting);
  plane.SetFrame(frame);
}

void ModifyFramePropertyCommand::Update() {
  FrontEndCallbacks::UpdateMenu();
}

}  // namespace propertylistener__
}  // namespace gui

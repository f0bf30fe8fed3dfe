#pragma once

#include <mutex>

#include <boost/function.hpp>

#include "hst/Component.h"
#include "hst/Control.h"
#include "hst/EventArgs.h"
#include "hst/Message.h"
#include "ldr/Event.h"

namespace ldr {

// The meeting point of the host and the editor front end: the host raises an event here for every user
// action on its main form and task windows (and for a few queries), the front end subscribes when it
// starts and raises the two edit call-backs that the host subscribes to. One instance per process, in
// this shared library. A query returns the last subscriber's result, false without subscribers.
class EventManager {
  // Held while a subscriber is added or removed (declared first: the events refer to it).
  std::mutex m_lock;

 public:
  using EventHandler = boost::function<void(hst::Control&, hst::EventArgs&)>;
  using FormClosingEventHandler = boost::function<void(hst::Control&, hst::FormClosingEventArgs&)>;
  using ScrollEventHandler = boost::function<void(hst::Control&, hst::ScrollEventArgs&)>;
  using PaintEventHandler = boost::function<void(hst::Control&, hst::PaintEventArgs&)>;
  using MouseEventHandler = boost::function<void(hst::Control&, hst::MouseEventArgs&)>;
  using DragEventHandler = boost::function<void(hst::Control&, hst::DragEventArgs&)>;
  using KeyEventHandler = boost::function<void(hst::Control&, hst::KeyEventArgs&)>;
  using ComponentEventHandler = boost::function<void(hst::Component&, hst::EventArgs&)>;
  using WndProcEventHandler = boost::function<void(hst::Message&)>;
  using SetInquireStartupSettingEventHandler = boost::function<void(bool)>;
  using GetInquireStartupSettingEventHandler = boost::function<bool()>;
  using GetAutoOpenParamWndEventHandler = boost::function<bool()>;
  using CheckModifiedEventHandler = boost::function<bool()>;
  using CallbackEditEventHandler = boost::function<void()>;
  using EditPrgTopMostEventHandler = boost::function<void()>;
  using SaveAllPrgEventHandler = boost::function<void(hst::Component&, hst::EventArgs&)>;
  using SetPosEventHandler = boost::function<void(int, int, int)>;
  using GetPosEventHandler = boost::function<void(int, int&, int&)>;
  using OpenAllPrgEventHandler = boost::function<void()>;
  using DraggerShowPartParamEventHandler = boost::function<void(hst::Component&, int, int)>;

  static EventManager& Instance();

  Event<void(hst::Control&, hst::FormClosingEventArgs&)> OnTaskClosing;
  Event<void(hst::Control&, hst::EventArgs&)> OnTaskActivated;
  Event<void(hst::Control&, hst::ScrollEventArgs&)> OnTaskScroll;
  Event<void(hst::Control&, hst::PaintEventArgs&)> OnTaskPaint;
  Event<void(hst::Control&, hst::EventArgs&)> OnTaskResize;
  Event<void(hst::Control&, hst::MouseEventArgs&)> OnTaskMouseDoubleClick;
  Event<void(hst::Control&, hst::DragEventArgs&)> OnTaskDragDrop;
  Event<void(hst::Control&, hst::DragEventArgs&)> OnTaskDragEnter;
  Event<void(hst::Control&, hst::DragEventArgs&)> OnTaskDragOver;
  Event<void(hst::Control&, hst::EventArgs&)> OnTaskDragLeave;
  Event<void(hst::Control&, hst::EventArgs&)> OnTaskMouseEnter;
  Event<void(hst::Control&, hst::MouseEventArgs&)> OnTaskMouseDown;
  Event<void(hst::Control&, hst::MouseEventArgs&)> OnTaskMouseMove;
  Event<void(hst::Control&, hst::MouseEventArgs&)> OnTaskMouseUp;
  Event<void(hst::Control&, hst::MouseEventArgs&)> OnTaskMouseWheel;
  Event<void(hst::Control&, hst::KeyEventArgs&)> OnTaskKeyDown;
  Event<void(hst::Component&, hst::EventArgs&)> OnMainToolChanged;
  Event<void(hst::Control&, hst::EventArgs&)> OnMainTick;
  Event<void(hst::Control&, hst::FormClosingEventArgs&)> OnMainClosing;
  Event<void(hst::Control&, hst::EventArgs&)> OnMainResize;
  Event<void(hst::Message&)> OnMainWndProc;
  Event<void(bool)> OnSetInquireStartup;
  Event<bool()> OnGetInquireStartup;
  Event<bool()> OnGetAutoOpenParamWnd;
  Event<bool()> OnCheckModified;
  Event<void()> OnCallbackEdit;
  Event<void()> OnCallbackResetEdit;
  Event<void()> OnEditPrgTopMost;
  Event<void(hst::Component&, hst::EventArgs&)> OnSaveAllPrg;
  Event<void(hst::Component&, hst::EventArgs&)> OnSaveAllPrgEX;
  Event<void(int, int, int)> OnSetToolStripPos;
  Event<void(int, int&, int&)> OnGetToolStripPos;
  Event<void()> OnOpenAllPrg;

  // Raisers, one per event, in the order of the events.
  void TaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e);
  void TaskActivated(hst::Control& sender, hst::EventArgs& e);
  void TaskScroll(hst::Control& sender, hst::ScrollEventArgs& e);
  void TaskPaint(hst::Control& sender, hst::PaintEventArgs& e);
  void TaskResize(hst::Control& sender, hst::EventArgs& e);
  void TaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e);
  void TaskDragDrop(hst::Control& sender, hst::DragEventArgs& e);
  void TaskDragEnter(hst::Control& sender, hst::DragEventArgs& e);
  void TaskDragOver(hst::Control& sender, hst::DragEventArgs& e);
  void TaskDragLeave(hst::Control& sender, hst::EventArgs& e);
  void TaskMouseEnter(hst::Control& sender, hst::EventArgs& e);
  void TaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e);
  void TaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e);
  void TaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e);
  void TaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e);
  void TaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e);
  void MainToolChanged(hst::Component& sender, hst::EventArgs& e);
  void MainTick(hst::Control& sender, hst::EventArgs& e);
  void MainClosing(hst::Control& sender, hst::FormClosingEventArgs& e);
  void MainResize(hst::Control& sender, hst::EventArgs& e);
  void MainWndProc(hst::Message& m);
  void SetInquireStartupSetting(bool value);
  bool GetInquireStartupSetting();
  bool GetAutoOpenParamWnd();
  bool CheckModified();
  void CallbackEdit();
  void CallbackResetEdit();
  void EditPrgTopMost();
  void SaveAllPrg(hst::Component& sender, hst::EventArgs& e);
  void SaveAllPrgEX(hst::Component& sender, hst::EventArgs& e);
  void SetToolStripPos(int id, int x, int y);
  void GetToolStripPos(int id, int& x, int& y);
  void OpenAllPrg();

 private:
  EventManager();
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;
};

}  // namespace ldr

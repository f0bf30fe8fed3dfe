#pragma once

#include "hst/Button.h"
#include "hst/Form.h"
#include "hst/ScrollBar.h"

namespace hst {

// A task window: the drawing panel panel1 at the client origin, with the horizontal and vertical
// scroll bars (17 pixels) along its bottom and right edges. Its events go to the host event hook.
class TaskForm : public Form {
 public:
  static boost::shared_ptr<TaskForm> New();

  // Lays panel1 and the scroll bars out over the client area.
  void UpdatePanel();
  // Forgets the reason of a closing that was cancelled.
  void ResetCloseReason() { ResetCloseReasonCore(); }

  static constexpr int s_scroll_bar_size = 17;

  boost::shared_ptr<Panel> panel1;
  boost::shared_ptr<ScrollBar> hScrollBar1;
  boost::shared_ptr<ScrollBar> vScrollBar1;

 protected:
  TaskForm();
  void Initialize() override;
  void OnResize(EventArgs& e) override;
};

}  // namespace hst

#pragma once

// The context menu of a task view: its items for the selection and the debug state, and their actions.
// Items are host texts and are recognised by their text.

#include <string>

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"

namespace hst {
class Component;
class ContextMenuStrip;
struct EventArgs;
}  // namespace hst

namespace tavix {
namespace apl {
class Part;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {

class ContMenuListener {
 public:
  ContMenuListener() = default;
  ContMenuListener(const ContMenuListener&) = delete;
  ContMenuListener& operator=(const ContMenuListener&) = delete;

  // Rebuilds the menu's items for the view and the pointer's position (view pixels).
  void Initialize(tavix::apl::WinView* view, const tavix::base::Point2<int>& point,
                  const boost::shared_ptr<hst::ContextMenuStrip>& menu);
  // Clears the menu it built.
  void Dispose();

  // The design path of the program that the subroutine part calls, when it is a valid program name of
  // the project whose design file exists and is not held open; empty otherwise.
  static std::string GetSubroutinePath(tavix::apl::Part& part);
  // Sends the jump to the single selected part from the highlighted step; the calling program by its
  // name, or none.
  static void SendJumpMessage(const std::string* caller_name);

 private:
  void MenuItem_Click(hst::Component& sender, hst::EventArgs& e);
  void Jump_Click(hst::Component& sender, hst::EventArgs& e);
  // Adds an item of the key's text that runs MenuItem_Click.
  void AddItem(const char* key);
  // The menu's view while a document manager still shows it; null otherwise.
  tavix::apl::WinView* View() const;

  tavix::apl::WinView* m_win_view = nullptr;
  boost::shared_ptr<hst::ContextMenuStrip> m_menu;
  tavix::base::Point2<int> m_pos;
};

}  // namespace gui

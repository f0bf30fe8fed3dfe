#pragma once

// The context menu of a task view.

#include <boost/shared_ptr.hpp>

#include "tavix/base/Geometry2.h"

namespace hst {
class ContextMenuStrip;
}

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {

class ContMenuListener {
 public:
  ContMenuListener() = default;
  ContMenuListener(const ContMenuListener&) = delete;
  ContMenuListener& operator=(const ContMenuListener&) = delete;

  // Rebuilds the menu's items for the view and the pointer's position.
  void Initialize(tavix::apl::WinView* view, const tavix::base::Point2<int>& point,
                  const boost::shared_ptr<hst::ContextMenuStrip>& menu);
  void Dispose();
};

}  // namespace gui

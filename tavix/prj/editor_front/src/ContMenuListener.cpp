#include "gui/ContMenuListener.h"

namespace gui {

void ContMenuListener::Initialize(tavix::apl::WinView* /*view*/, const tavix::base::Point2<int>& /*point*/,
                                  const boost::shared_ptr<hst::ContextMenuStrip>& /*menu*/) {}

void ContMenuListener::Dispose() {}

}  // namespace gui

#include "gui/AnyWrapper.h"

namespace gui {

template class AnyWrapper<boost::shared_ptr<tavix::apl::WinView> >;
template class AnyWrapper<boost::shared_ptr<tavix::apl::PartInfo> >;

}  // namespace gui

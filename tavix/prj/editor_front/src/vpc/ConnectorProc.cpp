#include "gui/vpc/ConnectorProc.h"

#include "tavix/apl/Setting.h"

namespace gui {
namespace vpc {

boost::shared_ptr<tavix::apl::ConnectorDesign> ConnectorProc::GetConnectorDesign(
    tavix::apl::Connector::Type type) {
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  switch (type) {
    case tavix::apl::Connector::TYPE_NORMAL:
      return setting->GetConnectorDesign0();
    case tavix::apl::Connector::TYPE_TRUE:
      return setting->GetConnectorDesign1();
    case tavix::apl::Connector::TYPE_FALSE:
      return setting->GetConnectorDesign2();
    default:
      return boost::shared_ptr<tavix::apl::ConnectorDesign>();
  }
}

}  // namespace vpc
}  // namespace gui

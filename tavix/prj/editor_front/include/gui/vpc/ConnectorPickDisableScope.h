#pragma once

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/core/Attribute.h"

namespace gui {
namespace vpc {

// Keeps the connector out of picking while it lives.
class ConnectorPickDisableScope : private boost::noncopyable {
 public:
  explicit ConnectorPickDisableScope(const boost::shared_ptr<tavix::apl::Connector>& connector)
      : m_attribute(connector ? connector->GetAttribute().lock()
                              : boost::shared_ptr<tavix::core::Attribute>()) {
    if (m_attribute)
      m_attribute->SetPickable(false);
  }
  ~ConnectorPickDisableScope() {
    if (m_attribute)
      m_attribute->SetPickable(true);
  }

 private:
  boost::shared_ptr<tavix::core::Attribute> m_attribute;
};

}  // namespace vpc
}  // namespace gui

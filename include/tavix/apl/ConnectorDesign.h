#pragma once

// Appearance of a connector: its line and its caption. A plain value; the settings keep one default
// design per connector type.

#include <string>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/DesignFont.h"
#include "tavix/zere/ValueSerialization.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {

class ConnectorDesign {
 public:
  struct TextBox : public DesignTextBox {
    std::string m_text;  // the caption

    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      SerializeTextBox(ar, *this);
      ar& BOOST_SERIALIZATION_NVP(m_text);
    }
  };

  ConnectorDesign() = default;
  ConnectorDesign(const ConnectorDesign&) = default;
  ConnectorDesign& operator=(const ConnectorDesign&) = default;
  virtual ~ConnectorDesign();

  // A new copy of this design.
  boost::shared_ptr<ConnectorDesign> Clone() const;

  tavix::glps::Stroke m_stroke;
  TextBox m_src_text_box;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_stroke);
    ar& BOOST_SERIALIZATION_NVP(m_src_text_box);
  }
};

}  // namespace apl
}  // namespace tavix

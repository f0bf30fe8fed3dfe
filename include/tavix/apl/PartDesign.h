#pragma once

// Appearance of a part: panel size, fill and outline of its shape, and its text box. A plain value;
// the defaults are placeholders until the settings, the property form or a design file fill it.

#include <string>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/DesignFont.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/ValueSerialization.h"
#include "tavix/zere/ValueSerialization.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {

class PartDesign {
 public:
  struct TextBox : public DesignTextBox {
    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      SerializeTextBox(ar, *this);
    }
  };

  PartDesign() = default;
  PartDesign(const PartDesign&) = default;
  PartDesign& operator=(const PartDesign&) = default;
  virtual ~PartDesign();

  // A new copy of this design.
  boost::shared_ptr<PartDesign> Clone() const;

  tavix::base::Size2<int> m_panel_size = tavix::base::Size2<int>(0, 0);
  tavix::glps::Fill m_fill;
  tavix::glps::Stroke m_stroke;
  TextBox m_text_box;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_panel_size);
    ar& BOOST_SERIALIZATION_NVP(m_fill);
    ar& BOOST_SERIALIZATION_NVP(m_stroke);
    ar& BOOST_SERIALIZATION_NVP(m_text_box);
  }
};

}  // namespace apl
}  // namespace tavix

#pragma once

// One program's entry in the task-image index: its design file name and, per image tile, the parts it
// shows with their step ids and pixel rectangles.

#include <string>
#include <vector>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/base/ValueSerialization.h"

namespace tavix {
namespace apl {

struct TaskImageInfo {
  struct PartData {
    int m_step_id = -1;
    // In the image's pixels, y downward from its top-left.
    tavix::base::Box2<int> m_box;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      ar& boost::serialization::make_nvp("m_step_id", m_step_id);
      ar& boost::serialization::make_nvp("m_box", m_box);
    }
  };

  struct ImageData {
    std::string m_image_name;  // file name without directory
    std::vector<PartData> m_part_datas;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int) {
      ar& boost::serialization::make_nvp("m_image_name", m_image_name);
      ar& boost::serialization::make_nvp("m_part_datas", m_part_datas);
    }
  };

  std::string m_design_filename;  // with extension, without directory; compared exactly
  std::vector<ImageData> m_image_datas;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("m_design_filename", m_design_filename);
    ar& boost::serialization::make_nvp("m_image_datas", m_image_datas);
  }
};

}  // namespace apl
}  // namespace tavix

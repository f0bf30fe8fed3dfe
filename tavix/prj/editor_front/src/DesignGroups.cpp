#include "gui/DesignGroups.h"

namespace gui {

void getDefaultDesignGroup(int& group_count, std::vector<std::string>& /*group_names*/,
                           std::vector<std::string>& /*part_names*/,
                           std::vector<std::vector<int> >& /*part_groups*/) {
  group_count = 0;
}

void setDefaultDesignGroup(const std::vector<std::string>& /*group_names*/,
                           const std::vector<std::vector<int> >& /*part_groups*/) {}

void getDefaultDesignColor(std::vector<hst::Color>& /*part_colors*/, std::vector<hst::Color>& /*back_colors*/,
                           std::vector<hst::Color>& /*text_colors*/) {}

void setDefaultDesignColor(const std::vector<hst::Color>& /*part_colors*/,
                           const std::vector<hst::Color>& /*back_colors*/,
                           const std::vector<hst::Color>& /*text_colors*/) {}

}  // namespace gui

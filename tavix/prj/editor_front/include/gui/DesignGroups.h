#pragma once

// The part groups and their design colours, as the options form shows and takes them.

#include <string>
#include <vector>

#include "hst/Types.h"

namespace gui {

// The groups' names, every part type's display name and each group's part types.
void getDefaultDesignGroup(int& group_count, std::vector<std::string>& group_names,
                           std::vector<std::string>& part_names, std::vector<std::vector<int> >& part_groups);
void setDefaultDesignGroup(const std::vector<std::string>& group_names,
                           const std::vector<std::vector<int> >& part_groups);
// Each group's part, background and text colour.
void getDefaultDesignColor(std::vector<hst::Color>& part_colors, std::vector<hst::Color>& back_colors,
                           std::vector<hst::Color>& text_colors);
void setDefaultDesignColor(const std::vector<hst::Color>& part_colors,
                           const std::vector<hst::Color>& back_colors,
                           const std::vector<hst::Color>& text_colors);

}  // namespace gui

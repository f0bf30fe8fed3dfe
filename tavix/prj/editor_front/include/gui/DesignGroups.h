#pragma once

// The part lists of the main form and the part groups with their design colours, as the options form
// shows and takes them. Texts are host texts.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "hst/Types.h"
#include "tavix/apl/PartInfo.h"

namespace hst {
class Bitmap;
class ListView;
}  // namespace hst

namespace gui {

// The groups' names, every part type's display name (by part type, empty for a type without a
// record) and each group's part types; group 0, "デフォルト", holds the types no settings group holds.
void getDefaultDesignGroup(int& group_count, std::vector<std::string>& group_names,
                           std::vector<std::string>& part_names, std::vector<std::vector<int> >& part_groups);
// Groups 1 to the last become the settings' groups 0 onward; group 0 is not stored. The lists must
// hold one entry per settings group and one for group 0 (otherwise an error, nothing changed).
void setDefaultDesignGroup(const std::vector<std::string>& group_names,
                           const std::vector<std::vector<int> >& part_groups);
// Each group's part, background and text colour: entry 0 the default design, then one per group.
void getDefaultDesignColor(std::vector<hst::Color>& part_colors, std::vector<hst::Color>& back_colors,
                           std::vector<hst::Color>& text_colors);
// Entry 0 keeps the default design's opacities; the groups take the colours' own. The lists must
// hold one entry per settings group and one for the default design (otherwise an error, nothing
// changed).
void setDefaultDesignColor(const std::vector<hst::Color>& part_colors,
                           const std::vector<hst::Color>& back_colors,
                           const std::vector<hst::Color>& text_colors);

// The 64 x 32 image of a part list item: the type's design colour in the shape of the image type,
// outlined in black on white.
boost::shared_ptr<hst::Bitmap> makeImage(tavix::apl::PartType::Value part_type,
                                         tavix::apl::ImageType::Value image_type);
// Appends the category's part types to the list in part-list order (one per order position, the
// lower type first), each with its display name and image; the start part and the types 24 and 132
// are left out.
void RegisterToListView(tavix::apl::CategoryType::Value category, hst::ListView& list);

}  // namespace gui

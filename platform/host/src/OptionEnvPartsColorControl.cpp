#include "hst/OptionForm.h"

#include <algorithm>

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<OptionEnvPartsColorControl> OptionEnvPartsColorControl::New() {
  return Make(new OptionEnvPartsColorControl());
}

void OptionEnvPartsColorControl::SetData(int group_count, const std::vector<std::string>& group_names,
                                         const std::vector<std::string>& part_names,
                                         const std::vector<std::vector<int>>& part_groups,
                                         const std::vector<hst::Color>& part_colors,
                                         const std::vector<hst::Color>& back_colors,
                                         const std::vector<hst::Color>& text_colors) {
  const std::size_t n = group_count < 0 ? 0 : static_cast<std::size_t>(group_count);
  if (group_count < 0 || group_names.size() != n || part_groups.size() != n || part_colors.size() != n ||
      back_colors.size() != n || text_colors.size() != n)
    throw Exception("Argument: the group count does not match the groups and colours given.");
  m_group_name = group_names;
  m_part_name = part_names;
  m_part_group = part_groups;
  m_part_color = part_colors;
  m_back_color = back_colors;
  m_text_color = text_colors;
}

int OptionEnvPartsColorControl::GroupOf(int part_type) const {
  for (std::size_t g = 0; g < m_part_group.size(); ++g)
    if (std::find(m_part_group[g].begin(), m_part_group[g].end(), part_type) != m_part_group[g].end())
      return static_cast<int>(g);
  return -1;
}

bool OptionEnvPartsColorControl::UserMovePart(int part_type, int group) {
  const int from = GroupOf(part_type);
  if (from < 0 || group < 0 || group >= GroupCount() || !Enabled() || !Visible())
    return false;
  if (from == group)
    return true;
  std::vector<int>& source = m_part_group[from];
  source.erase(std::find(source.begin(), source.end(), part_type));
  m_part_group[group].push_back(part_type);
  return true;
}

bool OptionEnvPartsColorControl::UserRecolor(int group, ColorKind kind, const hst::Color& color) {
  if (group < 0 || group >= GroupCount() || !Enabled() || !Visible())
    return false;
  std::vector<hst::Color>& colors = kind == ColorKind::Part   ? m_part_color
                                    : kind == ColorKind::Back ? m_back_color
                                                              : m_text_color;
  colors[group] = color;
  return true;
}

}  // namespace hst

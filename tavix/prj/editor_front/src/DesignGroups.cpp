#include "gui/DesignGroups.h"

#include <algorithm>
#include <set>

#include "gui/FrontEndHelpers.h"
#include "gui/GeneratePartInfo.h"
#include "gui/gui_private_api.h"
#include "hst/Bitmap.h"
#include "hst/ListView.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

// The part types asked of the generator.
const int kLastPartType = 301;

tavix::apl::Setting* Settings() {
  return tavix::apl::Setting::Instance();
}

void AppendColors(const tavix::apl::PartDesign& design, std::vector<hst::Color>& part_colors,
                  std::vector<hst::Color>& back_colors, std::vector<hst::Color>& text_colors) {
  part_colors.push_back(GetColor(design.m_fill.color));
  back_colors.push_back(GetColor(design.m_text_box.m_bg.color));
  text_colors.push_back(GetColor(design.m_text_box.m_text_color));
}

}  // namespace

void getDefaultDesignGroup(int& group_count, std::vector<std::string>& group_names,
                           std::vector<std::string>& part_names,
                           std::vector<std::vector<int> >& part_groups) {
  tavix::apl::Setting* setting = Settings();
  const int settings_groups = setting->GetPartGroupCount();
  std::set<int> grouped;
  for (int g = 0; g < settings_groups; ++g)
    for (const tavix::apl::PartType::Value type : setting->GetPartGroup(g))
      grouped.insert(type);
  std::vector<int> default_group;
  for (int type = 0; type <= kLastPartType; ++type) {
    boost::shared_ptr<tavix::apl::PartInfo> info =
        gui::GeneratePartInfo(static_cast<tavix::apl::PartType::Value>(type));
    part_names.push_back(info ? tavix::os::SystemToUtf8(info->m_tag) : std::string());
    if (info && !grouped.count(type))
      default_group.push_back(type);
  }
  group_names.push_back("デフォルト");
  part_groups.push_back(default_group);
  for (int g = 0; g < settings_groups; ++g) {
    group_names.push_back(tavix::os::SystemToUtf8(setting->GetPartGroupName(g)));
    const std::vector<tavix::apl::PartType::Value> types = setting->GetPartGroup(g);
    part_groups.push_back(std::vector<int>(types.begin(), types.end()));
  }
  group_count = settings_groups + 1;
}

void setDefaultDesignGroup(const std::vector<std::string>& group_names,
                           const std::vector<std::vector<int> >& part_groups) {
  tavix::apl::Setting* setting = Settings();
  const std::size_t groups = static_cast<std::size_t>(setting->GetPartGroupCount()) + 1;
  TAVIX_PRE_CONDITION(group_names.size() == groups && part_groups.size() == groups);
  std::vector<std::string> names;
  for (std::size_t g = 1; g < groups; ++g)
    names.push_back(ConvertString(group_names[g]));
  for (std::size_t g = 1; g < groups; ++g) {
    std::vector<tavix::apl::PartType::Value> types;
    for (const int type : part_groups[g])
      types.push_back(static_cast<tavix::apl::PartType::Value>(type));
    setting->SetPartGroup(types, static_cast<int>(g - 1));
    setting->SetPartGroupName(names[g - 1], static_cast<int>(g - 1));
  }
}

void getDefaultDesignColor(std::vector<hst::Color>& part_colors, std::vector<hst::Color>& back_colors,
                           std::vector<hst::Color>& text_colors) {
  tavix::apl::Setting* setting = Settings();
  AppendColors(*setting->GetDefaultDesign(), part_colors, back_colors, text_colors);
  for (int g = 0; g < setting->GetPartGroupCount(); ++g)
    AppendColors(*setting->GetGroupDesign(g), part_colors, back_colors, text_colors);
}

void setDefaultDesignColor(const std::vector<hst::Color>& part_colors,
                           const std::vector<hst::Color>& back_colors,
                           const std::vector<hst::Color>& text_colors) {
  tavix::apl::Setting* setting = Settings();
  const std::size_t entries = static_cast<std::size_t>(setting->GetPartGroupCount()) + 1;
  TAVIX_PRE_CONDITION(part_colors.size() == entries && back_colors.size() == entries &&
                      text_colors.size() == entries);
  boost::shared_ptr<tavix::apl::PartDesign> design = setting->GetDefaultDesign();
  design->m_fill.color = GetColor(part_colors[0], design->m_fill.color.rgba.a());
  design->m_text_box.m_bg.color = GetColor(back_colors[0], design->m_text_box.m_bg.color.rgba.a());
  design->m_text_box.m_text_color = GetColor(text_colors[0], design->m_text_box.m_text_color.rgba.a());
  setting->SetDefaultDesign(design);
  for (std::size_t g = 1; g < entries; ++g) {
    boost::shared_ptr<tavix::apl::PartDesign> group = setting->GetGroupDesign(static_cast<int>(g - 1));
    group->m_fill.color = GetColor(part_colors[g], static_cast<unsigned char>(part_colors[g].A()));
    group->m_text_box.m_bg.color = GetColor(back_colors[g], static_cast<unsigned char>(back_colors[g].A()));
    group->m_text_box.m_text_color = GetColor(text_colors[g], static_cast<unsigned char>(text_colors[g].A()));
    setting->SetGroupDesign(group, static_cast<int>(g - 1));
  }
}

boost::shared_ptr<hst::Bitmap> makeImage(tavix::apl::PartType::Value part_type,
                                         tavix::apl::ImageType::Value image_type) {
  const tavix::glps::Color fill = Settings()->GetPartDesign(part_type)->m_fill.color;
  const hst::SolidBrush brush(hst::Color::FromArgb(255, fill.rgba.r(), fill.rgba.g(), fill.rgba.b()));
  const hst::Pen pen(hst::Color::Black());
  boost::shared_ptr<hst::Bitmap> image = hst::Bitmap::New(64, 32);
  boost::shared_ptr<hst::Graphics> g = hst::Graphics::FromImage(image);
  g->Clear(hst::Color::White());
  switch (image_type) {
    case tavix::apl::ImageType::IT_TERMINATOR:
      g->FillEllipse(brush, 0, 0, 20, 31);
      g->DrawEllipse(pen, 0, 0, 20, 31);
      g->FillEllipse(brush, 42, 0, 20, 31);
      g->DrawEllipse(pen, 42, 0, 20, 31);
      g->DrawRectangle(pen, 10, 0, 42, 31);
      g->FillRectangle(brush, 10, 1, 43, 30);
      break;
    case tavix::apl::ImageType::IT_PROCESS:
    case tavix::apl::ImageType::IT_PRED_PROCESS:
      g->FillRectangle(brush, 0, 0, 63, 31);
      g->DrawRectangle(pen, 0, 0, 63, 31);
      if (image_type == tavix::apl::ImageType::IT_PRED_PROCESS)
        g->DrawRectangle(pen, 10, 0, 42, 31);
      break;
    default: {
      const std::vector<hst::Point> rhombus = {hst::Point(31, 0), hst::Point(62, 15), hst::Point(31, 31),
                                               hst::Point(0, 15)};
      g->FillPolygon(brush, rhombus);
      g->DrawPolygon(pen, rhombus);
      break;
    }
  }
  return image;
}

void RegisterToListView(tavix::apl::CategoryType::Value category, hst::ListView& list) {
  std::vector<boost::shared_ptr<tavix::apl::PartInfo> > infos;
  tavix::apl::GeneratePartInfos(category, infos);
  // In part-type order already: a stable sort keeps the lower type first among equal orders.
  std::stable_sort(
      infos.begin(), infos.end(),
      [](const boost::shared_ptr<tavix::apl::PartInfo>& a, const boost::shared_ptr<tavix::apl::PartInfo>& b) {
        return GetPartOrder(a->m_ptype) < GetPartOrder(b->m_ptype);
      });
  infos.erase(std::unique(infos.begin(), infos.end(),
                          [](const boost::shared_ptr<tavix::apl::PartInfo>& a,
                             const boost::shared_ptr<tavix::apl::PartInfo>& b) {
                            return GetPartOrder(a->m_ptype) == GetPartOrder(b->m_ptype);
                          }),
              infos.end());
  boost::shared_ptr<hst::ImageList> images = list.LargeImageList();
  if (!images) {
    images = hst::ImageList::New(hst::Size(64, 32));
    list.SetLargeImageList(images);
  }
  for (const boost::shared_ptr<tavix::apl::PartInfo>& info : infos) {
    if (info->m_ptype == tavix::apl::PartType::PT_AXIS_INTERPOLATE_DRIVE ||
        info->m_ptype == tavix::apl::PartType::PT_OTHER_UM_SET ||
        info->m_ptype == tavix::apl::PartType::PT_OTHER_START)
      continue;
    images->Add(makeImage(info->m_ptype, info->m_itype));
    list.AddItem(tavix::os::SystemToUtf8(info->m_tag), static_cast<int>(images->Images().size()) - 1);
  }
}

}  // namespace gui

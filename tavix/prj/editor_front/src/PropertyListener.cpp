#include "gui/PropertyListener.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "gui/cmd/ModifyCommands.h"
#include "gui/gui_private_api.h"
#include "hst/Bitmap.h"
#include "hst/Button.h"
#include "hst/DataGridView.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "hst/OptionForm.h"
#include "hst/Responder.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/Number.h"

namespace gui {

namespace {

// The rows of the part editor.
enum PartRow {
  ROW_WIDTH = 0,
  ROW_HEIGHT = 1,
  ROW_FONT_SIZE = 2,
  ROW_PART_COLOR = 3,
  ROW_PART_ALPHA = 4,
  ROW_BACK_COLOR = 5,
  ROW_BACK_ALPHA = 6,
  ROW_TEXT_COLOR = 7,
  ROW_TEXT_ALPHA = 8
};

// The rows of the frame editor.
enum FrameRow { ROW_TYPE = 0, ROW_DIRECTION = 1, ROW_SCALE = 2 };

// alpha / 2.55 and percentage * 2.55, each rounded half up; 2.55 is taken as 255 / 100 exactly, so that
// 50 % gives 128.
int Percentage(int alpha) {
  return static_cast<int>(alpha * 100.0 / 255.0 + 0.5);
}

int AlphaOf(double percentage) {
  return static_cast<int>(percentage * 255.0 / 100.0 + 0.5);
}

// The colour's blue, green and red as one custom colour of the colour dialog.
int CustomColor(const hst::Color& color) {
  return color.B() * 65536 + color.G() * 256 + color.R();
}

hst::Color WithAlpha(const hst::Color& rgb, int alpha) {
  return hst::Color::FromArgb(alpha, rgb.R(), rgb.G(), rgb.B());
}

bool SameRgb(const tavix::glps::Color& a, const tavix::glps::Color& b) {
  return a.rgba.r() == b.rgba.r() && a.rgba.g() == b.rgba.g() && a.rgba.b() == b.rgba.b();
}

// The value common to every part, and whether there is one.
template <class Get>
bool Common(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts, Get get, int& value) {
  const int first = get(*parts.front()->GetPartDesign());
  for (const boost::shared_ptr<tavix::apl::Part>& part : parts)
    if (get(*part->GetPartDesign()) != first)
      return false;
  value = first;
  return true;
}

// One colour of the parts: its RGB and alpha where all agree, else the default design's.
template <class Get>
void CommonColor(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts,
                 const tavix::apl::PartDesign& fallback, Get get, hst::Color& color, bool& rgb_flag,
                 bool& a_flag) {
  const tavix::glps::Color first = get(*parts.front()->GetPartDesign());
  rgb_flag = a_flag = true;
  for (const boost::shared_ptr<tavix::apl::Part>& part : parts) {
    const tavix::glps::Color c = get(*part->GetPartDesign());
    rgb_flag = rgb_flag && SameRgb(c, first);
    a_flag = a_flag && c.rgba.a() == first.rgba.a();
  }
  const tavix::glps::Color other = get(fallback);
  const hst::Color rgb = GetColor(rgb_flag ? first : other);
  color = WithAlpha(rgb, a_flag ? first.rgba.a() : other.rgba.a());
}

template <class EventType, class Handler>
boost::function<void()> Add(EventType& event, const Handler& handler) {
  const int token = event.Add(handler);
  return [&event, token]() { event.Remove(token); };
}

}  // namespace

namespace detail {

PropertyBase::~PropertyBase() {
  Dispose();
}

void PropertyBase::Dispose() {
  std::vector<boost::function<void()> > unsubscribers;
  unsubscribers.swap(m_unsubscribers);
  for (const boost::function<void()>& remove : unsubscribers)
    remove();
}

void PropertyBase::Subscribe(const boost::function<void(hst::DataGridViewCellEventArgs&)>& end_edit,
                             const boost::function<void(hst::DataGridViewCellEventArgs&)>& click,
                             const boost::function<void()>& ok) {
  hst::DataGridView& grid = *m_prop_form->dataGridView1;
  m_unsubscribers.push_back(
      Add(grid.CellEndEdit, [end_edit](hst::Component&, hst::DataGridViewCellEventArgs& e) { end_edit(e); }));
  m_unsubscribers.push_back(
      Add(grid.CellClick, [click](hst::Component&, hst::DataGridViewCellEventArgs& e) { click(e); }));
  m_unsubscribers.push_back(
      Add(m_prop_form->button1->Click, [ok](hst::Component&, hst::EventArgs&) { ok(); }));
}

void PropertyBase::AddRow(const std::string& name, const boost::shared_ptr<hst::DataGridViewCell>& value) {
  hst::DataGridView& grid = *m_prop_form->dataGridView1;
  const int row = grid.AddRow();
  boost::shared_ptr<hst::DataGridViewCell> name_cell = grid.Cell(row, 0);
  name_cell->SetValue(name);
  name_cell->SetReadOnly(true);
  value->Style().Alignment = hst::DataGridViewContentAlignment::MiddleRight;
  grid.Row(row)->SetCell(1, value);
}

std::string PropertyBase::CellText(int row) const {
  return m_prop_form->dataGridView1->Cell(row, 1)->FormattedValue();
}

void PropertyBase::SetCellText(int row, const std::string& text) {
  m_prop_form->dataGridView1->Cell(row, 1)->SetValue(text);
}

}  // namespace detail

namespace propertylistener__ {

PartProperty::PartProperty(const boost::shared_ptr<hst::PropertyForm>& form,
                           const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts)
    : PropertyBase(form), m_parts(parts) {
  if (m_parts.empty())
    return;
  m_width_flag = Common(
      m_parts, [](const tavix::apl::PartDesign& d) { return d.m_panel_size.width(); }, m_width);
  m_height_flag = Common(
      m_parts, [](const tavix::apl::PartDesign& d) { return d.m_panel_size.height(); }, m_height);
  m_font_size_flag = Common(
      m_parts, [](const tavix::apl::PartDesign& d) { return d.m_text_box.m_font_size; }, m_font_size);
  const boost::shared_ptr<tavix::apl::PartDesign> fallback =
      tavix::apl::Setting::Instance()->GetDefaultDesign();
  CommonColor(
      m_parts, *fallback, [](const tavix::apl::PartDesign& d) { return d.m_fill.color; }, m_part_color,
      m_part_color_flag_RGB, m_part_color_flag_A);
  CommonColor(
      m_parts, *fallback, [](const tavix::apl::PartDesign& d) { return d.m_text_box.m_bg.color; },
      m_back_color, m_back_color_flag_RGB, m_back_color_flag_A);
  CommonColor(
      m_parts, *fallback, [](const tavix::apl::PartDesign& d) { return d.m_text_box.m_text_color; },
      m_text_color, m_text_color_flag_RGB, m_text_color_flag_A);
  m_part_type = m_parts.back()->GetPartInfo()->m_ptype;
}

void PartProperty::Initialize() {
  const auto number = [](bool flag, int value) {
    boost::shared_ptr<hst::DataGridViewCell> cell = hst::DataGridViewIVCell::New();
    cell->SetValue(flag ? tavix::os::FormatInteger(value) : std::string());
    return cell;
  };
  const auto percentage = [](bool flag, const hst::Color& color) {
    boost::shared_ptr<hst::DataGridViewCell> cell = hst::DataGridViewNumericUpDownCell::New();
    cell->SetValue(flag ? tavix::os::FormatInteger(Percentage(color.A())) : std::string());
    return cell;
  };
  const auto swatch = []() {
    boost::shared_ptr<hst::DataGridViewCell> cell = hst::DataGridViewImageCell::New();
    cell->SetReadOnly(true);
    return cell;
  };
  const std::string opacity = " " + LoadString2("IDS_OPACITY");
  AddRow(LoadString2("IDS_WIDTH"), number(m_width_flag, m_width));
  AddRow(LoadString2("IDS_HEIGHT"), number(m_height_flag, m_height));
  AddRow(LoadString2("IDS_FONT_SIZE"), number(m_font_size_flag, m_font_size));
  AddRow(LoadString2("IDS_PART_COLOR"), swatch());
  AddRow(LoadString2("IDS_PART_COLOR") + opacity, percentage(m_part_color_flag_A, m_part_color));
  AddRow(LoadString2("IDS_TEXT_BACK_COLOR"), swatch());
  AddRow(LoadString2("IDS_TEXT_BACK_COLOR") + opacity, percentage(m_back_color_flag_A, m_back_color));
  AddRow(LoadString2("IDS_TEXT_COLOR"), swatch());
  AddRow(LoadString2("IDS_TEXT_COLOR") + opacity, percentage(m_text_color_flag_A, m_text_color));
  DrawSwatch(ROW_PART_COLOR, m_part_color, m_part_color_flag_RGB);
  DrawSwatch(ROW_BACK_COLOR, m_back_color, m_back_color_flag_RGB);
  DrawSwatch(ROW_TEXT_COLOR, m_text_color, m_text_color_flag_RGB);
  Subscribe([this](hst::DataGridViewCellEventArgs& e) { CellEndEdit(e); },
            [this](hst::DataGridViewCellEventArgs& e) { CellClicked(e); }, [this]() { button1_Click(); });
}

void PartProperty::DrawSwatch(int row, const hst::Color& color, bool flag) {
  boost::shared_ptr<hst::DataGridViewCell> cell = m_prop_form->dataGridView1->Cell(row, 1);
  const hst::Size size = cell->GetSize();
  boost::shared_ptr<hst::Bitmap> icon =
      hst::Bitmap::New(std::max(1, std::min(4096, size.Width)), std::max(1, std::min(4096, size.Height)));
  boost::shared_ptr<hst::Graphics> g = hst::Graphics::FromImage(icon);
  const hst::Color opaque = WithAlpha(color, 255);
  if (flag) {
    g->Clear(opaque);
  } else {
    g->Clear(hst::Color::White());
    g->DrawString("未選択", hst::Font("MS UI Gothic", 13), hst::SolidBrush(hst::Color::Gray()), 30, 2);
  }
  cell->SetValue(icon);
  cell->SetTag(color);
  cell->Style().BackColor = opaque;
}

void PartProperty::CellEndEdit(hst::DataGridViewCellEventArgs& e) {
  GUI_GUARD_BEGIN
  const int row = e.RowIndex;
  m_prop_form->dataGridView1->Cell(row, e.ColumnIndex)->Style().BackColor = hst::Color::White();
  double value = 0;
  const bool parsed = e.ColumnIndex == 1 && ParseNumber(CellText(row), value);
  switch (row) {
    case ROW_WIDTH:
    case ROW_HEIGHT:
    case ROW_FONT_SIZE: {
      if (parsed) {
        // Written back as the whole number that OK applies.
        const int clamped = static_cast<int>(std::max(0.0, std::min(1000.0, value)));
        if (clamped != value)
          SetCellText(row, tavix::os::FormatInteger(clamped));
      }
      bool& flag = row == ROW_WIDTH ? m_width_flag : row == ROW_HEIGHT ? m_height_flag : m_font_size_flag;
      flag = parsed;
      break;
    }
    case ROW_PART_ALPHA:
    case ROW_BACK_ALPHA:
    case ROW_TEXT_ALPHA: {
      if (parsed) {
        const double clamped = std::max(0.0, std::min(100.0, value));
        if (clamped != value)
          SetCellText(row, tavix::os::FormatDouble(clamped));
      }
      bool& flag = row == ROW_PART_ALPHA   ? m_part_color_flag_A
                   : row == ROW_BACK_ALPHA ? m_back_color_flag_A
                                           : m_text_color_flag_A;
      flag = parsed;
      m_alpha_edited[(row - ROW_PART_ALPHA) / 2] = true;
      break;
    }
    default:
      break;
  }
  m_prop_form->button1->SetEnabled(true);
  GUI_GUARD_END(0x302);
}

void PartProperty::CellClicked(hst::DataGridViewCellEventArgs& e) {
  GUI_GUARD_BEGIN
  if (e.ColumnIndex != 1 ||
      (e.RowIndex != ROW_PART_COLOR && e.RowIndex != ROW_BACK_COLOR && e.RowIndex != ROW_TEXT_COLOR))
    return;
  const int row = e.RowIndex;
  hst::Color& color = row == ROW_PART_COLOR   ? m_part_color
                      : row == ROW_BACK_COLOR ? m_back_color
                                              : m_text_color;
  bool& flag = row == ROW_PART_COLOR   ? m_part_color_flag_RGB
               : row == ROW_BACK_COLOR ? m_back_color_flag_RGB
                                       : m_text_color_flag_RGB;
  const hst::Color background = m_prop_form->dataGridView1->Cell(row, 1)->Style().BackColor;
  const boost::shared_ptr<tavix::apl::PartDesign> design =
      tavix::apl::Setting::Instance()->GetPartDesign(static_cast<tavix::apl::PartType::Value>(m_part_type));
  const tavix::glps::Color preset = row == ROW_PART_COLOR   ? design->m_fill.color
                                    : row == ROW_BACK_COLOR ? design->m_text_box.m_bg.color
                                                            : design->m_text_box.m_text_color;
  std::vector<int> custom = {CustomColor(GetColor(preset))};
  if (CustomColor(background) != custom.front())
    custom.push_back(CustomColor(background));
  boost::shared_ptr<hst::ColorDialog> dialog = hst::ColorDialog::New();
  dialog->SetColor(background);
  dialog->SetCustomColors(custom);
  if (dialog->ShowDialog() != hst::DialogResult::OK)
    return;
  color = WithAlpha(dialog->Color(), color.A());
  flag = true;
  DrawSwatch(row, color, true);
  m_prop_form->button1->SetEnabled(true);
  GUI_GUARD_END(0x305);
}

void PartProperty::button1_Click() {
  GUI_GUARD_BEGIN
  if (m_parts.empty())
    return;
  long long integer = 0;
  if (tavix::os::ParseInteger(CellText(ROW_WIDTH), integer))
    m_width = static_cast<int>(integer);
  if (tavix::os::ParseInteger(CellText(ROW_HEIGHT), integer))
    m_height = static_cast<int>(integer);
  if (tavix::os::ParseInteger(CellText(ROW_FONT_SIZE), integer))
    m_font_size = static_cast<int>(integer);
  hst::Color* colors[] = {&m_part_color, &m_back_color, &m_text_color};
  for (int i = 0; i < 3; ++i) {
    const int color_row = ROW_PART_COLOR + 2 * i;
    const boost::any& tag = m_prop_form->dataGridView1->Cell(color_row, 1)->Tag();
    if (const hst::Color* tagged = boost::any_cast<hst::Color>(&tag))
      *colors[i] = *tagged;
    // An opacity the user left alone keeps each part's alpha: the percentage is no exact image of it.
    double percentage = 0;
    if (m_alpha_edited[i] && ParseNumber(CellText(color_row + 1), percentage))
      *colors[i] = WithAlpha(*colors[i], AlphaOf(percentage));
  }
  ModifyProperty(m_parts, tavix::base::Size2<int>(m_width, m_height), m_width_flag, m_height_flag,
                 m_font_size, m_font_size_flag,
                 GetColor(m_part_color, static_cast<unsigned char>(m_part_color.A())), m_part_color_flag_RGB,
                 m_part_color_flag_A, GetColor(m_back_color, static_cast<unsigned char>(m_back_color.A())),
                 m_back_color_flag_RGB, m_back_color_flag_A,
                 GetColor(m_text_color, static_cast<unsigned char>(m_text_color.A())), m_text_color_flag_RGB,
                 m_text_color_flag_A);
  tavix::apl::DocumentManager::Instance()->CommitCommand();
  EventListener::Instance().UpdateMenu();
  GUI_GUARD_END(0x301);
}

FrameProperty::FrameProperty(const boost::shared_ptr<hst::PropertyForm>& form, tavix::apl::WinView* view)
    : PropertyBase(form), m_win_view(view), m_frame_setting(view->GetSketchPlane()->GetFrameSetting()) {}

void FrameProperty::Initialize() {
  boost::shared_ptr<hst::DataGridViewComboBoxCell> type = hst::DataGridViewComboBoxCell::New();
  type->Items() = {"A4", "A3"};
  type->SetValue(std::string(m_frame_setting.m_type == 1 ? "A3" : "A4"));
  boost::shared_ptr<hst::DataGridViewComboBoxCell> direction = hst::DataGridViewComboBoxCell::New();
  direction->Items() = {"縦", "横"};
  direction->SetValue(std::string(m_frame_setting.m_direction == 0 ? "縦" : "横"));
  boost::shared_ptr<hst::DataGridViewCell> scale = hst::DataGridViewNVCell::New();
  scale->SetValue(m_frame_setting.m_scale > 0 ? tavix::os::FormatDouble(m_frame_setting.m_scale)
                                              : std::string());
  AddRow("縦横比タイプ", type);
  AddRow("向き", direction);
  AddRow("スケール", scale);
  Subscribe([this](hst::DataGridViewCellEventArgs& e) { CellEndEdit(e); },
            [](hst::DataGridViewCellEventArgs&) {}, [this]() { button1_Click(); });
}

void FrameProperty::CellEndEdit(hst::DataGridViewCellEventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  // Our host's number cell takes any text: one that is no number disables OK.
  double scale = 0;
  m_prop_form->button1->SetEnabled(ParseNumber(CellText(ROW_SCALE), scale) && scale >= 0.1 && scale <= 5.0);
  GUI_GUARD_END(0x304);
}

void FrameProperty::button1_Click() {
  GUI_GUARD_BEGIN
  const std::string type = CellText(ROW_TYPE);
  if (type == "A4")
    m_frame_setting.m_type = 0;
  else if (type == "A3")
    m_frame_setting.m_type = 1;
  const std::string direction = CellText(ROW_DIRECTION);
  if (direction == "縦")
    m_frame_setting.m_direction = 0;
  else if (direction == "横")
    m_frame_setting.m_direction = 1;
  double scale = 0;
  TAVIX_GENERAL_CHECK(ParseNumber(CellText(ROW_SCALE), scale));
  m_frame_setting.m_scale = scale;
  const tavix::base::Box2<int> frame = m_win_view->GetSketchPlane()->GetFrame();
  const tavix::base::Size2<int> size = m_frame_setting.GetSize();
  const tavix::base::Box2<int> box(frame.lower(), tavix::base::Point2<int>(frame.lower().x + size.width(),
                                                                           frame.lower().y + size.height()));
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  manager->ExecuteCommand(boost::make_shared<ModifyFramePropertyCommand>(m_win_view, m_frame_setting, box));
  manager->CommitCommand();
  EventListener::Instance().UpdateMenu();
  GUI_GUARD_END(0x303);
}

}  // namespace propertylistener__

PropertyListener::PropertyListener(const boost::shared_ptr<hst::MainForm>& main_form,
                                   tavix::apl::WinView* view)
    : m_main_form(main_form), m_win_view(view), m_prop_form(hst::PropertyForm::New()) {
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
  tavix::apl::DocumentManager::Instance()->GetSelector()->GetSelection(selection);
  std::vector<boost::shared_ptr<tavix::apl::Part> > parts;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : selection)
    if (boost::shared_ptr<tavix::apl::Part> part =
            boost::dynamic_pointer_cast<tavix::apl::Part>(entity.lock()))
      parts.push_back(part);
  if (!parts.empty())
    m_base = boost::make_shared<propertylistener__::PartProperty>(m_prop_form, parts);
  else if (selection.empty())
    m_base = boost::make_shared<propertylistener__::FrameProperty>(m_prop_form, view);
  if (m_base)
    m_base->Initialize();
}

PropertyListener::~PropertyListener() {
  Dispose();
}

void PropertyListener::Dispose() {
  if (m_base)
    m_base->Dispose();
  m_base.reset();
  if (m_prop_form && !m_prop_form->IsDisposed())
    m_prop_form->Dispose();
}

}  // namespace gui

#include "gui/pld/ParamPart.h"

#include <algorithm>

#include "gui/FrontEndHelpers.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/Part.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace pld {

namespace {

using tavix::apl::IniValue;
using tavix::apl::InputType;

// What a value cell holds, kept in its tag so that the readers know how to read it.
enum class Role { Numeric, Name, UserMemory, StringMemory, String, Binary };

std::string ToNative(const std::string& text) {
  return ConvertString(text);
}

bool HasRole(const hst::DataGridViewCell* cell, Role role) {
  const Role* tagged = cell ? boost::any_cast<Role>(&cell->Tag()) : nullptr;
  return tagged && *tagged == role;
}

// "[" digits "]" somewhere in the text.
bool IsIndexedName(const std::string& text) {
  const std::string::size_type open = text.find('[');
  if (open == std::string::npos)
    return false;
  const std::string::size_type close = text.find(']', open);
  if (close == std::string::npos || close == open + 1)
    return false;
  for (std::string::size_type i = open + 1; i < close; ++i)
    if (text[i] < '0' || text[i] > '9')
      return false;
  return true;
}

}  // namespace

std::vector<std::string> ParamPart::GetTPMemoryList(const std::string& panel, int rw) {
  std::vector<IniValue> values;
  try {
    tavix::apl::GetInputTPMemoryString(panel, values, rw);
  } catch (const tavix::base::Exception&) {
    // The lookup has logged why the names could not be read: the list is empty.
    values.clear();
  }
  std::vector<std::string> items;
  for (const IniValue& value : values)
    items.push_back(ShownText(value.GetValue()));
  return items;
}

namespace {

// Stores a value and its kind read from the rows; true when either changed.
template <class V>
bool Store(const V& read, int read_kind, V& value, int& kind) {
  const bool changed = read != value || read_kind != kind;
  value = read;
  kind = read_kind;
  return changed;
}

void Widen(hst::DataGridViewComboBoxCell& cell) {
  int widest = 0;
  for (const std::string& item : cell.Items())
    widest = std::max(widest, hst::TextRenderer::MeasureText(item).Width);
  cell.SetDropDownWidth(std::max(cell.DropDownWidth(), widest + 50));
}

}  // namespace

std::string ParamPart::s_dummy = "----";
std::string ParamPart::s_selection;
std::string ParamPart::s_um;
std::string ParamPart::s_um_indirect;
std::string ParamPart::s_tpm;
std::string ParamPart::s_numerical_value;
std::string ParamPart::s_one;
std::string ParamPart::s_zero;
std::string ParamPart::s_minus_one;
std::string ParamPart::s_on;
std::string ParamPart::s_off;
std::string ParamPart::s_plus;
std::string ParamPart::s_minus;
std::string ParamPart::s_mm;
std::string ParamPart::s_string;

void ParamPart::LoadTexts() {
  static bool s_loaded = false;
  if (s_loaded)
    return;
  s_selection = LoadString2("IDS_SELECTION");
  s_um = LoadString2("IDS_UM");
  s_um_indirect = LoadString2("IDS_UM_INDIRECT");
  s_tpm = LoadString2("IDS_TPM");
  s_numerical_value = LoadString2("IDS_NUMERICAL_VALUE");
  s_one = LoadString2("IDS_NUMERICALVALUE_ONE");
  s_zero = LoadString2("IDS_NUMERICALVALUE_ZERO");
  s_minus_one = LoadString2("IDS_NUMERICALVALUE_MINUS_ONE");
  s_on = LoadString2("IDS_ON");
  s_off = LoadString2("IDS_OFF");
  s_plus = LoadString2("IDS_SIGN_PLUS");
  s_minus = LoadString2("IDS_SIGN_MINUS");
  s_mm = LoadString2("IDS_MM");
  s_string = LoadString2("IDS_STR");
  s_loaded = true;
}

ParamPart::ParamPart(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part)
    : ParamBase(form), m_part(part) {
  LoadTexts();
}

ParamPart::ParamPart(const boost::shared_ptr<hst::ParameterForm_CalcExp>& form, tavix::apl::Part* part)
    : ParamBase(form), m_part(part) {
  LoadTexts();
}

ParamPart::ParamPart(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part)
    : ParamBase(form), m_part(part) {
  LoadTexts();
}

void ParamPart::DisposeCore() {
  m_part = nullptr;
  ParamBase::DisposeCore();
}

bool ParamPart::IsEqual(const ParamBase* other) const {
  const ParamPart* part = dynamic_cast<const ParamPart*>(other);
  return part && !IsDisposed() && !part->IsDisposed() && part->m_part == m_part;
}

void ParamPart::ExecuteModifyParameter(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  const boost::shared_ptr<tavix::apl::Part> part =
      boost::dynamic_pointer_cast<tavix::apl::Part>(m_part->shared_from_this());
  ModifyParameter(part, info);
}

void ParamPart::UpdateControl() {
  if (IsDisposed() || !m_parameter_form)
    return;
  ParamBase::UpdateControl();
  const boost::shared_ptr<tavix::apl::PartInfo> info = m_part->GetPartInfo();
  hst::ParameterPartControl& control = *m_parameter_form->part_control;
  control.textBox_comment->SetText(ShownText(info->m_comment));
  m_parameter_form->SetText(GetPartTag(info->m_ptype));
  control.Show();
  control.panel_detail->Show();
  control.detail_control->dataGridView1->ClearRows();
  control.detail_control->comboBox1->SetEnabled(false);
  control.detail_control->comboBox2->SetEnabled(false);
}

hst::DataGridView* ParamPart::GetGrid() const {
  if (IsDisposed())
    return nullptr;
  if (m_parameter_form_Axis)
    return m_parameter_form_Axis->dataGridView1.get();
  if (!m_parameter_form)
    return nullptr;
  return m_parameter_form->part_control->detail_control->dataGridView1.get();
}

int ParamPart::AddRow(const std::string& label) {
  hst::DataGridView* grid = GetGrid();
  if (!grid)
    return -1;
  const int row = grid->AddRow();
  grid->Cell(row, 0)->SetValue(label);
  grid->Cell(row, 1)->SetValue(s_dummy);
  grid->Cell(row, 2)->SetValue(std::string("0"));
  return row;
}

hst::DataGridViewCell& ParamPart::PlaceCell(int row, const boost::shared_ptr<hst::DataGridViewCell>& cell) {
  GetGrid()->Row(row)->SetCell(1, cell);
  return *cell;
}

hst::DataGridViewCell* ParamPart::GetValueCell(int row) const {
  hst::DataGridView* grid = GetGrid();
  if (!grid || row < 0 || row >= grid->RowCount())
    return nullptr;
  return grid->Cell(row, 1).get();
}

bool ParamPart::IsMemoryCell(int row, InputType::Value type) const {
  const hst::DataGridViewCell* cell = GetValueCell(row);
  return type == InputType::STRING_MEMORY ? HasRole(cell, Role::StringMemory)
                                          : HasRole(cell, Role::UserMemory);
}

bool ParamPart::GetCellText(int row, std::string& text) const {
  const hst::DataGridViewCell* cell = GetValueCell(row);
  if (!cell || cell->Value().empty())
    return false;
  text = cell->FormattedValue();
  return true;
}

void ParamPart::SetupTextCell(int row, const std::string& text, bool right_aligned) {
  if (!GetGrid() || row < 0)
    return;
  hst::DataGridViewCell& cell = PlaceCell(row, hst::DataGridViewTextBoxCell::New());
  cell.SetValue(text);
  cell.SetTag(Role::String);
  if (right_aligned)
    cell.Style().Alignment = hst::DataGridViewContentAlignment::MiddleRight;
}

void ParamPart::SetupNumericCell(int row, const std::string& text) {
  if (!GetGrid() || row < 0)
    return;
  hst::DataGridViewCell& cell = PlaceCell(row, hst::DataGridViewNVCell::New());
  cell.SetValue(text);
  cell.SetTag(Role::Numeric);
  cell.Style().Alignment = hst::DataGridViewContentAlignment::MiddleRight;
}

hst::DataGridViewComboBoxCell& ParamPart::SetupComboCell(int row, const std::vector<std::string>& items,
                                                         int current) {
  const boost::shared_ptr<hst::DataGridViewComboBoxCell> cell = hst::DataGridViewComboBoxCell::New();
  cell->Items() = items;
  if (current >= 0 && current < static_cast<int>(items.size()))
    cell->SetValue(items[current]);
  Widen(*cell);
  PlaceCell(row, cell);
  return *cell;
}

void ParamPart::SetupInputComboCell(int row, InputType::Value type, const IniValue* current) {
  if (!GetGrid() || row < 0)
    return;
  const std::string shown = current ? ShownText(current->GetValue()) : std::string();
  const std::vector<std::string> items = GetNameList(type, shown);
  const int chosen = current ? GetCurrentItem(items, shown) : -1;
  hst::DataGridViewComboBoxCell& cell = SetupComboCell(row, items, chosen);
  cell.SetTag(type == InputType::STRING_MEMORY ? Role::StringMemory
              : type == InputType::USER_MEMORY ? Role::UserMemory
                                               : Role::Name);
  if (type == InputType::AXIS_NAME && m_parameter_form) {
    hst::ParameterPartDetailControl& detail = *m_parameter_form->part_control->detail_control;
    detail.comboBox1->SetItems(items);
    detail.comboBox2->SetItems(getList(InputType::AXIS_UNIT));
    detail.comboBox1->SetSelectedIndex(chosen);
  }
}

void ParamPart::SetupUMOrNumericCell(int row, const tavix::apl::IUMValue& value, int kind, bool numbers1to31,
                                     bool rebuilt) {
  if (!GetGrid() || row < 0)
    return;
  const bool um = kind == 1 || kind == 2 || (kind != 0 && value.m_is_um);
  if (um) {
    SetupInputComboCell(row, InputType::USER_MEMORY, rebuilt ? nullptr : &value.m_um);
  } else if (numbers1to31) {
    std::vector<std::string> items;
    for (int n = 1; n <= 31; ++n)
      items.push_back(std::to_string(n));
    SetupComboCell(row, items, IndexOf(items, ShownText(value.m_input))).SetTag(Role::Numeric);
  } else {
    SetupNumericCell(row, value.m_input.empty() ? s_zero : ShownText(value.m_input));
  }
}

void ParamPart::SetupMMCell(int row, const tavix::apl::IMMValue& value, int kind, bool rebuilt) {
  if (!GetGrid() || row < 0)
    return;
  if (kind == 1 || (kind != 0 && kind != 2 && value.m_is_mm)) {
    SetupInputComboCell(row, InputType::STRING_MEMORY, rebuilt ? nullptr : &value.m_mm);
  } else if (kind == 2) {
    SetupInputComboCell(row, InputType::USER_MEMORY, rebuilt ? nullptr : &value.m_mm);
  } else {
    SetupTextCell(row, ShownText(value.m_input), true);
    if (rebuilt)
      GetValueCell(row)->SetValue(boost::any());
  }
}

void ParamPart::SetupBinaryOrUMCell(int row, const std::string& on, const std::string& off,
                                    const tavix::apl::IUMValue& value, int kind, bool rebuilt) {
  if (!GetGrid() || row < 0)
    return;
  const bool um = kind == 1 || kind == 2 || (kind != 0 && value.m_is_um);
  if (um) {
    SetupInputComboCell(row, InputType::USER_MEMORY, rebuilt ? nullptr : &value.m_um);
    return;
  }
  const std::string literal = ShownText(value.m_input);
  const int chosen = value.m_is_um ? -1 : literal == s_one ? 0 : literal == s_zero ? 1 : -1;
  SetupComboCell(row, {on, off}, chosen).SetTag(Role::Binary);
}

void ParamPart::SetupTPMemoryCell(int row, const std::string& panel, int rw, const IniValue* current,
                                  bool keep) {
  if (!GetGrid() || row < 0)
    return;
  std::vector<std::string> items = GetTPMemoryList(panel, rw);
  const std::string shown = current ? ShownText(current->GetValue()) : std::string();
  if (keep && !shown.empty() && GetCurrentItem(items, shown) < 0)
    items.push_back(shown);
  SetupComboCell(row, items, current ? GetCurrentItem(items, shown) : -1);
}

void ParamPart::UpdateComboItems(int row, const std::vector<std::string>& items) {
  hst::DataGridViewComboBoxCell* cell = dynamic_cast<hst::DataGridViewComboBoxCell*>(GetValueCell(row));
  if (!cell)
    return;
  cell->Items() = items;
  cell->SetValue(boost::any());
  Widen(*cell);
}

int ParamPart::AddTextRow(const std::string& label, const std::string& text) {
  const int row = AddRow(label);
  SetupTextCell(row, text, false);
  return row;
}

int ParamPart::AddComboRow(const std::string& label, const std::vector<std::string>& items, int current) {
  const int row = AddRow(label);
  if (row >= 0)
    SetupComboCell(row, items, current);
  return row;
}

int ParamPart::AddInputComboRow(const std::string& label, InputType::Value type, const IniValue& current) {
  const int row = AddRow(label);
  SetupInputComboCell(row, type, &current);
  return row;
}

int ParamPart::AddInputComboRow2(const std::string& label, int kind) {
  return AddComboRow(label, {s_um, s_um_indirect}, kind == 0 ? 0 : kind - 1);
}

int ParamPart::AddIUMKindComboRow2(const std::string& label, int kind) {
  return AddComboRow(label, {s_numerical_value, s_um, s_um_indirect}, kind);
}

int ParamPart::AddIMMKindComboRow(const std::string& label, int kind) {
  return AddComboRow(label, {s_string, s_mm, s_um_indirect}, kind);
}

int ParamPart::AddIMMKindComboRow2(const std::string& label, int kind) {
  return AddComboRow(label, {s_mm, s_um_indirect}, kind == 0 ? 0 : kind - 1);
}

int ParamPart::AddTextOrUMComboRow2(const std::string& label, const tavix::apl::IUMValue& value, int kind) {
  const int row = AddRow(label);
  SetupUMOrNumericCell(row, value, kind, false, false);
  return row;
}

int ParamPart::AddTextOrUMComboRow3(const std::string& label, const tavix::apl::IUMValue& value, int kind) {
  const int row = AddRow(label);
  SetupUMOrNumericCell(row, value, kind, true, false);
  return row;
}

int ParamPart::AddTextOrMMComboRow(const std::string& label, const tavix::apl::IMMValue& value, int kind) {
  const int row = AddRow(label);
  SetupMMCell(row, value, kind, false);
  return row;
}

int ParamPart::AddBinaryComboOrUMComboRow2(const std::string& label, const std::string& on,
                                           const std::string& off, const tavix::apl::IUMValue& value,
                                           int kind) {
  const int row = AddRow(label);
  SetupBinaryOrUMCell(row, on, off, value, kind, false);
  return row;
}

int ParamPart::AddCheckRow(const std::string& label, bool checked) {
  const int row = AddRow(label);
  if (row >= 0)
    PlaceCell(row, hst::DataGridViewCheckBoxCell::New()).SetValue(checked);
  return row;
}

bool ParamPart::UpdateValueFromCommentText(tavix::apl::PartInfo& info) {
  if (IsDisposed() || !m_parameter_form)
    return false;
  const std::string comment =
      TextFromForm(m_parameter_form->part_control->textBox_comment->Text(), info.m_comment);
  if (comment == info.m_comment)
    return false;
  info.m_comment = comment;
  return true;
}

bool ParamPart::UpdateValueFromTextCell(int row, std::string& field) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  const std::string value = TextFromForm(text, field);
  if (value == field)
    return false;
  field = value;
  return true;
}

bool ParamPart::UpdateValueFromComboIndex(int row, const std::vector<std::string>& items, int& index) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  const int chosen = IndexOf(items, text);
  if (chosen < 0 || chosen == index)
    return false;
  index = chosen;
  return true;
}

bool ParamPart::ShowsCurrent(int row, const std::string& text, const IniValue& field) const {
  const std::string shown = ShownText(field.GetValue());
  if (text == shown)
    return true;
  const hst::DataGridViewComboBoxCell* cell = dynamic_cast<hst::DataGridViewComboBoxCell*>(GetValueCell(row));
  const int current = cell ? GetCurrentItem(cell->Items(), shown) : -1;
  return current >= 0 && cell->Items()[current] == text;
}

bool ParamPart::UpdateValueFromInputCombo(int row, InputType::Value type, IniValue& field) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  // A memory of the other kind (the kind was switched) is never the one shown.
  const bool fits = (type != InputType::USER_MEMORY || field.m_section == "UM") &&
                    (type != InputType::STRING_MEMORY || field.m_section == "USM");
  if (fits && ShowsCurrent(row, text, field))
    return false;
  const IniValue value = tavix::apl::GetInputString(type, ToNative(text));
  if (!(value != field))
    return false;
  field = value;
  return true;
}

bool ParamPart::UpdateValueFromTPMemoryCombo(int row, const std::string& panel, int rw, bool new_panel,
                                             IniValue& field) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  if (!new_panel && ShowsCurrent(row, text, field))
    return false;
  IniValue value;
  try {
    value = tavix::apl::GetInputTPMemoryString(panel, ToNative(text), rw);
  } catch (const tavix::base::Exception&) {
    // The lookup has logged why the names could not be read: the field stays.
    return false;
  }
  if (!(value != field))
    return false;
  field = value;
  return true;
}

bool ParamPart::UpdateValueFromUMOrNumeric(int kind_row, int value_row, tavix::apl::IUMValue& value,
                                           int& kind) {
  std::string text;
  if (!GetCellText(value_row, text))
    return false;
  int new_kind = kind;
  UpdateValueFromComboIndex(kind_row, {s_numerical_value, s_um, s_um_indirect}, new_kind);
  tavix::apl::IUMValue read = value;
  if (HasRole(GetValueCell(value_row), Role::UserMemory)) {
    UpdateValueFromInputCombo(value_row, InputType::USER_MEMORY, read.m_um);
    read.m_is_um = true;
  } else {
    const bool same =
        !value.m_is_um && (text == ShownText(value.m_input) || (value.m_input.empty() && text == s_zero));
    if (!same) {
      read.m_is_um = false;
      read.m_input = ToNative(text);
    }
  }
  return Store(read, new_kind, value, kind);
}

bool ParamPart::UpdateValueFromMM(int kind_row, int value_row, tavix::apl::IMMValue& value, int& kind) {
  std::string text;
  if (!GetCellText(value_row, text))
    return false;
  int new_kind = kind;
  UpdateValueFromComboIndex(kind_row, {s_string, s_mm, s_um_indirect}, new_kind);
  tavix::apl::IMMValue read = value;
  const hst::DataGridViewCell* cell = GetValueCell(value_row);
  if (HasRole(cell, Role::StringMemory) || HasRole(cell, Role::UserMemory)) {
    const InputType::Value type =
        HasRole(cell, Role::StringMemory) ? InputType::STRING_MEMORY : InputType::USER_MEMORY;
    UpdateValueFromInputCombo(value_row, type, read.m_mm);
    read.m_is_mm = true;
  } else {
    read.m_is_mm = false;
    read.m_input = TextFromForm(text, value.m_input);
  }
  return Store(read, new_kind, value, kind);
}

bool ParamPart::UpdateValueFromBinaryOrUM(int kind_row, int value_row, const std::string& on,
                                          const std::string& off, tavix::apl::IUMValue& value, int& kind) {
  std::string text;
  if (!GetCellText(value_row, text))
    return false;
  int new_kind = kind;
  UpdateValueFromComboIndex(kind_row, {s_selection, s_um, s_um_indirect}, new_kind);
  tavix::apl::IUMValue read = value;
  if (HasRole(GetValueCell(value_row), Role::UserMemory)) {
    UpdateValueFromInputCombo(value_row, InputType::USER_MEMORY, read.m_um);
    read.m_is_um = true;
  } else if (text == on || text == off) {
    read.m_is_um = false;
    read.m_input = ToNative(text == on ? s_one : s_zero);
  }
  return Store(read, new_kind, value, kind);
}

bool ParamPart::UpdateValueFromUMKind(int row, int& kind) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  const int read = text == s_um ? 1 : text == s_um_indirect ? 2 : text == s_tpm ? 3 : 0;
  if (read == kind)
    return false;
  kind = read;
  return true;
}

bool ParamPart::UpdateValueFromMMKind(int row, int& kind) {
  std::string text;
  if (!GetCellText(row, text))
    return false;
  const int read = text == s_mm ? 1 : text == s_um_indirect ? 2 : 0;
  if (read == kind)
    return false;
  kind = read;
  return true;
}

std::vector<std::string> ParamPart::GetNameList(InputType::Value type, const std::string& current) {
  std::vector<std::string> items = getList(type);
  if ((type == InputType::USER_MEMORY || type == InputType::STRING_MEMORY) && IsIndexedName(current) &&
      GetCurrentItem(items, current) < 0)
    items.push_back(current);
  return items;
}

int ParamPart::GetCurrentItem(const std::vector<std::string>& items, const std::string& current) {
  if (current.empty())
    return -1;
  const int exact = IndexOf(items, current);
  if (exact >= 0)
    return exact;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string::size_type close = items[i].rfind(']');
    if (close != std::string::npos && items[i].compare(close + 1, std::string::npos, current) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

int ParamPart::IndexOf(const std::vector<std::string>& items, const std::string& text) {
  const auto at = std::find(items.begin(), items.end(), text);
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

}  // namespace pld
}  // namespace gui

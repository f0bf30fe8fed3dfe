#include "gui/pld/GridComponents.h"

#include "gui/FrontEndHelpers.h"

namespace gui {
namespace pld {

namespace {

using tavix::apl::InputType;

// The index of the value cell's text among the kind texts; -1 without one.
int ChosenKind(ParamPart& editor, int row, const std::vector<std::string>& kinds) {
  std::string text;
  return editor.GetCellText(row, text) ? ParamPart::IndexOf(kinds, text) : -1;
}

}  // namespace

NumericOnly::NumericOnly(const std::string& name, tavix::apl::IUMValue& value)
    : RowComponent({name}), m_value(value) {}

void NumericOnly::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddTextRow(m_names[0], ShownText(m_value.GetValue()));
}

bool NumericOnly::UpdateValue(ParamPart& editor) {
  std::string literal = m_value.m_input;
  const bool changed = editor.UpdateValueFromTextCell(m_rows[0], literal);
  if (changed) {
    m_value.m_is_um = false;
    m_value.m_input = literal;
  }
  return changed;
}

NumericOrUM2::NumericOrUM2(const std::string& kind_name, const std::string& value_name,
                           tavix::apl::IUMValue& value, int& kind)
    : DoubleRowComponent({kind_name, value_name}), m_value(value), m_kind(kind) {}

void NumericOrUM2::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddIUMKindComboRow2(m_names[0], m_kind);
  m_rows[1] = m_numbers1to31 ? editor.AddTextOrUMComboRow3(m_names[1], m_value, m_kind)
                             : editor.AddTextOrUMComboRow2(m_names[1], m_value, m_kind);
}

void NumericOrUM2::OnComboSelectionChanged(ParamPart& editor, int row) {
  if (row != m_rows[0])
    return;
  const int kind =
      ChosenKind(editor, row, {ParamPart::s_numerical_value, ParamPart::s_um, ParamPart::s_um_indirect});
  if (kind < 0)
    return;
  // UM and UM indirect name the same memories: the cell stays.
  if (kind != 0 && editor.IsMemoryCell(m_rows[1], InputType::USER_MEMORY))
    return;
  editor.SetupUMOrNumericCell(m_rows[1], m_value, kind, m_numbers1to31, true);
}

bool NumericOrUM2::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromUMOrNumeric(m_rows[0], m_rows[1], m_value, m_kind);
}

NumericOrUM3::NumericOrUM3(const std::string& kind_name, const std::string& value_name,
                           tavix::apl::IUMValue& value, int& kind)
    : NumericOrUM2(kind_name, value_name, value, kind) {
  m_numbers1to31 = true;
}

NumericOrMM::NumericOrMM(const std::string& kind_name, const std::string& value_name,
                         tavix::apl::IMMValue& value, int& kind)
    : DoubleRowComponent({kind_name, value_name}), m_value(value), m_kind(kind) {}

void NumericOrMM::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddIMMKindComboRow(m_names[0], m_kind);
  m_rows[1] = editor.AddTextOrMMComboRow(m_names[1], m_value, m_kind);
}

void NumericOrMM::OnComboSelectionChanged(ParamPart& editor, int row) {
  if (row != m_rows[0])
    return;
  const int kind = ChosenKind(editor, row, {ParamPart::s_string, ParamPart::s_mm, ParamPart::s_um_indirect});
  if (kind >= 0)
    editor.SetupMMCell(m_rows[1], m_value, kind, true);
}

bool NumericOrMM::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromMM(m_rows[0], m_rows[1], m_value, m_kind);
}

BinaryOrUM2::BinaryOrUM2(const std::string& kind_name, const std::string& value_name, const std::string& on,
                         const std::string& off, int& kind, tavix::apl::IUMValue& value)
    : DoubleRowComponent({kind_name, value_name}), m_on(on), m_off(off), m_kind(kind), m_value(value) {}

void BinaryOrUM2::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddComboRow(m_names[0],
                                 {ParamPart::s_selection, ParamPart::s_um, ParamPart::s_um_indirect}, m_kind);
  m_rows[1] = editor.AddBinaryComboOrUMComboRow2(m_names[1], m_on, m_off, m_value, m_kind);
}

void BinaryOrUM2::OnComboSelectionChanged(ParamPart& editor, int row) {
  if (row != m_rows[0])
    return;
  const int kind =
      ChosenKind(editor, row, {ParamPart::s_selection, ParamPart::s_um, ParamPart::s_um_indirect});
  if (kind < 0)
    return;
  if (kind != 0 && editor.IsMemoryCell(m_rows[1], InputType::USER_MEMORY))
    return;
  editor.SetupBinaryOrUMCell(m_rows[1], m_on, m_off, m_value, kind, true);
}

bool BinaryOrUM2::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromBinaryOrUM(m_rows[0], m_rows[1], m_on, m_off, m_value, m_kind);
}

ComboRow0::ComboRow0(const std::string& name, const std::vector<std::string>& items, int& value)
    : RowComponent({name}), m_items(items), m_mapped(false), m_value(value) {}

ComboRow0::ComboRow0(const std::string& name, const std::vector<std::string>& items,
                     const std::map<int, int>& map, int& value)
    : RowComponent({name}), m_items(items), m_map(map), m_mapped(true), m_value(value) {}

void ComboRow0::AddRows(ParamPart& editor) {
  int item = m_value;
  if (m_mapped) {
    const auto at = m_map.find(m_value);
    item = at == m_map.end() ? -1 : at->second;
  }
  m_rows[0] = editor.AddComboRow(m_names[0], m_items, item);
}

bool ComboRow0::UpdateValue(ParamPart& editor) {
  int item = -1;
  if (!editor.UpdateValueFromComboIndex(m_rows[0], m_items, item))
    return false;
  int value = item;
  if (m_mapped) {
    value = m_value;
    for (const auto& entry : m_map)
      if (entry.second == item) {
        value = entry.first;
        break;
      }
  }
  if (value == m_value)
    return false;
  m_value = value;
  return true;
}

ComboRow1::ComboRow1(const std::string& name, const std::vector<std::string>& items, std::string& value)
    : RowComponent({name}), m_items(items), m_value(value) {}

void ComboRow1::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddComboRow(m_names[0], m_items, ParamPart::IndexOf(m_items, ShownText(m_value)));
}

bool ComboRow1::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromTextCell(m_rows[0], m_value);
}

ComboRow2::ComboRow2(const std::string& name, const std::string& item0, const std::string& item1, bool& value)
    : RowComponent({name}), m_items{item0, item1}, m_value(value) {}

void ComboRow2::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddComboRow(m_names[0], m_items, m_value ? 1 : 0);
}

bool ComboRow2::UpdateValue(ParamPart& editor) {
  int item = m_value ? 1 : 0;
  if (!editor.UpdateValueFromComboIndex(m_rows[0], m_items, item))
    return false;
  m_value = item == 1;
  return true;
}

InputComboRow::InputComboRow(const std::string& name, tavix::apl::InputType::Value type,
                             tavix::apl::IniValue& value)
    : RowComponent({name}), m_type(type), m_value(value) {}

void InputComboRow::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddInputComboRow(m_names[0], m_type, m_value);
}

bool InputComboRow::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromInputCombo(m_rows[0], m_type, m_value);
}

InputComboRow2::InputComboRow2(const std::string& name, tavix::apl::InputType::Value type, int& kind)
    : RowComponent({name}), m_type(type), m_kind(kind) {}

void InputComboRow2::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddInputComboRow2(m_names[0], m_kind);
}

bool InputComboRow2::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromUMKind(m_rows[0], m_kind);
}

InputComboRowMM::InputComboRowMM(const std::string& name, tavix::apl::InputType::Value type, int& kind)
    : RowComponent({name}), m_type(type), m_kind(kind) {}

void InputComboRowMM::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddIMMKindComboRow2(m_names[0], m_kind);
}

bool InputComboRowMM::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromMMKind(m_rows[0], m_kind);
}

InputComboRowMM2::InputComboRowMM2(const std::string& name, tavix::apl::InputType::Value type,
                                   tavix::apl::IniValue& value)
    : RowComponent({name}), m_type(type), m_value(value) {}

tavix::apl::InputType::Value InputComboRowMM2::TypeAbove(ParamPart& editor) const {
  std::string text;
  const int above =
      m_rows[0] < 0 ? (editor.GetGrid() ? editor.GetGrid()->RowCount() - 1 : -1) : m_rows[0] - 1;
  return editor.GetCellText(above, text) && text == ParamPart::s_um_indirect ? InputType::USER_MEMORY
                                                                             : InputType::STRING_MEMORY;
}

void InputComboRowMM2::AddRows(ParamPart& editor) {
  m_type = TypeAbove(editor);
  m_rows[0] = editor.AddInputComboRow(m_names[0], m_type, m_value);
}

void InputComboRowMM2::OnComboSelectionChanged(ParamPart& editor, int row) {
  if (m_rows[0] < 0 || row != m_rows[0] - 1)
    return;
  std::string text;
  if (!editor.GetCellText(row, text) || (text != ParamPart::s_mm && text != ParamPart::s_um_indirect))
    return;
  const InputType::Value type = TypeAbove(editor);
  if (type == m_type)
    return;
  m_type = type;
  editor.UpdateComboItems(m_rows[0], ParamPart::GetNameList(type, ""));
}

bool InputComboRowMM2::UpdateValue(ParamPart& editor) {
  return editor.UpdateValueFromInputCombo(m_rows[0], m_type, m_value);
}

TPMemory::TPMemory(const std::string& panel_name, const std::string& memory_name, tavix::apl::IniValue& tp,
                   tavix::apl::IniValue& memory)
    : DoubleRowComponent({panel_name, memory_name}), m_tp(tp), m_memory(memory) {}

void TPMemory::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddInputComboRow(m_names[0], InputType::TOUCH_PANEL, m_tp);
  m_rows[1] = editor.AddRow(m_names[1]);
  editor.SetupTPMemoryCell(m_rows[1], m_tp.GetValue(), 1, &m_memory, false);
}

void TPMemory::OnComboSelectionChanged(ParamPart& editor, int row) {
  std::string panel;
  if (row == m_rows[0] && editor.GetCellText(row, panel))
    editor.UpdateComboItems(m_rows[1], ParamPart::GetTPMemoryList(ConvertString(panel), 1));
}

bool TPMemory::UpdateValue(ParamPart& editor) {
  const bool new_panel = editor.UpdateValueFromInputCombo(m_rows[0], InputType::TOUCH_PANEL, m_tp);
  const bool new_memory =
      editor.UpdateValueFromTPMemoryCombo(m_rows[1], m_tp.GetValue(), 1, new_panel, m_memory);
  return new_panel || new_memory;
}

TPMemory2::TPMemory2(const std::array<std::string, 4>& names, tavix::apl::IniValue& tp, int& kind,
                     tavix::apl::IniValue& um, tavix::apl::IniValue& memory)
    : QuadrupleRowComponent(names), m_tp(tp), m_kind(kind), m_um(um), m_memory(memory) {}

void TPMemory2::AddRows(ParamPart& editor) {
  m_rows[0] = editor.AddInputComboRow(m_names[0], InputType::TOUCH_PANEL, m_tp);
  m_rows[1] = editor.AddInputComboRow2(m_names[1], m_kind);
  m_rows[2] = editor.AddInputComboRow(m_names[2], InputType::USER_MEMORY, m_um);
  m_rows[3] = editor.AddRow(m_names[3]);
  editor.SetupTPMemoryCell(m_rows[3], m_tp.GetValue(), 0, &m_memory, true);
}

void TPMemory2::OnComboSelectionChanged(ParamPart& editor, int row) {
  std::string panel;
  if (row == m_rows[0] && editor.GetCellText(row, panel))
    editor.UpdateComboItems(m_rows[3], ParamPart::GetTPMemoryList(ConvertString(panel), 0));
}

bool TPMemory2::UpdateValue(ParamPart& editor) {
  const bool new_panel = editor.UpdateValueFromInputCombo(m_rows[0], InputType::TOUCH_PANEL, m_tp);
  bool changed = new_panel;
  changed = editor.UpdateValueFromUMKind(m_rows[1], m_kind) || changed;
  changed = editor.UpdateValueFromInputCombo(m_rows[2], InputType::USER_MEMORY, m_um) || changed;
  changed =
      editor.UpdateValueFromTPMemoryCombo(m_rows[3], m_tp.GetValue(), 0, new_panel, m_memory) || changed;
  return changed;
}

}  // namespace pld
}  // namespace gui

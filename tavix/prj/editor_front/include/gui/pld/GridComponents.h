#pragma once

// The grid components of the parameter editors: each describes a few rows of the parameter grid and refers
// to fields of the edited copy, which must outlive it. Labels and item texts are host texts.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gui/pld/ParamPart.h"
#include "tavix/apl/InputType.h"
#include "tavix/apl/Value.h"

namespace gui {
namespace pld {

class GridComponent {
 public:
  virtual ~GridComponent() = default;
  // Appends the component's rows and records their indices.
  virtual void AddRows(ParamPart& editor) = 0;
  // The user chose a text in the combo of the row (already in the cell); fields stay as they are.
  virtual void OnComboSelectionChanged(ParamPart&, int /*row*/) {}
  // Reads the rows into the fields; true when a field changed.
  virtual bool UpdateValue(ParamPart& editor) = 0;
};

// A component of N rows: their names and their indices (-1 until the rows are built).
template <int N>
class MultiRowComponent : public GridComponent {
 public:
  int GetRow(int i) const { return m_rows[i]; }

 protected:
  explicit MultiRowComponent(const std::array<std::string, N>& names) : m_names(names) { m_rows.fill(-1); }
  std::array<std::string, N> m_names;
  std::array<int, N> m_rows;
};

typedef MultiRowComponent<1> RowComponent;
typedef MultiRowComponent<2> DoubleRowComponent;
typedef MultiRowComponent<3> TripleRowComponent;
typedef MultiRowComponent<4> QuadrupleRowComponent;
typedef MultiRowComponent<5> QuintupleRowComponent;

// A text row: the value's text, read back as a literal.
class NumericOnly : public RowComponent {
 public:
  NumericOnly(const std::string& name, tavix::apl::IUMValue& value);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::IUMValue& m_value;
};

// A kind row [numeric, UM, UM indirect] chosen by the kind 0/1/2 and a value row: a number cell, or a
// user-memory combo (UM kinds). NumericOrUM3 offers the numbers 1 to 31 in place of the number cell.
class NumericOrUM2 : public DoubleRowComponent {
 public:
  NumericOrUM2(const std::string& kind_name, const std::string& value_name, tavix::apl::IUMValue& value,
               int& kind);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 protected:
  bool m_numbers1to31 = false;

 private:
  tavix::apl::IUMValue& m_value;
  int& m_kind;
};

class NumericOrUM3 : public NumericOrUM2 {
 public:
  NumericOrUM3(const std::string& kind_name, const std::string& value_name, tavix::apl::IUMValue& value,
               int& kind);
};

// A kind row [string, MM, UM indirect] and a value row: a string cell, a string-memory combo or a
// user-memory combo.
class NumericOrMM : public DoubleRowComponent {
 public:
  NumericOrMM(const std::string& kind_name, const std::string& value_name, tavix::apl::IMMValue& value,
              int& kind);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::IMMValue& m_value;
  int& m_kind;
};

// A kind row [selection, UM, UM indirect] and a value row: a combo [on, off] (stored as the one and zero
// texts) or a user-memory combo.
class BinaryOrUM2 : public DoubleRowComponent {
 public:
  BinaryOrUM2(const std::string& kind_name, const std::string& value_name, const std::string& on,
              const std::string& off, int& kind, tavix::apl::IUMValue& value);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  std::string m_on;
  std::string m_off;
  int& m_kind;
  tavix::apl::IUMValue& m_value;
};

// A combo of the items; the value is the chosen item's index, or through the map (value -> item index).
class ComboRow0 : public RowComponent {
 public:
  ComboRow0(const std::string& name, const std::vector<std::string>& items, int& value);
  ComboRow0(const std::string& name, const std::vector<std::string>& items, const std::map<int, int>& map,
            int& value);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  std::vector<std::string> m_items;
  std::map<int, int> m_map;
  bool m_mapped;
  int& m_value;
};

// A combo of the items; the value is the chosen text (in the system code page).
class ComboRow1 : public RowComponent {
 public:
  ComboRow1(const std::string& name, const std::vector<std::string>& items, std::string& value);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  std::vector<std::string> m_items;
  std::string& m_value;
};

// A combo [item 0, item 1]; item 1 means true.
class ComboRow2 : public RowComponent {
 public:
  ComboRow2(const std::string& name, const std::string& item0, const std::string& item1, bool& value);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  std::vector<std::string> m_items;
  bool& m_value;
};

// A combo of the names of the input type; for axis names the detail control's combos get the axis names
// and units.
class InputComboRow : public RowComponent {
 public:
  InputComboRow(const std::string& name, tavix::apl::InputType::Value type, tavix::apl::IniValue& value);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::InputType::Value m_type;
  tavix::apl::IniValue& m_value;
};

// A kind combo [UM, UM indirect]: 0 shows UM and becomes 1; read back UM 1, UM indirect 2, TPM 3, else 0.
class InputComboRow2 : public RowComponent {
 public:
  InputComboRow2(const std::string& name, tavix::apl::InputType::Value type, int& kind);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::InputType::Value m_type;
  int& m_kind;
};

// A kind combo [MM, UM indirect]: 0 shows MM and becomes 1; read back MM 1, UM indirect 2, else 0.
class InputComboRowMM : public RowComponent {
 public:
  InputComboRowMM(const std::string& name, tavix::apl::InputType::Value type, int& kind);
  void AddRows(ParamPart& editor) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::InputType::Value m_type;
  int& m_kind;
};

// A name combo below an InputComboRowMM: string memories after MM, user memories after UM indirect; a
// choice in the row above switches the names (nothing chosen).
class InputComboRowMM2 : public RowComponent {
 public:
  InputComboRowMM2(const std::string& name, tavix::apl::InputType::Value type, tavix::apl::IniValue& value);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::InputType::Value TypeAbove(ParamPart& editor) const;
  tavix::apl::InputType::Value m_type;
  tavix::apl::IniValue& m_value;
};

// A touch-panel combo and a combo of that panel's memories for writing; a new panel refills the memories
// (nothing chosen).
class TPMemory : public DoubleRowComponent {
 public:
  TPMemory(const std::string& panel_name, const std::string& memory_name, tavix::apl::IniValue& tp,
           tavix::apl::IniValue& memory);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::IniValue& m_tp;
  tavix::apl::IniValue& m_memory;
};

// Touch panel, kind [UM, UM indirect], user memory and the panel's memories for reading (the current one
// kept when no longer listed).
class TPMemory2 : public QuadrupleRowComponent {
 public:
  TPMemory2(const std::array<std::string, 4>& names, tavix::apl::IniValue& tp, int& kind,
            tavix::apl::IniValue& um, tavix::apl::IniValue& memory);
  void AddRows(ParamPart& editor) override;
  void OnComboSelectionChanged(ParamPart& editor, int row) override;
  bool UpdateValue(ParamPart& editor) override;

 private:
  tavix::apl::IniValue& m_tp;
  int& m_kind;
  tavix::apl::IniValue& m_um;
  tavix::apl::IniValue& m_memory;
};

}  // namespace pld
}  // namespace gui

#pragma once

// The editors of one part: the part, the texts the grid rows share, and the builders, cell set-ups and
// readers of the rows of the standard form's parameter grid (column 0 the name, 1 the value, 2 an edit
// flag). Cells hold host texts; the records hold texts in the system code page.

#include <string>
#include <vector>

#include "gui/pld/ParamBase.h"
#include "hst/DataGridView.h"
#include "tavix/apl/InputType.h"
#include "tavix/apl/PartInfo.h"

namespace tavix {
namespace apl {
class Part;
}
}  // namespace tavix

namespace gui {
namespace pld {

class ParamPart : public ParamBase {
 public:
  // The shared texts, loaded from the host once per process.
  static std::string s_dummy;  // "----": a row whose value cell is not placed yet
  static std::string s_selection, s_um, s_um_indirect, s_tpm, s_numerical_value, s_one, s_zero, s_minus_one,
      s_on, s_off, s_plus, s_minus, s_mm, s_string;

  tavix::apl::Part* GetPart() const { return m_part; }

  // True when the other editor edits the same part.
  bool IsEqual(const ParamBase* other) const override;
  // Hides the panel's children, shows the part control with the part's comment and an empty grid, and
  // titles the form with the part's display name; the detail control's combos are disabled.
  void UpdateControl() override;

  // The detail grid (the axis form's parameter grid for an editor on that form); null once disposed or
  // without the form.
  hst::DataGridView* GetGrid() const;

  // Row builders: each appends a row (name, value cell, "0") and returns its index.
  int AddRow(const std::string& label);
  int AddTextRow(const std::string& label, const std::string& text);
  // A combo of the items with items[current] chosen (none when current is out of range).
  int AddComboRow(const std::string& label, const std::vector<std::string>& items, int current);
  // A combo of the names of the type with the current value chosen (by the name-list rules).
  int AddInputComboRow(const std::string& label, tavix::apl::InputType::Value type,
                       const tavix::apl::IniValue& current);
  // Kind combos: [UM, UM indirect] (kind 0 shows UM); [numeric, UM, UM indirect]; [string, MM, UM
  // indirect]; [MM, UM indirect] (kind 0 shows MM).
  int AddInputComboRow2(const std::string& label, int kind);
  int AddIUMKindComboRow2(const std::string& label, int kind);
  int AddIMMKindComboRow(const std::string& label, int kind);
  int AddIMMKindComboRow2(const std::string& label, int kind);
  // Value rows by kind: 0 a number cell (or a combo of 1 to 31 with numbers1to31), 1 and 2 a user-memory
  // combo; any other kind by the value's own flag.
  int AddTextOrUMComboRow2(const std::string& label, const tavix::apl::IUMValue& value, int kind);
  int AddTextOrUMComboRow3(const std::string& label, const tavix::apl::IUMValue& value, int kind);
  // 0 a string cell, 1 a string-memory combo, 2 a user-memory combo; other kinds by the value's flag.
  int AddTextOrMMComboRow(const std::string& label, const tavix::apl::IMMValue& value, int kind);
  // 0 a combo [on, off], 1 and 2 a user-memory combo; other kinds by the value's flag.
  int AddBinaryComboOrUMComboRow2(const std::string& label, const std::string& on, const std::string& off,
                                  const tavix::apl::IUMValue& value, int kind);
  int AddCheckRow(const std::string& label, bool checked);

  // Cell set-ups of a row's value cell; current null (or out of range): nothing chosen.
  void SetupTextCell(int row, const std::string& text, bool right_aligned);
  void SetupNumericCell(int row, const std::string& text);
  hst::DataGridViewComboBoxCell& SetupComboCell(int row, const std::vector<std::string>& items, int current);
  void SetupInputComboCell(int row, tavix::apl::InputType::Value type, const tavix::apl::IniValue* current);
  void SetupUMOrNumericCell(int row, const tavix::apl::IUMValue& value, int kind, bool numbers1to31,
                            bool rebuilt);
  void SetupMMCell(int row, const tavix::apl::IMMValue& value, int kind, bool rebuilt);
  void SetupBinaryOrUMCell(int row, const std::string& on, const std::string& off,
                           const tavix::apl::IUMValue& value, int kind, bool rebuilt);
  // The memories of the panel (rw 1: for writing); with keep, a current memory not among them is added.
  void SetupTPMemoryCell(int row, const std::string& panel, int rw, const tavix::apl::IniValue* current,
                         bool keep);
  // Refreshers: new items for a combo cell, nothing chosen, the drop-down never narrower.
  void UpdateComboItems(int row, const std::vector<std::string>& items);

  // Readers: each returns whether the field changed; a cell without a value leaves the field unchanged.
  bool UpdateValueFromCommentText(tavix::apl::PartInfo& info);
  bool UpdateValueFromTextCell(int row, std::string& field);
  // The index of the chosen text among the items.
  bool UpdateValueFromComboIndex(int row, const std::vector<std::string>& items, int& index);
  // A name cell: unchanged while it shows the field's current value, else the entry the text names.
  bool UpdateValueFromInputCombo(int row, tavix::apl::InputType::Value type, tavix::apl::IniValue& field);
  // A touch-panel memory of the panel (in the system code page); after a new panel, always looked up.
  bool UpdateValueFromTPMemoryCombo(int row, const std::string& panel, int rw, bool new_panel,
                                    tavix::apl::IniValue& field);
  bool UpdateValueFromUMOrNumeric(int kind_row, int value_row, tavix::apl::IUMValue& value, int& kind);
  bool UpdateValueFromMM(int kind_row, int value_row, tavix::apl::IMMValue& value, int& kind);
  bool UpdateValueFromBinaryOrUM(int kind_row, int value_row, const std::string& on, const std::string& off,
                                 tavix::apl::IUMValue& value, int& kind);
  // [UM, UM indirect, TPM]: 1, 2, 3, anything else 0; [MM, UM indirect]: 1, 2, else 0.
  bool UpdateValueFromUMKind(int row, int& kind);
  bool UpdateValueFromMMKind(int row, int& kind);

  // The value cell's text; false when the row has no value.
  bool GetCellText(int row, std::string& text) const;
  hst::DataGridViewCell* GetValueCell(int row) const;
  // The value cell is a name combo of user memories (3) or of string memories (16).
  bool IsMemoryCell(int row, tavix::apl::InputType::Value type) const;

  // The display values of the type's entries, in file order; for user and string memories a current
  // value "[" number "]" text that is no item is added last.
  static std::vector<std::string> GetNameList(tavix::apl::InputType::Value type, const std::string& current);
  // The display values of the panel's memories (rw 1: for writing), empty when they cannot be read.
  static std::vector<std::string> GetTPMemoryList(const std::string& panel, int rw);
  // The item equal to the current value, else the first whose text after its last "]" equals it; -1.
  static int GetCurrentItem(const std::vector<std::string>& items, const std::string& current);
  // The index of text among items, -1 when absent.
  static int IndexOf(const std::vector<std::string>& items, const std::string& text);

 protected:
  ParamPart(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
  ParamPart(const boost::shared_ptr<hst::ParameterForm_CalcExp>& form, tavix::apl::Part* part);
  // On the axis form the rows are those of its parameter grid.
  ParamPart(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part);
  // Executes the parameter command for the part with the record (in the open session).
  void ExecuteModifyParameter(const boost::shared_ptr<tavix::apl::PartInfo>& info);
  void DisposeCore() override;

  tavix::apl::Part* m_part;

 private:
  static void LoadTexts();
  // The name cell shows the field's current value (the text itself, or the item chosen for it).
  bool ShowsCurrent(int row, const std::string& text, const tavix::apl::IniValue& field) const;
  hst::DataGridViewCell& PlaceCell(int row, const boost::shared_ptr<hst::DataGridViewCell>& cell);
};

}  // namespace pld
}  // namespace gui

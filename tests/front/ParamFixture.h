#pragma once

// Parameter editors on the main form's parameter forms, over a chart with the shared "input.txt": the
// host texts they use, the forms' events wired to the editor as the parameter listener wires them (a
// handler holds the editor weakly), the parameter command's reset disposing the editor, and the rows of
// the detail grid as texts.

#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "ChartFixture.h"
#include "ParamWiring.h"
#include "fixtures/InputNames.h"
#include "gui/pld/ParamRows.h"
#include "hst/Input.h"

namespace tavix {
namespace test {

class ParamFixture : public ChartFixture {
 public:
  ParamFixture() {
    hst::Resources::LoadTableText(
        "IDS_UM=UM\nIDS_UM_INDIRECT=UM indirect\nIDS_NUMERICAL_VALUE=Numeric\nIDS_MM=MM\nIDS_STR=String\n"
        "IDS_SELECTION=Selection\nIDS_TPM=TPM\nIDS_ON=On\nIDS_OFF=Off\nIDS_BIT_OUTPUT=Bit output\n"
        "IDS_START=Start\nIDS_OPERATION_CALCEXP=Formula\n");
    WriteFile(m_project / "input.txt", kInputNames);
    m_view = OpenChart("main");
    m_main->parameter_form->Show(m_main);
    gui::FrontEndCallbacks::Instance().reset_parameter_target = [this] {
      if (m_editor) {
        m_editor->Dispose();
        m_editor.reset();
      }
    };
  }

  // A part of the record in the chart (drawn as a process unless the record has a symbol).
  boost::shared_ptr<tavix::apl::Part> AddPart(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
    if (info->m_itype == tavix::apl::ImageType::IT_UNKNOWN)
      info->m_itype = tavix::apl::ImageType::IT_PROCESS;
    return Add(m_view, NewPart(m_view, info, P(40, 40)));
  }

  // Makes the editor the active one and wires the detail control's combo choices to it.
  void Activate(const boost::shared_ptr<gui::pld::ParamBase>& editor) {
    m_editor = editor;
    const boost::weak_ptr<gui::pld::ParamBase> weak = editor;
    Detail().ComboSelectionChanged.Add([weak](hst::Component& sender, hst::EventArgs& e) {
      if (const boost::shared_ptr<gui::pld::ParamBase> target = weak.lock())
        if (!target->IsDisposed())
          target->OnComboSelectionChanged(sender, e);
    });
  }

  // Makes the editor the active one of the axis form, wired as the listener wires it, and fills the form.
  void ActivateAxis(const boost::shared_ptr<gui::pld::ParamBase>& editor) {
    m_editor = editor;
    if (!m_axis_wired) {
      WireAxisForm(*m_main->parameter_form_Axis, [this] { return m_editor; });
      m_axis_wired = true;
    }
    if (editor)
      editor->UpdateControl_Axis();
  }
  // OK and Apply of the standard form reach the active editor.
  void WireStandardForm() {
    WireOkApply(*m_main->parameter_form, [this] { return m_editor; });
  }

  hst::ParameterPartDetailControl& Detail() { return *m_main->parameter_form->part_control->detail_control; }
  hst::DataGridView& Grid() { return *Detail().dataGridView1; }

  // The axis form shown in place of the standard form, its list and its parameter grid.
  void ShowAxisForm() {
    m_main->parameter_form->Hide();
    AxisForm().Show(m_main);
  }
  hst::ParameterForm_Axis& AxisForm() { return *m_main->parameter_form_Axis; }
  hst::DataGridView& AxisList() { return *AxisForm().dataGridView2; }
  hst::DataGridView& AxisGrid() { return *AxisForm().dataGridView1; }

  // The user chooses the item with the text in the row's value cell (of the standard form's grid).
  void Choose(int row, const std::string& text) { Choose(Grid(), row, text); }
  static void Choose(hst::DataGridView& grid, int row, const std::string& text) {
    const auto cell = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(grid.Cell(row, 1));
    ASSERT_TRUE(cell) << row;
    const int item = gui::pld::ParamPart::IndexOf(cell->Items(), text);
    ASSERT_GE(item, 0) << text;
    ASSERT_TRUE(hst::Input::ChooseCellItem(grid, row, 1, item));
  }
  void Type(int row, const std::string& text) { ASSERT_TRUE(hst::Input::EditCell(Grid(), row, 1, text)); }

  // Each row as "label: kind shown {items}", kind text, number, combo or check, "()" for no value.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 0; r < Grid().RowCount(); ++r) {
      const boost::shared_ptr<hst::DataGridViewCell> cell = Grid().Cell(r, 1);
      std::string kind = "text";
      std::string items;
      if (const auto combo = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(cell)) {
        kind = "combo";
        for (const std::string& item : combo->Items())
          items += (items.empty() ? " {" : "|") + item;
        items += combo->Items().empty() ? " {}" : "}";
      } else if (boost::dynamic_pointer_cast<hst::DataGridViewNVCell>(cell)) {
        kind = "number";
      } else if (boost::dynamic_pointer_cast<hst::DataGridViewCheckBoxCell>(cell)) {
        kind = "check";
      }
      const std::string shown = cell->Value().empty() ? "()" : cell->FormattedValue();
      rows.push_back(Grid().Cell(r, 0)->FormattedValue() + ": " + kind + " " + shown + items);
    }
    return rows;
  }

  // The part's record as a T.
  template <class T>
  boost::shared_ptr<T> Info(const boost::shared_ptr<tavix::apl::Part>& part) {
    return boost::dynamic_pointer_cast<T>(part->GetPartInfo());
  }

  static tavix::apl::IniValue Entry(const std::string& section, const std::string& key,
                                    const std::string& value) {
    tavix::apl::IniValue entry;
    entry.m_section = section;
    entry.m_key = key;
    entry.m_value = value;
    return entry;
  }

  tavix::apl::WinView* m_view = nullptr;
  boost::shared_ptr<gui::pld::ParamBase> m_editor;
  bool m_axis_wired = false;
};

}  // namespace test
}  // namespace tavix

// Loads arbitrary bytes as a stored part-information record and edits it as a user would: the record
// in a part of a chart, the editor that the builder of its category gives it on the main form's
// parameter forms, its rows built (on the axis form for every listed axis or program), every cell read,
// an item chosen in every combo, and apply. Nothing may crash or read out of bounds; a record that does
// not load, or that no part can show, is left alone.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <boost/shared_ptr.hpp>

#include "fixtures/InputNames.h"
#include "fixtures/ProgramScratch.h"
#include "gui/GeneratePartInfo.h"
#include "gui/gui_private_api.h"
#include "gui/pld/GenerateParam.h"
#include "hst/Input.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/TaskForm.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoArchives.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/base/Exception.h"
#include "tavix/os/File.h"

namespace {

// The main form and one chart, made once and kept for the process.
struct Chart {
  boost::shared_ptr<hst::MainForm> main;
  boost::shared_ptr<hst::TaskForm> task;
  boost::shared_ptr<tavix::apl::WinView> view;
};

const Chart& GetChart() {
  static const Chart* const s_chart = [] {
    const std::string dir = tavix::test::ProgramScratch("fuzz-partinfo-edit-", "config");
    if (tavix::os::SaveFileAtomically(dir + "/input.txt", tavix::test::kInputNames) != 0) {
      std::fprintf(stderr, "cannot write %s/input.txt\n", dir.c_str());
      std::abort();
    }
    tavix::apl::DocumentManager::Instance()->SetDirectory(dir);
    // A new chart gets its start part from the generator.
    tavix::apl::SetGeneratePartInfoFunction(&gui::GeneratePartInfo);
    tavix::apl::SetDefaultFontname("DejaVu Sans");
    tavix::apl::UpdateInputCache();
    Chart* chart = new Chart;
    chart->main = hst::MainForm::New();
    chart->main->Show();
    chart->task = hst::TaskForm::New();
    chart->task->SetMdiParent(chart->main);
    chart->task->SetSize(hst::Size(320, 240));
    chart->task->Show();
    chart->view = tavix::apl::WinView::New(chart->task->panel1->Handle(), dir + "/main.design");
    tavix::base::Size2<int> stored(-1, -1);
    if (!chart->view->Initialize(tavix::base::Size2<int>(300, 220), stored, nullptr)) {
      std::fprintf(stderr, "cannot make the task view\n");
      std::abort();
    }
    return chart;
  }();
  return *s_chart;
}

boost::shared_ptr<tavix::apl::PartInfo> Load(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  boost::shared_ptr<tavix::apl::PartInfo> info;
  ar >> boost::serialization::make_nvp("info", info);
  return info;
}

// Reads every cell of the grid, then chooses the last item of every combo cell that has items.
void Exercise(hst::DataGridView& grid) {
  std::size_t read = 0;
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.Row(r)->CellCount(); ++c)
      read += grid.Cell(r, c)->FormattedValue().size();
  (void)read;
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (grid.Row(r)->CellCount() < 2)
      continue;
    const auto combo = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(grid.Cell(r, 1));
    if (combo && !combo->Items().empty())
      hst::Input::ChooseCellItem(grid, r, 1, static_cast<int>(combo->Items().size()) - 1);
  }
}

void Edit(const Chart& chart, const boost::shared_ptr<tavix::apl::Part>& part) {
  hst::MainForm& main = *chart.main;
  const gui::ParamEditor editor = gui::GeneratePartParam(main.parameter_form, main.parameter_form_Axis,
                                                         main.parameter_form_calcexp, part.get());
  if (!editor)
    return;
  // The forms' events reach the editor as the parameter listener forwards them.
  hst::ParameterForm_Axis& axis = *main.parameter_form_Axis;
  hst::ParameterPartDetailControl& detail = *main.parameter_form->part_control->detail_control;
  const int selection = axis.dataGridView2->SelectionChanged.Add(
      [&editor](hst::Component& s, hst::EventArgs& e) { editor->OnSelectionChanged(s, e); });
  const int axis_combo = axis.ComboSelectionChanged.Add(
      [&editor](hst::Component& s, hst::EventArgs& e) { editor->OnComboSelectionChanged(s, e); });
  const int check = axis.CheckBoxCheckChanged.Add(
      [&editor](hst::Component&, hst::EventArgs&) { editor->UpdateAxisList_EnableState(); });
  const int detail_combo = detail.ComboSelectionChanged.Add(
      [&editor](hst::Component& s, hst::EventArgs& e) { editor->OnComboSelectionChanged(s, e); });
  editor->UpdateControl();
  Exercise(*detail.dataGridView1);
  editor->UpdateControl_Axis();
  for (int r = 0; r < axis.dataGridView2->RowCount(); ++r) {
    hst::Input::SelectRow(*axis.dataGridView2, r);
    Exercise(*axis.dataGridView1);
  }
  if (const auto calc = boost::dynamic_pointer_cast<tavix::apl::operation::CalcExpInfo>(part->GetPartInfo()))
    editor->UpdateControl_CalcExp(calc->m_um);
  if (editor->UpdateValue())
    tavix::apl::DocumentManager::Instance()->CommitCommand();
  if (!editor->IsDisposed() && editor->UpdateValue_CalcExp())
    tavix::apl::DocumentManager::Instance()->CommitCommand();
  axis.dataGridView2->SelectionChanged.Remove(selection);
  axis.ComboSelectionChanged.Remove(axis_combo);
  axis.CheckBoxCheckChanged.Remove(check);
  detail.ComboSelectionChanged.Remove(detail_combo);
  editor->Dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  boost::shared_ptr<tavix::apl::PartInfo> info;
  try {
    info = Load(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!info)
    return 0;
  const Chart& chart = GetChart();
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  boost::shared_ptr<tavix::apl::Part> part;
  try {
    part = tavix::apl::Part::New(info, tavix::apl::Setting::Instance()->GetDefaultDesign(),
                                 chart.view->GetSketchPlane());
  } catch (const tavix::base::Exception&) {
    // A record that no part can show (an unknown symbol) is no part of a chart.
    return 0;
  }
  // From here on nothing may fail: an exception escapes and counts as a finding.
  part->SetOrigin(tavix::base::Point2<int>(20, 20));
  gui::Put(part, chart.view.get());
  manager->CommitCommand();
  Edit(chart, part);
  gui::Delete(gui::PlanarObjects{part});
  manager->CommitCommand();
  manager->ClearHistory();
  return 0;
}

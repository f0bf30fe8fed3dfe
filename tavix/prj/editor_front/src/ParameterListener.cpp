#include "gui/ParameterListener.h"

#include <algorithm>

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "gui/ParameterDisplay.h"
#include "gui/PickSnap.h"
#include "gui/pld/GenerateParam.h"
#include "gui/pld/ParamBase.h"
#include "gui/pld/ParamTask.h"
#include "hst/DataGridView.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/TaskForm.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/axis/ABSDriveInfo.h"
#include "tavix/apl/axis/AbortInfo.h"
#include "tavix/apl/axis/InchDriveInfo.h"
#include "tavix/apl/axis/JogDriveInfo.h"
#include "tavix/apl/axis/ORGDriveInfo.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/apl/other/FlowOperationInfo.h"

namespace gui {

namespace {

enum class PartForm { Standard, CalcExp, Axis };

PartForm PartFormOf(tavix::apl::Part& part) {
  tavix::apl::PartInfo* info = part.GetPartInfo().get();
  if (dynamic_cast<tavix::apl::operation::CalcExpInfo*>(info))
    return PartForm::CalcExp;
  if (dynamic_cast<tavix::apl::axis::JogDriveInfo*>(info) ||
      dynamic_cast<tavix::apl::axis::InchDriveInfo*>(info) ||
      dynamic_cast<tavix::apl::axis::ABSDriveInfo*>(info) ||
      dynamic_cast<tavix::apl::axis::ORGDriveInfo*>(info) ||
      dynamic_cast<tavix::apl::axis::AbortInfo*>(info) ||
      dynamic_cast<tavix::apl::other::FlowOperationInfo*>(info))
    return PartForm::Axis;
  return PartForm::Standard;
}

std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > Selection() {
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > weak;
  tavix::apl::DocumentManager::Instance()->GetSelector()->GetSelection(weak);
  std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : weak)
    if (boost::shared_ptr<tavix::apl::SelectableEntity> live = entity.lock())
      selection.push_back(live);
  return selection;
}

// The one selected entity when it is a part; null otherwise.
boost::shared_ptr<tavix::apl::Part> SinglePart(
    const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> >& selection) {
  return selection.size() == 1 ? boost::dynamic_pointer_cast<tavix::apl::Part>(selection[0])
                               : boost::shared_ptr<tavix::apl::Part>();
}

bool Usable(const boost::shared_ptr<pld::ParamBase>& editor) {
  return editor && !editor->IsDisposed();
}

void Dispose(boost::shared_ptr<pld::ParamBase>& editor) {
  if (editor && !editor->IsDisposed())
    editor->Dispose();
  editor.reset();
}

// The unit of a row label: its text from the last "[" on; false when it has none.
bool UnitOf(const std::string& label, std::string& unit) {
  const std::string::size_type bracket = label.rfind('[');
  if (bracket == std::string::npos)
    return false;
  unit = label.substr(bracket);
  return true;
}

template <class EventType, class Handler>
boost::function<void()> Add(EventType& event, const Handler& handler) {
  const int token = event.Add(handler);
  return [&event, token]() { event.Remove(token); };
}

}  // namespace

ParameterListener::~ParameterListener() {
  Dispose();
}

hst::ToolForm* ParameterListener::Form(FormKind kind) const {
  if (!m_main_form)
    return nullptr;
  switch (kind) {
    case FormKind::Standard:
      return m_main_form->parameter_form.get();
    case FormKind::CalcExp:
      return m_main_form->parameter_form_calcexp.get();
    case FormKind::List:
      return m_main_form->parameter_form_list.get();
    case FormKind::Axis:
      return m_main_form->parameter_form_Axis.get();
  }
  return nullptr;
}

void ParameterListener::Initialize(const boost::shared_ptr<hst::MainForm>& main_form) {
  Dispose();
  m_main_form = main_form;
  if (!main_form)
    return;
  auto& u = m_unsubscribers;
  for (const FormKind kind : {FormKind::Standard, FormKind::CalcExp, FormKind::List, FormKind::Axis}) {
    hst::ToolForm* form = Form(kind);
    if (!form)
      continue;
    u.push_back(
        Add(form->button1->Click, [this, kind](hst::Component&, hst::EventArgs&) { Apply(kind, true); }));
    u.push_back(
        Add(form->button3->Click, [this, kind](hst::Component&, hst::EventArgs&) { Apply(kind, false); }));
    u.push_back(
        Add(form->FormClosing, [this](hst::Component&, hst::FormClosingEventArgs&) { ResetActiveTarget(); }));
  }
  const auto combo = [this](hst::Component& s, hst::EventArgs& e) { OnComboSelectionChanged(s, e); };
  if (hst::ParameterForm_Axis* axis = main_form->parameter_form_Axis.get()) {
    u.push_back(Add(axis->dataGridView2->SelectionChanged,
                    [this](hst::Component& s, hst::EventArgs& e) { OnSelectionChanged(s, e); }));
    u.push_back(Add(axis->CheckBoxCheckChanged,
                    [this](hst::Component& s, hst::EventArgs& e) { OnCheckChanged(s, e); }));
    u.push_back(Add(axis->ComboSelectionChanged, combo));
  }
  if (main_form->parameter_form)
    if (boost::shared_ptr<hst::ParameterPartControl> part =
            GetChildControl<hst::ParameterPartControl>(*main_form->parameter_form->panel1))
      if (boost::shared_ptr<hst::ParameterPartDetailControl> detail =
              GetChildControl<hst::ParameterPartDetailControl>(*part->panel_detail)) {
        u.push_back(Add(detail->ComboSelectionChanged, combo));
        u.push_back(Add(detail->comboBox1->SelectedIndexChanged, combo));
      }
}

void ParameterListener::Dispose() {
  std::vector<boost::function<void()> > unsubscribers;
  unsubscribers.swap(m_unsubscribers);
  for (const boost::function<void()>& remove : unsubscribers)
    remove();
  gui::Dispose(m_base);
}

void ParameterListener::ResetActiveTarget() {
  gui::Dispose(m_base);
}

void ParameterListener::Update() {
  GUI_GUARD_BEGIN
  UpdateImpl();
  GUI_GUARD_END(28);
}

void ParameterListener::UpdateImpl() {
  if (!m_main_form)
    return;
  hst::MainForm& main = *m_main_form;
  hst::ParameterForm& standard = *main.parameter_form;
  hst::ParameterForm_CalcExp& calc = *main.parameter_form_calcexp;
  hst::ParameterForm_Axis& axis = *main.parameter_form_Axis;
  if (!standard.Visible() && !calc.Visible() && !axis.Visible())
    return;
  const auto empty_standard = [&standard]() {
    HideChildren(*standard.panel1);
    standard.SetText(LoadString2("IDS_PARAMETER"));
  };
  if (!GetActiveView()) {
    empty_standard();
    return;
  }
  const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection = Selection();
  const boost::shared_ptr<tavix::apl::Part> part = SinglePart(selection);
  boost::shared_ptr<pld::ParamBase> editor;
  if (selection.empty())
    editor = pld::ParamTask::New(main.parameter_form);
  else if (part)
    editor = GeneratePartParam(main.parameter_form, main.parameter_form_Axis, main.parameter_form_calcexp,
                               part.get());
  const auto show_standard = [&]() {
    if (!standard.Visible())
      standard.Show(m_main_form);
    axis.Hide();
    calc.FormHide();
  };
  if (part) {
    switch (PartFormOf(*part)) {
      case PartForm::CalcExp:
        if (standard.Visible() || axis.Visible()) {
          standard.Hide();
          axis.Hide();
          calc.Show(m_main_form);
        }
        break;
      case PartForm::Axis:
        if (standard.Visible() || calc.Visible()) {
          standard.Hide();
          axis.Show(m_main_form);
          calc.FormHide();
        }
        break;
      case PartForm::Standard:
        if (calc.Visible() || axis.Visible())
          show_standard();
        break;
    }
  }
  if (pld::ParamBase::Equal(editor.get(), m_base.get())) {
    // The form keeps the user's input that is not applied yet.
    gui::Dispose(editor);
    return;
  }
  gui::Dispose(m_base);
  m_base = editor;
  if (standard.Visible()) {
    if (!editor) {
      empty_standard();
      return;
    }
    editor->UpdateControl();
    if (part)
      SetParamName(main.parameter_form, main.parameter_form_Axis, part.get(), editor);
  } else if (axis.Visible()) {
    if (selection.empty() || (editor && !(part && PartFormOf(*part) == PartForm::Axis))) {
      show_standard();
      if (editor)
        editor->UpdateControl();
    } else if (editor) {
      editor->UpdateControl_Axis();
      SetAxisUnit();
    } else {
      show_standard();
      empty_standard();
    }
  } else {
    calc.listBox1->Hide();
    if (selection.empty() || (editor && !(part && PartFormOf(*part) == PartForm::CalcExp))) {
      show_standard();
      if (editor)
        editor->UpdateControl();
    } else if (editor) {
      boost::shared_ptr<tavix::apl::operation::CalcExpInfo> clone =
          boost::dynamic_pointer_cast<tavix::apl::operation::CalcExpInfo>(part->GetPartInfo()->Clone());
      editor->UpdateControl_CalcExp(clone->m_um);
    } else {
      show_standard();
      empty_standard();
    }
  }
}

void ParameterListener::SetAxisUnit() {
  hst::DataGridView& grid = *m_main_form->parameter_form_Axis->dataGridView1;
  if (grid.RowCount() >= 9 && grid.Row(8)->CellCount() >= 2)
    m_main_form->parameter_form_Axis->SetParamUnit(grid.Cell(8, 1)->FormattedValue());
}

void ParameterListener::Apply(FormKind kind, bool ok) {
  static const int codes[4][2] = {{25, 24}, {27, 26}, {27, 33}, {35, 34}};
  const int code = codes[static_cast<int>(kind)][ok ? 1 : 0];
  GUI_GUARD_BEGIN
  hst::ToolForm* form = Form(kind);
  // The editor is held while it writes back: the parameter command's refresh resets the active target.
  boost::shared_ptr<pld::ParamBase> editor = m_base;
  tavix::apl::WinView* view = GetActiveView();
  if (kind != FormKind::List && Usable(editor) && view) {
    const bool changed = kind == FormKind::CalcExp ? editor->UpdateValue_CalcExp() : editor->UpdateValue();
    if (changed)
      tavix::apl::DocumentManager::Instance()->CommitCommand();
    EventListener::Instance().UpdateMenu();
    if (tavix::apl::WinView* still = GetActiveView())
      still->Render();
  }
  if (ok && form)
    form->Close();
  GUI_GUARD_END(code);
}

void ParameterListener::OnCheckChanged(hst::Component& /*sender*/, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  boost::shared_ptr<pld::ParamBase> editor = m_base;
  if (Usable(editor))
    editor->UpdateAxisList_EnableState();
  GUI_GUARD_END(36);
}

void ParameterListener::OnSelectionChanged(hst::Component& sender, hst::EventArgs& e) {
  boost::shared_ptr<pld::ParamBase> editor = m_base;
  if (Usable(editor))
    editor->OnSelectionChanged(sender, e);
  if (m_main_form)
    SetAxisUnit();
}

void ParameterListener::OnComboSelectionChanged(hst::Component& sender, hst::EventArgs& e) {
  boost::shared_ptr<pld::ParamBase> editor = m_base;
  if (Usable(editor))
    editor->OnComboSelectionChanged(sender, e);
  if (!m_main_form)
    return;
  const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection = Selection();
  boost::shared_ptr<tavix::apl::Part> first =
      selection.empty() ? boost::shared_ptr<tavix::apl::Part>()
                        : boost::dynamic_pointer_cast<tavix::apl::Part>(selection.front());
  if (first && first->GetPartInfo()->m_ctype == tavix::apl::CategoryType::CT_AXIS)
    SetParamName(m_main_form->parameter_form, m_main_form->parameter_form_Axis, first.get(), editor);
  Relabel(sender);
}

void ParameterListener::Relabel(hst::Component& sender) {
  hst::ComboBox* combo = dynamic_cast<hst::ComboBox*>(&sender);
  boost::shared_ptr<hst::ParameterPartControl> part_control =
      GetChildControl<hst::ParameterPartControl>(*m_main_form->parameter_form->panel1);
  boost::shared_ptr<hst::ParameterPartDetailControl> detail =
      part_control ? GetChildControl<hst::ParameterPartDetailControl>(*part_control->panel_detail)
                   : boost::shared_ptr<hst::ParameterPartDetailControl>();
  if (!combo || !detail)
    return;
  hst::DataGridView& grid = *detail->dataGridView1;
  const int row = grid.CurrentRowIndex();
  if (!grid.CurrentCell() || row < 0 || row >= grid.RowCount() || grid.ColumnCount() < 1)
    return;
  const std::string name = grid.Cell(row, 0)->FormattedValue();
  if (name == LoadString2("IDS_ACCEL_SET_MODE")) {
    // The rows two below and two above must be there, and the one above must carry a unit.
    if (row + 2 >= grid.RowCount())
      return;
    const std::string label = LoadString2("IDS_ACCEL_TIME_RATE");
    if (combo->Text() == LoadString2("IDS_TIME")) {
      grid.Cell(row + 2, 0)->SetValue(label + "[msec]");
    } else if (combo->Text() == LoadString2("IDS_RATE")) {
      std::string unit;
      if (row < 2 || !UnitOf(grid.Cell(row - 2, 0)->FormattedValue(), unit))
        return;
      const std::string::size_type close = unit.find(']');
      if (close != std::string::npos)
        unit.replace(close, 1, "^2]");
      grid.Cell(row + 2, 0)->SetValue(label + unit);
    }
    return;
  }
  if (name != LoadString2("IDS_CH_NAME") || grid.RowCount() < 1)
    return;
  const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection = Selection();
  const boost::shared_ptr<tavix::apl::Part> part = SinglePart(selection);
  if (!part)
    return;
  struct Unit {
    tavix::apl::PartType::Value type;
    tavix::apl::InputType::Value input;
    const char* label;
  };
  static const Unit units[] = {
      {tavix::apl::PartType::PT_AD_PRESET, tavix::apl::InputType::AD_CH_UNIT, "IDS_AD_PRESET_VAL"},
      {tavix::apl::PartType::PT_AD_VALUE, tavix::apl::InputType::AD_CH_UNIT, "IDS_JUDGE_VALUE"},
      {tavix::apl::PartType::PT_DA_SPECIFIED_OUTPUT, tavix::apl::InputType::DA_CH_UNIT, "IDS_OUTPUTVALUE"},
      {tavix::apl::PartType::PT_DA_VALUE, tavix::apl::InputType::DA_CH_UNIT, "IDS_JUDGE_VALUE"},
      {tavix::apl::PartType::PT_COUNTER_VALUE_WRITE, tavix::apl::InputType::COUNTER_CH_UNIT,
       "IDS_CNT_SET_VAL"},
      {tavix::apl::PartType::PT_COUNTER_VALUE, tavix::apl::InputType::COUNTER_CH_UNIT, "IDS_JUDGE_VALUE"},
  };
  for (const Unit& unit : units)
    if (unit.type == part->GetPartInfo()->m_ptype)
      grid.Cell(grid.RowCount() - 1, 0)
          ->SetValue(LoadString2(unit.label) + GetDispUnitString(unit.input, combo->SelectedIndex() + 1));
}

bool ShowPartParam(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  boost::shared_ptr<tavix::apl::Part> part = PickSpecified<tavix::apl::Part>(view, arg.m_point);
  if (!part || part->HitBreakmark(PickAperture(), arg.m_point))
    return false;
  boost::shared_ptr<hst::TaskForm> task = GetTaskForm(view);
  boost::shared_ptr<hst::MainForm> main = task ? boost::dynamic_pointer_cast<hst::MainForm>(task->MdiParent())
                                               : boost::shared_ptr<hst::MainForm>();
  if (!main)
    return false;
  hst::ToolForm* form = nullptr;
  switch (PartFormOf(*part)) {
    case PartForm::CalcExp:
      form = main->parameter_form_calcexp.get();
      break;
    case PartForm::Axis:
      form = main->parameter_form_Axis.get();
      break;
    case PartForm::Standard:
      form = main->parameter_form.get();
      break;
  }
  if (form && !form->Visible())
    form->Show(main);
  return true;
}

}  // namespace gui

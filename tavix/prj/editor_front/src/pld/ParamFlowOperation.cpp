#include "gui/pld/ParamFlowOperation.h"

#include <algorithm>

#include "gui/FrontEndHelpers.h"
#include "tavix/base/Exception.h"
#include "tavix/base/FileInfo.h"

namespace gui {
namespace pld {

namespace {

struct FlowTexts {
  std::string flow_selection, operation_selection, start, stop;
  static const FlowTexts& Get() {
    static const FlowTexts texts = {LoadString2("IDS_FLOW_OPE_TARGET"),
                                    LoadString2("IDS_OPERATION_SELECTION"), LoadString2("IDS_START"),
                                    LoadString2("IDS_STOP")};
    return texts;
  }
};

// A program exists while the project holds a design file of its name.
bool ProgramExists(const std::string& name) {
  try {
    return tavix::base::FileExists(GeneratePathName(name).c_str());
  } catch (...) {
    // Unknown: the element is kept.
    return true;
  }
}

}  // namespace

boost::shared_ptr<ParamFlowOperation> ParamFlowOperation::New(
    const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
    const std::vector<std::string>& task_names) {
  return boost::shared_ptr<ParamFlowOperation>(new ParamFlowOperation(form, part, task_names));
}

ParamFlowOperation::ParamFlowOperation(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                       tavix::apl::Part* part, const std::vector<std::string>& task_names)
    : ParamAxisForm(form, part, std::vector<std::string>()),
      m_task_names(task_names),
      m_original(boost::dynamic_pointer_cast<tavix::apl::other::FlowOperationInfo>(part->GetPartInfo())) {
  TAVIX_PRE_CONDITION(m_original);
  m_clone = boost::static_pointer_cast<tavix::apl::other::FlowOperationInfo>(m_original->Clone());
}

std::vector<std::string> ParamFlowOperation::ListNames() const {
  return ConvertStrings(m_task_names);
}

std::vector<std::string> ParamFlowOperation::ListUnits() const {
  return std::vector<std::string>();
}

ParamFlowOperation::Single* ParamFlowOperation::Find(const std::string& name) const {
  const std::string task = ConvertString(name);
  for (Single& single : m_clone->m_singles)
    if (single.m_task == task)
      return &single;
  return nullptr;
}

bool ParamFlowOperation::EnsureElements(bool first) {
  std::vector<Single>& singles = m_clone->m_singles;
  bool changed = false;
  if (first) {
    // A program that is not listed may only be unreadable now (damaged, of another version, open
    // elsewhere): its element goes only when the program is gone.
    const auto gone = [this](const Single& single) {
      return std::find(m_task_names.begin(), m_task_names.end(), single.m_task) == m_task_names.end() &&
             !ProgramExists(single.m_task);
    };
    const auto end = std::remove_if(singles.begin(), singles.end(), gone);
    if (end != singles.end()) {
      singles.erase(end, singles.end());
      m_clone->m_active_single_index = -1;
      changed = true;
    }
  }
  for (const std::string& name : m_task_names) {
    const auto has = [&name](const Single& single) { return single.m_task == name; };
    if (std::none_of(singles.begin(), singles.end(), has)) {
      Single single;
      single.m_task = name;
      singles.push_back(single);
      changed = true;
    }
  }
  return changed;
}

bool ParamFlowOperation::IsValidElement(const std::string& name) const {
  const Single* single = Find(name);
  return single && single->m_is_valid;
}

void ParamFlowOperation::AddElementRows(const std::string& name) {
  const Single* single = Find(name);
  if (!single)
    return;
  const FlowTexts& texts = FlowTexts::Get();
  const int check = AddCheckRow(texts.flow_selection, single->m_is_valid);
  GetGrid()->Cell(check, 2)->SetValue(boost::any());
  AddComboRow(texts.operation_selection, {texts.start, texts.stop}, single->m_operation ? 0 : 1);
}

bool ParamFlowOperation::ReadElementRows(const std::string& name) {
  Single* single = Find(name);
  if (!single)
    return false;
  const Single before = *single;
  const hst::DataGridViewCell* check = GetValueCell(0);
  if (const bool* checked = check ? boost::any_cast<bool>(&check->Value()) : nullptr)
    single->m_is_valid = *checked;
  std::string text;
  if (GetCellText(1, text))
    single->m_operation = text == FlowTexts::Get().start;
  return single->m_is_valid != before.m_is_valid || single->m_operation != before.m_operation;
}

void ParamFlowOperation::SetActiveSingleIndex(int index) {
  m_clone->m_active_single_index = index;
}

tavix::apl::PartInfo& ParamFlowOperation::Clone() {
  return *m_clone;
}

void ParamFlowOperation::Colour(int row, bool valid) {
  hst::DataGridViewCellStyle& style = m_parameter_form_Axis->dataGridView2->Row(row)->DefaultCellStyle();
  style.ForeColor = valid ? hst::Color::Black() : hst::Color::FromArgb(211, 211, 211);
  style.SelectionForeColor = valid ? hst::Color::White() : hst::Color::Gray();
}

}  // namespace pld
}  // namespace gui

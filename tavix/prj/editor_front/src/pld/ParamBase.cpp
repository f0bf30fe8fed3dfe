#include "gui/pld/ParamBase.h"

#include "gui/FrontEndHelpers.h"

namespace gui {
namespace pld {

ParamBase::ParamBase(const boost::shared_ptr<hst::ParameterForm>& form) : m_parameter_form(form) {}

ParamBase::ParamBase(const boost::shared_ptr<hst::ParameterForm_Axis>& form) : m_parameter_form_Axis(form) {}

ParamBase::ParamBase(const boost::shared_ptr<hst::ParameterForm_CalcExp>& form)
    : m_parameter_form_calcexp(form) {}

ParamBase::ParamBase(const boost::shared_ptr<hst::ParameterForm_List>& form) : m_parameter_form_list(form) {}

void ParamBase::OnComboSelectionChanged(hst::Component&, hst::EventArgs&) {}

void ParamBase::OnSelectionChanged(hst::Component&, hst::EventArgs&) {}

void ParamBase::UpdateControl() {
  if (IsDisposed() || !m_parameter_form)
    return;
  HideChildren(*m_parameter_form->panel1);
}

void ParamBase::UpdateControl_Axis() {}

void ParamBase::UpdateControl_CalcExp(const tavix::apl::IniValue&) {}

bool ParamBase::UpdateValue_CalcExp() {
  return true;
}

void ParamBase::UpdateAxisList_EnableState() {}

bool ParamBase::IsEqual(const ParamBase*) const {
  return false;
}

bool ParamBase::Equal(const ParamBase* a, const ParamBase* b) {
  if (!a && !b)
    return true;
  return a ? a->IsEqual(b) : b->IsEqual(a);
}

std::string ParamBase::GetPartTag(tavix::apl::PartType::Value type) {
  const tavix::apl::PartTypeRow* row = tavix::apl::FindPartType(type);
  if (!row || !row->display_key)
    return std::string();
  return LoadString2(row->display_key);
}

void ParamBase::DisposeCore() {
  m_parameter_form.reset();
  m_parameter_form_Axis.reset();
  m_parameter_form_calcexp.reset();
  m_parameter_form_list.reset();
  hst::Component::DisposeCore();
}

}  // namespace pld
}  // namespace gui

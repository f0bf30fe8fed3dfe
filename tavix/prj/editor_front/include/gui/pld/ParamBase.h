#pragma once

// Root of the parameter editors: an editor fills one of the host's parameter forms from a copy of what it
// edits and, on apply, hands the edited copy to an undoable command. Disposal detaches it from its form;
// a disposed editor does nothing.

#include <string>

#include <boost/shared_ptr.hpp>

#include "hst/Component.h"
#include "hst/EventArgs.h"
#include "hst/ParameterForms.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/Value.h"

namespace gui {
namespace pld {

class ParamBase : public hst::Component {
 public:
  // Nothing by default.
  virtual void OnComboSelectionChanged(hst::Component& sender, hst::EventArgs& e);
  virtual void OnSelectionChanged(hst::Component& sender, hst::EventArgs& e);
  // Hides every child of the standard form's panel.
  virtual void UpdateControl();
  virtual void UpdateControl_Axis();
  virtual void UpdateControl_CalcExp(const tavix::apl::IniValue& um);
  // Writes the form back and executes the change; true when anything changed.
  virtual bool UpdateValue() = 0;
  virtual bool UpdateValue_CalcExp();
  virtual void UpdateAxisList_EnableState();
  // True when the other editor shows the same target.
  virtual bool IsEqual(const ParamBase* other) const;

  // True when both are null, else IsEqual of the one that is not null with the other.
  static bool Equal(const ParamBase* a, const ParamBase* b);

  // The host text of the type's display key; empty for a value that is no part type.
  static std::string GetPartTag(tavix::apl::PartType::Value type);

 protected:
  explicit ParamBase(const boost::shared_ptr<hst::ParameterForm>& form);
  explicit ParamBase(const boost::shared_ptr<hst::ParameterForm_Axis>& form);
  explicit ParamBase(const boost::shared_ptr<hst::ParameterForm_CalcExp>& form);
  explicit ParamBase(const boost::shared_ptr<hst::ParameterForm_List>& form);
  void DisposeCore() override;

  boost::shared_ptr<hst::ParameterForm> m_parameter_form;
  boost::shared_ptr<hst::ParameterForm_Axis> m_parameter_form_Axis;
  boost::shared_ptr<hst::ParameterForm_CalcExp> m_parameter_form_calcexp;
  boost::shared_ptr<hst::ParameterForm_List> m_parameter_form_list;
};

}  // namespace pld
}  // namespace gui

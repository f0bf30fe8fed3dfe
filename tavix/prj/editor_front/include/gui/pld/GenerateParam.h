#pragma once

// The builders of the part editors, one per part category: each gives the part the editor of the first
// record class (in its own order, a class matching its subclasses too) that the part's record is, with
// its rows; null when none fits.

#include <boost/shared_ptr.hpp>

#include "gui/pld/ParamBase.h"
#include "hst/ParameterForms.h"

namespace tavix {
namespace apl {
class Part;
}
}  // namespace tavix

namespace gui {

typedef boost::shared_ptr<pld::ParamBase> ParamEditor;

ParamEditor GenerateIO(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
// The multi-axis drives on the axis form, every other axis part on the standard form.
ParamEditor GenerateAxis(const boost::shared_ptr<hst::ParameterForm>& form,
                         const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form, tavix::apl::Part* part);
ParamEditor GenerateAD(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
ParamEditor GenerateDA(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
ParamEditor GenerateCounter(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
ParamEditor GenerateSCI(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
ParamEditor GenerateString(const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part);
// The calculation-expression part on the calculation form, every other on the standard form.
ParamEditor GenerateOperation(const boost::shared_ptr<hst::ParameterForm>& form,
                              const boost::shared_ptr<hst::ParameterForm_CalcExp>& calc_form,
                              tavix::apl::Part* part);
// The flow operation on the axis form, every other part on the standard form.
ParamEditor GenerateOther(const boost::shared_ptr<hst::ParameterForm>& form,
                          const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form,
                          tavix::apl::Part* part);

// The editor that the builder of the part's category gives it, on the form of its kind; null for a
// category without a builder.
ParamEditor GeneratePartParam(const boost::shared_ptr<hst::ParameterForm>& form,
                              const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form,
                              const boost::shared_ptr<hst::ParameterForm_CalcExp>& calc_form,
                              tavix::apl::Part* part);

// Sets the unit in the one row label of a speed-override, position-override, current-value-write or
// axis-position part that shows the axis unit: the unit of the axis chosen in row 0 (else of the axis
// chosen in the detail control's axis names). Other parts, and a detail control without axis names, are
// left alone. The editor is not used.
void SetParamName(const boost::shared_ptr<hst::ParameterForm>& form,
                  const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form, tavix::apl::Part* part,
                  const ParamEditor& editor);

}  // namespace gui

#include "gui/ParameterListener.h"

namespace gui {

void ParameterListener::Initialize(const boost::shared_ptr<hst::MainForm>& /*main_form*/) {}

void ParameterListener::Update() {}

void ParameterListener::ResetActiveTarget() {}

void ParameterListener::Dispose() {}

}  // namespace gui

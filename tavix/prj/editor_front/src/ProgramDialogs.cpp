#include "gui/ProgramDialogs.h"

namespace gui {

OpenTaskFormListener::OpenTaskFormListener(const boost::shared_ptr<hst::OpenTaskForm>& /*form*/) {}

SaveTaskFormListener::SaveTaskFormListener(const boost::shared_ptr<hst::SaveTaskForm>& /*form*/) {}

RenameTaskFormListener::RenameTaskFormListener(const boost::shared_ptr<hst::RenameTaskForm>& /*form*/) {}

TaskConfigFormListener::TaskConfigFormListener(const boost::shared_ptr<hst::TaskConfigForm>& /*form*/) {}

}  // namespace gui

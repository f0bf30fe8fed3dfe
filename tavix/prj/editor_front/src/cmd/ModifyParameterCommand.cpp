#include "gui/cmd/ModifyCommands.h"

#include "gui/FrontEndCallbacks.h"
#include "gui/FrontEndHelpers.h"
#include "gui/gui_private_api.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/TaskForm.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/axis/ABSDriveInfo.h"
#include "tavix/apl/axis/AbortInfo.h"
#include "tavix/apl/axis/InchDriveInfo.h"
#include "tavix/apl/axis/JogDriveInfo.h"
#include "tavix/apl/axis/ORGDriveInfo.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/apl/other/FlowOperationInfo.h"

namespace gui {
namespace cmd {

namespace {

// The parameter form of the main form that edits the information.
boost::shared_ptr<hst::Form> FittingForm(const hst::MainForm& main, const tavix::apl::PartInfo* info) {
  if (dynamic_cast<const tavix::apl::operation::CalcExpInfo*>(info))
    return main.parameter_form_calcexp;
  if (dynamic_cast<const tavix::apl::axis::JogDriveInfo*>(info) ||
      dynamic_cast<const tavix::apl::axis::InchDriveInfo*>(info) ||
      dynamic_cast<const tavix::apl::axis::ABSDriveInfo*>(info) ||
      dynamic_cast<const tavix::apl::axis::ORGDriveInfo*>(info) ||
      dynamic_cast<const tavix::apl::axis::AbortInfo*>(info) ||
      dynamic_cast<const tavix::apl::other::FlowOperationInfo*>(info))
    return main.parameter_form_Axis;
  return main.parameter_form;
}

}  // namespace

ModifyParameterCommand::ModifyParameterCommand(const boost::shared_ptr<tavix::apl::Part>& part,
                                               const boost::shared_ptr<tavix::apl::PartInfo>& info)
    : ViewCommand(Find(part.get())),
      m_part(part),
      m_old_info(part->GetPartInfo()->Clone()),
      m_new_info(info) {}

ModifyParameterCommand::~ModifyParameterCommand() = default;

void ModifyParameterCommand::Execute() {
  ViewCommand::Execute();
  m_part->SetPartInfo(m_new_info);
  Update();
}

void ModifyParameterCommand::Undo() {
  ViewCommand::Undo();
  m_part->SetPartInfo(m_old_info);
  Update();
}

void ModifyParameterCommand::Redo() {
  ViewCommand::Redo();
  m_part->SetPartInfo(m_new_info);
  Update();
}

void ModifyParameterCommand::Update() {
  tavix::apl::DocumentManager::Instance()->GetSelector()->SelectOnly(m_part, m_win_view);
  FrontEndCallbacks::ResetParameterTarget();
  if (boost::shared_ptr<hst::TaskForm> task = GetTaskForm(m_win_view))
    if (boost::shared_ptr<hst::MainForm> main = boost::dynamic_pointer_cast<hst::MainForm>(task->MdiParent()))
      if (boost::shared_ptr<hst::Form> form = FittingForm(*main, m_part->GetPartInfo().get()))
        if (!form->Visible())
          form->Show(main);
  FrontEndCallbacks::UpdateMenu();
}

}  // namespace cmd
}  // namespace gui

#pragma once

// The parameter forms wired to an editor as the parameter listener wires them: OK and Apply write the
// form back through the editor and a change ends the session as one undo entry (OK then hides the
// form); on the axis form the list's selection, the grid's combo choices and check toggles reach the
// editor. Every handler holds the editor weakly and leaves a disposed one alone. Also stored programs
// of a task type, as the project's other programs.

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "gui/pld/ParamBase.h"
#include "hst/ParameterForms.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/TaskInfo.h"

namespace tavix {
namespace test {

typedef boost::function<boost::shared_ptr<gui::pld::ParamBase>()> EditorSource;

inline boost::shared_ptr<gui::pld::ParamBase> Live(const EditorSource& source) {
  const boost::shared_ptr<gui::pld::ParamBase> editor = source();
  return editor && !editor->IsDisposed() ? editor : boost::shared_ptr<gui::pld::ParamBase>();
}

inline void WireOkApply(hst::ToolForm& form, const EditorSource& source) {
  auto apply = [source]() {
    if (const boost::shared_ptr<gui::pld::ParamBase> editor = Live(source))
      if (editor->UpdateValue())
        tavix::apl::DocumentManager::Instance()->CommitCommand();
  };
  form.button3->Click.Add([apply](hst::Component&, hst::EventArgs&) { apply(); });
  hst::ToolForm* closed = &form;
  form.button1->Click.Add([apply, closed](hst::Component&, hst::EventArgs&) {
    apply();
    closed->Hide();
  });
}

inline void WireAxisForm(hst::ParameterForm_Axis& form, const EditorSource& source) {
  WireOkApply(form, source);
  form.dataGridView2->SelectionChanged.Add([source](hst::Component& s, hst::EventArgs& e) {
    if (const boost::shared_ptr<gui::pld::ParamBase> editor = Live(source))
      editor->OnSelectionChanged(s, e);
  });
  form.ComboSelectionChanged.Add([source](hst::Component& s, hst::EventArgs& e) {
    if (const boost::shared_ptr<gui::pld::ParamBase> editor = Live(source))
      editor->OnComboSelectionChanged(s, e);
  });
  form.CheckBoxCheckChanged.Add([source](hst::Component&, hst::EventArgs&) {
    if (const boost::shared_ptr<gui::pld::ParamBase> editor = Live(source))
      editor->UpdateAxisList_EnableState();
  });
}

// A program of the type saved at the design path, its files closed again.
inline bool StoreProgram(const std::string& path, tavix::apl::TaskInfo::TaskType type) {
  const boost::shared_ptr<tavix::apl::Document> document = tavix::apl::Document::New();
  tavix::apl::TaskInfo info;
  info.m_ttype = type;
  info.m_sstate = tavix::apl::TaskInfo::SU_STOP;
  info.m_estate = tavix::apl::TaskInfo::EY_STOP;
  document->SetTaskInfo(info);
  return document->SaveAs(path);
}

}  // namespace test
}  // namespace tavix

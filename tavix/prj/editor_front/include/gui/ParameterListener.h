#pragma once

// The listener of the four parameter forms: it chooses the editor of the active target and the form that
// shows it at every refresh, forwards the forms' events to the editor and turns OK and Apply into one
// undoable change; and the double click that opens the form of a part.

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "hst/EventArgs.h"
#include "tavix/apl/WinView.h"

namespace hst {
class Component;
class MainForm;
class ToolForm;
}  // namespace hst

namespace gui {

namespace pld {
class ParamBase;
}

class ParameterListener {
 public:
  ParameterListener() = default;
  ~ParameterListener();
  ParameterListener(const ParameterListener&) = delete;
  ParameterListener& operator=(const ParameterListener&) = delete;

  // Subscribes to the buttons, closings and selection changes of the main form's parameter forms.
  void Initialize(const boost::shared_ptr<hst::MainForm>& main_form);
  // Chooses the editor and the form for the active target; an equal editor is kept with its input.
  void Update();
  // Disposes the active target's editor.
  void ResetActiveTarget();
  // Removes the subscriptions and the editor.
  void Dispose();

  // The current editor; null when none.
  boost::shared_ptr<pld::ParamBase> GetActiveTarget() const { return m_base; }

 private:
  enum class FormKind { Standard, CalcExp, List, Axis };

  void UpdateImpl();
  // OK (close) or Apply of one form.
  void Apply(FormKind kind, bool ok);
  void OnCheckChanged(hst::Component& sender, hst::EventArgs& e);
  void OnSelectionChanged(hst::Component& sender, hst::EventArgs& e);
  void OnComboSelectionChanged(hst::Component& sender, hst::EventArgs& e);
  // The two relabelling rules of the part detail grid after a combo choice.
  void Relabel(hst::Component& sender);
  // The axis form's unit from the second cell of its grid's ninth row, when there is one.
  void SetAxisUnit();
  hst::ToolForm* Form(FormKind kind) const;

  boost::shared_ptr<hst::MainForm> m_main_form;
  boost::shared_ptr<pld::ParamBase> m_base;
  std::vector<boost::function<void()> > m_unsubscribers;
};

// Opens the parameter form of the part under the pointer (a double click of the selection mode); false
// when there is no part there or the pointer is on its breakpoint mark.
bool ShowPartParam(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);

}  // namespace gui

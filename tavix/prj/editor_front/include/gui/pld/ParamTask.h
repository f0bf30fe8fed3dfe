#pragma once

// The editor of the program itself: its name, start-up state and emergency behaviour in the task panel
// of the standard parameter form, for the task view that was active when the editor was made.

#include <string>

#include <boost/shared_ptr.hpp>

#include "gui/pld/ParamBase.h"

namespace tavix {
namespace apl {
class Document;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {
namespace pld {

class ParamTask : public ParamBase {
 public:
  static boost::shared_ptr<ParamTask> New(const boost::shared_ptr<hst::ParameterForm>& form);

  // Shows the task panel filled from the view's program; only the hidden panel without a program.
  void UpdateControl() override;
  // Executes the task-information command when the start-up or emergency choice changed, and the
  // task-name command when the name did; true when either ran. False without the view's program.
  bool UpdateValue() override;
  // The same view, whose program the panel still shows as it is.
  bool IsEqual(const ParamBase* other) const override;

  // Whether the typed name (host text) may be applied as the program's name.
  bool IsValid(const std::string& name) const;
  // OK and Apply are enabled for a valid name outside debugging.
  void CheckValidity();

  tavix::apl::WinView* GetView() const { return m_win_view; }

 protected:
  explicit ParamTask(const boost::shared_ptr<hst::ParameterForm>& form);
  void DisposeCore() override;

 private:
  // The view's program; null once the view or its program is gone.
  tavix::apl::Document* GetDocument() const;
  // The program's name (host text): its design file's name up to the first ".".
  static std::string ProgramName(const tavix::apl::Document& document);
  void Attach();
  void Detach();

  tavix::apl::WinView* m_win_view;
  int m_text_changed = 0;
  int m_key_press = 0;
};

}  // namespace pld
}  // namespace gui

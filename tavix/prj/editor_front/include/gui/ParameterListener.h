#pragma once

// The listener of the four parameter forms: it chooses the editor of the active target, and applies
// the forms' OK and Apply.

#include <boost/shared_ptr.hpp>

namespace hst {
class MainForm;
}

namespace gui {

class ParameterListener {
 public:
  ParameterListener() = default;
  ParameterListener(const ParameterListener&) = delete;
  ParameterListener& operator=(const ParameterListener&) = delete;

  // Subscribes to the buttons, closings and selection changes of the main form's parameter forms.
  void Initialize(const boost::shared_ptr<hst::MainForm>& main_form);
  // Chooses the editor and the form for the active target.
  void Update();
  // Forgets the active target's editor.
  void ResetActiveTarget();
  // Removes the subscriptions and the editor.
  void Dispose();
};

}  // namespace gui

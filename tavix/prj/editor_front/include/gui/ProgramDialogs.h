#pragma once

// The logic behind the open, save, rename and new-program forms: each listener subscribes to its
// form's controls while it lives.

#include <boost/shared_ptr.hpp>

namespace hst {
class OpenTaskForm;
class RenameTaskForm;
class SaveTaskForm;
class TaskConfigForm;
}  // namespace hst

namespace gui {

class OpenTaskFormListener {
 public:
  explicit OpenTaskFormListener(const boost::shared_ptr<hst::OpenTaskForm>& form);
  OpenTaskFormListener(const OpenTaskFormListener&) = delete;
  OpenTaskFormListener& operator=(const OpenTaskFormListener&) = delete;
};

class SaveTaskFormListener {
 public:
  explicit SaveTaskFormListener(const boost::shared_ptr<hst::SaveTaskForm>& form);
  SaveTaskFormListener(const SaveTaskFormListener&) = delete;
  SaveTaskFormListener& operator=(const SaveTaskFormListener&) = delete;
};

class RenameTaskFormListener {
 public:
  explicit RenameTaskFormListener(const boost::shared_ptr<hst::RenameTaskForm>& form);
  RenameTaskFormListener(const RenameTaskFormListener&) = delete;
  RenameTaskFormListener& operator=(const RenameTaskFormListener&) = delete;
};

class TaskConfigFormListener {
 public:
  explicit TaskConfigFormListener(const boost::shared_ptr<hst::TaskConfigForm>& form);
  TaskConfigFormListener(const TaskConfigFormListener&) = delete;
  TaskConfigFormListener& operator=(const TaskConfigFormListener&) = delete;
};

}  // namespace gui

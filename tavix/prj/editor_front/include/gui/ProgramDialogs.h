#pragma once

// The logic behind the open, save, rename and new-program forms: each listener subscribes to its
// form's controls while it lives. Names on the forms are host texts.

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace hst {
class Form;
class ListBox;
class OpenTaskForm;
class RenameTaskForm;
class SaveTaskForm;
class TaskConfigForm;
}  // namespace hst

namespace gui {

// Removes the subscriptions it holds when it ends.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions();

  template <class Event, class Handler>
  void Add(Event& event, const Handler& handler) {
    const int token = event.Add(handler);
    m_removers.push_back([&event, token] { event.Remove(token); });
  }

 private:
  std::vector<boost::function<void()> > m_removers;
};

// Fills the three lists (normal, subroutine, emergency stop) with the programs of the directory that
// are not held open and whose task information can be read.
void UpdateListBox(const std::string& directory, hst::ListBox& normal, hst::ListBox& subroutine,
                   hst::ListBox& emergency);

class OpenTaskFormListener {
 public:
  static const char* const DeleteConfirm;
  static const char* const Confirm;
  // The suffix of copied programs.
  static const char* const _Copy;

  explicit OpenTaskFormListener(const boost::shared_ptr<hst::OpenTaskForm>& form);
  OpenTaskFormListener(const OpenTaskFormListener&) = delete;
  OpenTaskFormListener& operator=(const OpenTaskFormListener&) = delete;

  // The name of a pasted copy of the program text: its base name (the text without a trailing suffix
  // and number) with the suffix, and the smallest number from 2 that makes it free, when that is
  // taken. A name is taken when it is one of names or its design file exists. Empty when text is empty
  // or none of names.
  static std::string CopyName(const std::string& text, const std::vector<std::string>& names);

 private:
  // The list of the index: 0 normal, 1 subroutine, 2 emergency stop.
  hst::ListBox& List(int index) const;
  void UpdateLists();
  void OnProgramSelectChanged(int index);
  void OnDelete(int index);
  void RemoveSelected();
  void OnRename(int index);
  void OnCopy(int index);
  void OnPaste(int index);
  void OnImport();
  void CopyTask(const std::string& source_folder, const std::string& name);

  boost::shared_ptr<hst::OpenTaskForm> m_open;
  Subscriptions m_subscriptions;
};

class SaveTaskFormListener {
 public:
  explicit SaveTaskFormListener(const boost::shared_ptr<hst::SaveTaskForm>& form);
  SaveTaskFormListener(const SaveTaskFormListener&) = delete;
  SaveTaskFormListener& operator=(const SaveTaskFormListener&) = delete;

  // The name can be saved to: not empty, shorter than 248 characters, a design path shorter than 260; a
  // new file a valid file name, an existing one writable or the program's own.
  static bool IsValid(const std::string& name, const std::string& current_pathname);

 private:
  void OnSelectChanged();
  void OnDoubleClick();
  void OnOk();
  void OnDelete();
  void OnRename();
  // False when an existing file is not to be overwritten.
  bool ConfirmOverwrite();

  boost::shared_ptr<hst::SaveTaskForm> m_save;
  Subscriptions m_subscriptions;
};

class RenameTaskFormListener {
 public:
  explicit RenameTaskFormListener(const boost::shared_ptr<hst::RenameTaskForm>& form);
  RenameTaskFormListener(const RenameTaskFormListener&) = delete;
  RenameTaskFormListener& operator=(const RenameTaskFormListener&) = delete;

 private:
  void Check();

  boost::shared_ptr<hst::RenameTaskForm> m_form;
  Subscriptions m_subscriptions;
};

class TaskConfigFormListener {
 public:
  explicit TaskConfigFormListener(const boost::shared_ptr<hst::TaskConfigForm>& form);
  TaskConfigFormListener(const TaskConfigFormListener&) = delete;
  TaskConfigFormListener& operator=(const TaskConfigFormListener&) = delete;

 private:
  void Check();

  boost::shared_ptr<hst::TaskConfigForm> m_taskconfig;
  Subscriptions m_subscriptions;
};

// Shows the rename form for the old name (host text) on the owner; the new name when it was answered OK,
// else empty.
std::string AskNewName(const std::string& old_name, const boost::shared_ptr<hst::Form>& owner);

}  // namespace gui

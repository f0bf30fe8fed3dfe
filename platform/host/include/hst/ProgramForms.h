#pragma once

#include <set>
#include <string>
#include <vector>

#include "hst/Button.h"
#include "hst/ComboBox.h"
#include "hst/Form.h"
#include "hst/TextBox.h"
#include "hst/ToolStrip.h"

namespace hst {

// The save-as form: the name box, the list of the project's programs with its context menu and OK.
class SaveTaskForm : public Form {
 public:
  static boost::shared_ptr<SaveTaskForm> New(const std::string& current_pathname);
  // The design path of the program being saved.
  std::string current_pathname;
  boost::shared_ptr<TextBox> textBox1;
  boost::shared_ptr<ListBox> listBox1;
  boost::shared_ptr<Button> button1;

 protected:
  explicit SaveTaskForm(const std::string& path) : current_pathname(path) {}
  void Initialize() override;
};

// The open form: normal programs (listBox1), subroutines (listBox2) and emergency-stop programs
// (listBox3), each multi-select with its own context menu; OK (button1) and the import (button3).
class OpenTaskForm : public Form {
 public:
  static boost::shared_ptr<OpenTaskForm> New(bool debugging);
  bool Debugging() const { return m_debugging; }
  boost::shared_ptr<ListBox> listBox1;
  boost::shared_ptr<ListBox> listBox2;
  boost::shared_ptr<ListBox> listBox3;
  boost::shared_ptr<Button> button1;
  boost::shared_ptr<Button> button3;
  // Set while the host changes the selection itself.
  bool ProgramSelectChangeF = false;
  // The names of the three lists, in list order.
  std::vector<std::string> GetProgramNames() const;

  // Imports a project (a directory holding the program folder "FlowChart"): its program folder's regular
  // files are copied into a new private directory, whose path is returned (empty on failure, nothing
  // left behind). Symbolic links and other entries are not followed or copied; at most s_max_files
  // files of at most s_max_file_size bytes each (s_max_total_size in all) are taken, and a project beyond
  // that is refused.
  static std::string OpenProject(const std::string& file);
  // Removes a directory that OpenProject made, with what it holds; any other directory is refused
  // (false, nothing removed).
  static bool DeleteProject(const std::string& directory);
  static constexpr std::size_t s_max_files = 4096;
  static constexpr long long s_max_file_size = 64LL * 1024 * 1024;
  static constexpr long long s_max_total_size = 512LL * 1024 * 1024;

 protected:
  explicit OpenTaskForm(bool debugging) : m_debugging(debugging) {}
  void Initialize() override;

 private:
  bool m_debugging;
};

// The rename form: the old name (read only), the new name and OK.
class RenameTaskForm : public Form {
 public:
  static boost::shared_ptr<RenameTaskForm> New(const std::string& old_name);
  boost::shared_ptr<TextBox> textBox_old_name;
  boost::shared_ptr<TextBox> textBox_new_name;
  boost::shared_ptr<Button> button1;

 protected:
  RenameTaskForm() = default;
  void Initialize() override;
};

// The new-program form: a proposed name (the text of "IDS_NEW_TASK_NAME"), the task type, the startup
// and the emergency behaviour (host texts), OK.
class TaskConfigForm : public Form {
 public:
  static boost::shared_ptr<TaskConfigForm> New(const std::string& project_directory);
  static constexpr int COMBOTT_NORMAL = 0;
  static constexpr int COMBOTT_EMARGENCY_STOP = 1;
  static constexpr int COMBOTT_SUBROUTINE = 2;
  static constexpr int COMBOSU_STOP = 0;
  static constexpr int COMBOSU_START = 1;
  static constexpr int COMBOEY_STOP = 0;
  static constexpr int COMBOEY_CONTINUE = 1;
  const std::string& ProjectDirectory() const { return m_project_directory; }
  boost::shared_ptr<TextBox> textBox1;
  boost::shared_ptr<ComboBox> comboBoxTaskType;
  boost::shared_ptr<ComboBox> comboBoxStartup;
  boost::shared_ptr<ComboBox> comboBoxEmergency;
  boost::shared_ptr<Button> button1;

 protected:
  explicit TaskConfigForm(const std::string& dir) : m_project_directory(dir) {}
  void Initialize() override;

 private:
  std::string m_project_directory;
};

// The list form of an import: the programs of the other project by task type, those the current
// project has already (ExistTaskName), OK.
class FormTaskList : public Form {
 public:
  static boost::shared_ptr<FormTaskList> New();
  boost::shared_ptr<ListBox> listBox1;
  boost::shared_ptr<ListBox> listBox2;
  boost::shared_ptr<ListBox> listBox3;
  boost::shared_ptr<Button> button1;
  std::vector<std::string> ExistTaskName;
  // The selected names of the three lists, in list order.
  std::vector<std::string> GetSelectedStrings() const;

 protected:
  FormTaskList() = default;
  void Initialize() override;
};

}  // namespace hst

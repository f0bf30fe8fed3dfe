#pragma once

#include <string>

#include "hst/Button.h"
#include "hst/ComboBox.h"
#include "hst/DataGridView.h"
#include "hst/Form.h"
#include "hst/TextBox.h"

namespace hst {

// A non-modal tool form with an OK button (button1) and an Apply button (button3). A user's closing
// raises FormClosing and then hides the form, which stays usable; other closings dispose it.
class ToolForm : public Form {
 public:
  boost::shared_ptr<Button> button1;
  boost::shared_ptr<Button> button3;

 protected:
  ToolForm() = default;
  void Initialize() override;
  void OnFormClosing(FormClosingEventArgs& e) override;
};

// The task settings shown in the parameter form.
class ParameterTaskControl : public Control {
 public:
  static boost::shared_ptr<ParameterTaskControl> New();
  boost::shared_ptr<Label> label_TaskType;
  boost::shared_ptr<ComboBox> comboBoxStartup;
  boost::shared_ptr<ComboBox> comboBoxEmergency;
  boost::shared_ptr<TextBox> textBox_task_name;

 protected:
  ParameterTaskControl() = default;
  void Initialize() override;
};

// The grid of a part's parameters (name, value, edit flag) and the axis name and unit lists. A choice in
// a combo cell raises ComboSelectionChanged with the grid's editing combo as sender.
class ParameterPartDetailControl : public Control {
 public:
  static boost::shared_ptr<ParameterPartDetailControl> New();
  boost::shared_ptr<DataGridView> dataGridView1;
  boost::shared_ptr<ComboBox> comboBox1;
  boost::shared_ptr<ComboBox> comboBox2;
  Event<EventArgs> ComboSelectionChanged;

 protected:
  ParameterPartDetailControl() = default;
  void Initialize() override;
};

class ParameterPartControl : public Control {
 public:
  static boost::shared_ptr<ParameterPartControl> New();
  boost::shared_ptr<Panel> panel_detail;
  // The detail control inside panel_detail.
  boost::shared_ptr<ParameterPartDetailControl> detail_control;
  boost::shared_ptr<TextBox> textBox_comment;

 protected:
  ParameterPartControl() = default;
  void Initialize() override;
};

// The standard parameter form: panel1 holds the task control and the part control.
class ParameterForm : public ToolForm {
 public:
  static boost::shared_ptr<ParameterForm> New();
  boost::shared_ptr<Panel> panel1;
  boost::shared_ptr<ParameterTaskControl> task_control;
  boost::shared_ptr<ParameterPartControl> part_control;

 protected:
  ParameterForm() = default;
  void Initialize() override;
};

// The axis-drive parameter form: the parameter grid, the grid of axes and the unit shown in a label. A
// toggle of a check cell in either grid raises CheckBoxCheckChanged (sender: the grid), a combo choice
// ComboSelectionChanged (sender: the grid's editing combo).
class ParameterForm_Axis : public ToolForm {
 public:
  static boost::shared_ptr<ParameterForm_Axis> New();
  boost::shared_ptr<DataGridView> dataGridView1;
  boost::shared_ptr<DataGridView> dataGridView2;
  boost::shared_ptr<ComboBox> comboBox2;
  boost::shared_ptr<TextBox> textBox_comment;
  boost::shared_ptr<Label> label_unit;
  void SetParamUnit(const std::string& text);
  Event<EventArgs> CheckBoxCheckChanged;
  Event<EventArgs> ComboSelectionChanged;

 protected:
  ParameterForm_Axis() = default;
  void Initialize() override;
};

// The calculation-expression form: the result memory (comboBox1), the selector (comboBox2), the
// expression (textBox1), the comment and a list of user memories.
class ParameterForm_CalcExp : public ToolForm {
 public:
  static boost::shared_ptr<ParameterForm_CalcExp> New();
  boost::shared_ptr<ListBox> listBox1;
  boost::shared_ptr<ComboBox> comboBox1;
  boost::shared_ptr<ComboBox> comboBox2;
  boost::shared_ptr<TextBox> textBox1;
  boost::shared_ptr<TextBox> textBox_comment;
  // Adds the user memory to the list and the result combo (once each) and chooses it as the result.
  void AddUm_CalcExp(const std::string& text);
  // Hides the form.
  void FormHide() { Hide(); }

 protected:
  ParameterForm_CalcExp() = default;
  void Initialize() override;
};

class ParameterForm_List : public ToolForm {
 public:
  static boost::shared_ptr<ParameterForm_List> New();

 protected:
  ParameterForm_List() = default;
};

}  // namespace hst

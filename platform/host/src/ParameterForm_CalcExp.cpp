#include "hst/ParameterForms.h"

#include <algorithm>

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterForm_CalcExp> ParameterForm_CalcExp::New() {
  return Make(new ParameterForm_CalcExp());
}

void ParameterForm_CalcExp::Initialize() {
  ToolForm::Initialize();
  SetName("parameter_form_calcexp");
  listBox1 = detail::AddChild<ListBox>(*this, "listBox1");
  comboBox1 = detail::AddChild<ComboBox>(*this, "comboBox1");
  comboBox2 = detail::AddChild<ComboBox>(*this, "comboBox2");
  comboBox2->SetDropDownStyle(ComboBoxStyle::DropDownList);
  textBox1 = detail::AddChild<TextBox>(*this, "textBox1");
  textBox_comment = detail::AddChild<TextBox>(*this, "textBox_comment");
  textBox_comment->SetMultiline(true);
}

void ParameterForm_CalcExp::AddUm_CalcExp(const std::string& text) {
  const std::vector<std::string>& listed = listBox1->Items();
  if (std::find(listed.begin(), listed.end(), text) == listed.end())
    listBox1->AddItem(text);
  const std::vector<std::string>& items = comboBox1->Items();
  auto at = std::find(items.begin(), items.end(), text);
  if (at == items.end()) {
    comboBox1->AddItem(text);
    at = comboBox1->Items().end() - 1;
  }
  comboBox1->SetSelectedIndex(static_cast<int>(at - comboBox1->Items().begin()));
}

}  // namespace hst

#pragma once

// The generic editor of a part-information class T: the rows of its grid components over a copy of the
// part's record, written back into the copy and applied as one parameter command when something changed.

#include <type_traits>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "gui/FrontEndHelpers.h"
#include "gui/pld/GridComponents.h"
#include "gui/pld/ParamPart.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace pld {

template <class T>
class ParamRows : public ParamPart {
 public:
  typedef std::vector<boost::shared_ptr<GridComponent> > Components;

  // An editor of the part, whose record must be a T, on the standard or the calculation form.
  template <class Form>
  static boost::shared_ptr<ParamRows> New(const boost::shared_ptr<Form>& form, tavix::apl::Part* part) {
    return boost::shared_ptr<ParamRows>(new ParamRows(form, part));
  }

  // The edited copy; the components refer to its fields.
  T& GetClone() const { return *m_clone; }

  void SetGrid(const Components& components) { m_grid_components = components; }

  void UpdateControl() override {
    if (IsDisposed() || !m_parameter_form)
      return;
    ParamPart::UpdateControl();
    if (m_grid_components.empty()) {
      m_parameter_form->part_control->panel_detail->Hide();
      return;
    }
    for (const boost::shared_ptr<GridComponent>& component : m_grid_components)
      component->AddRows(*this);
  }

  // A choice in a grid combo (the sender is the grid's editing combo): the component of the row adapts
  // its other rows; the fields stay as they are.
  void OnComboSelectionChanged(hst::Component& sender, hst::EventArgs&) override {
    hst::DataGridView* grid = GetGrid();
    if (!grid || &sender != grid->EditingComboBox().get())
      return;
    const int row = grid->CurrentRowIndex();
    if (row < 0)
      return;
    for (const boost::shared_ptr<GridComponent>& component : m_grid_components)
      component->OnComboSelectionChanged(*this, row);
  }

  // Reads the comment and every component into the copy; when anything changed, executes the parameter
  // command with a copy of it. Nothing of the editor is used after the command, which may dispose it.
  bool UpdateValue() override {
    if (IsDisposed() || !m_parameter_form)
      return false;
    bool changed = UpdateValueFromCommentText(*m_clone);
    for (const boost::shared_ptr<GridComponent>& component : m_grid_components)
      changed = component->UpdateValue(*this) || changed;
    if (changed)
      ExecuteModifyParameter(m_clone->Clone());
    return changed;
  }

  // Adds the result memory to the calculation form and shows the record's selector, expression and
  // comment there.
  void UpdateControl_CalcExp(const tavix::apl::IniValue& um) override {
    if (IsDisposed() || !m_parameter_form_calcexp)
      return;
    hst::ParameterForm_CalcExp& form = *m_parameter_form_calcexp;
    if (!um.GetValue().empty())
      form.AddUm_CalcExp(ShownText(um.GetValue()));
    if constexpr (std::is_base_of<tavix::apl::operation::CalcExpInfo, T>::value) {
      form.comboBox2->SetItems({s_um, s_um_indirect});
      const int selector = m_clone->m_sel - 1;
      form.comboBox2->SetSelectedIndex(selector >= 0 && selector < 2 ? selector : -1);
      form.textBox1->SetText(ShownText(m_clone->m_numFormula));
      form.textBox_comment->SetText(ShownText(m_clone->m_comment));
    }
  }

  // The calculation form into the copy: comment, result memory, selector and expression; the command as in
  // UpdateValue. A selector or memory left unchosen keeps the field.
  bool UpdateValue_CalcExp() override {
    if constexpr (std::is_base_of<tavix::apl::operation::CalcExpInfo, T>::value) {
      if (IsDisposed() || !m_parameter_form_calcexp)
        return false;
      hst::ParameterForm_CalcExp& form = *m_parameter_form_calcexp;
      T read = *m_clone;
      read.m_comment = TextFromForm(form.textBox_comment->Text(), m_clone->m_comment);
      const std::string memory = form.comboBox1->Text();
      if (!memory.empty() && memory != ShownText(read.m_um.GetValue()))
        read.m_um = tavix::apl::GetInputString(tavix::apl::InputType::USER_MEMORY, ConvertString(memory));
      if (form.comboBox2->SelectedIndex() >= 0)
        read.m_sel = form.comboBox2->SelectedIndex() + 1;
      read.m_numFormula = TextFromForm(form.textBox1->Text(), m_clone->m_numFormula);
      const bool changed = read.m_comment != m_clone->m_comment || read.m_um != m_clone->m_um ||
                           read.m_sel != m_clone->m_sel || read.m_numFormula != m_clone->m_numFormula;
      if (!changed)
        return false;
      *m_clone = read;
      ExecuteModifyParameter(m_clone->Clone());
      return true;
    } else {
      return ParamPart::UpdateValue_CalcExp();
    }
  }

 protected:
  template <class Form>
  ParamRows(const boost::shared_ptr<Form>& form, tavix::apl::Part* part)
      : ParamPart(form, part), m_original(boost::dynamic_pointer_cast<T>(part->GetPartInfo())) {
    TAVIX_PRE_CONDITION(m_original);
    m_clone = boost::static_pointer_cast<T>(m_original->Clone());
  }

  boost::shared_ptr<T> m_original;
  boost::shared_ptr<T> m_clone;
  Components m_grid_components;
};

}  // namespace pld
}  // namespace gui

#pragma once

// The editors of the parts that drive or stop several axes, on the axis form: the axis list on the left
// (one row per axis name, coloured by whether the axis takes part), the rows of the chosen axis on the
// right. Edits of every axis are kept in a copy of the record and applied as one parameter command.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/FrontEndHelpers.h"
#include "gui/pld/ParamPart.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/axis/ABSDriveInfo.h"
#include "tavix/apl/axis/AbortInfo.h"
#include "tavix/apl/axis/InchDriveInfo.h"
#include "tavix/apl/axis/JogDriveInfo.h"
#include "tavix/apl/axis/ORGDriveInfo.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace pld {
namespace axis {

// The texts of the axis editors' combos, loaded from the host once.
struct AxisTexts {
  std::string line, stime, time, rate, down_stop, fast_stop;
  static const AxisTexts& Get();
};

// The part of the axis-drive editors that does not depend on the record class.
class ParamAxisForm : public ParamPart {
 public:
  void UpdateControl_Axis() override;
  void OnSelectionChanged(hst::Component& sender, hst::EventArgs& e) override;
  void OnComboSelectionChanged(hst::Component& sender, hst::EventArgs& e) override;
  void UpdateAxisList_EnableState() override;
  bool UpdateValue() override;

  int GetActiveIndex() const { return m_active_index; }
  bool IsEdited() const { return m_editFlag; }

 protected:
  ParamAxisForm(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                const std::vector<std::string>& names);

  // The names listed on the left (in the form's own list) and their units (empty when none).
  virtual std::vector<std::string> ListNames() const = 0;
  virtual std::vector<std::string> ListUnits() const = 0;
  // Drops or adds elements so that every listed name has one; first is the refill of the whole form.
  // True when the elements changed.
  virtual bool EnsureElements(bool first) = 0;
  // Whether the element of the name takes part; false without one.
  virtual bool IsValidElement(const std::string& name) const = 0;
  // Appends the rows of the element of the name.
  virtual void AddElementRows(const std::string& name) = 0;
  // Reads the rows into the element of the name; true when it changed.
  virtual bool ReadElementRows(const std::string& name) = 0;
  // Rebuilds the value row below a kind row that the user changed.
  virtual void OnKindChosen(int row) = 0;
  virtual void SetActiveSingleIndex(int index) = 0;
  virtual tavix::apl::PartInfo& Clone() = 0;
  // The colours of a listed name that takes part or not.
  virtual void Colour(int row, bool valid);

  // The name at the row of the list; empty when none.
  std::string ListName(int row) const;
  // Stores the shown rows, then shows the row's element.
  void ShowRow(int row);
  void StoreShown();

  std::vector<std::string> m_param_names;
  int m_active_index;
  bool m_editFlag;
};

// The editor of the record class T, whose elements are found by axis name.
template <class T>
class ParamMultiAxis : public ParamAxisForm {
 public:
  typedef typename T::Single Single;

  T& GetClone() const { return *m_clone; }

 protected:
  ParamMultiAxis(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                 const std::vector<std::string>& names)
      : ParamAxisForm(form, part, names), m_original(boost::dynamic_pointer_cast<T>(part->GetPartInfo())) {
    TAVIX_PRE_CONDITION(m_original);
    m_clone = boost::static_pointer_cast<T>(m_original->Clone());
  }

  // The rows of an element and their reading back.
  virtual void UpdateControlImpl(const Single& single) = 0;
  virtual void UpdateCloneValue(Single& single) = 0;

  std::vector<std::string> ListNames() const override { return NameList(tavix::apl::InputType::AXIS_NAME); }
  std::vector<std::string> ListUnits() const override { return NameList(tavix::apl::InputType::AXIS_UNIT); }
  bool EnsureElements(bool) override {
    std::vector<tavix::apl::IniValue> axes;
    if (!tavix::apl::GetInputString(tavix::apl::InputType::AXIS_NAME, axes))
      return false;
    bool added = false;
    for (const tavix::apl::IniValue& axis : axes)
      if (!tavix::apl::axis::MultiAxisInfo::Find(axis.GetValue(), m_clone->m_singles)) {
        Single single;
        single.m_axis = axis;
        m_clone->m_singles.push_back(single);
        added = true;
      }
    return added;
  }
  bool IsValidElement(const std::string& name) const override {
    const Single* single = Find(name);
    return single && single->m_is_valid;
  }
  void AddElementRows(const std::string& name) override {
    if (const Single* single = Find(name))
      UpdateControlImpl(*single);
  }
  bool ReadElementRows(const std::string& name) override {
    Single* single = Find(name);
    if (!single)
      return false;
    const Single before = *single;
    UpdateCloneValue(*single);
    return *single != before;
  }
  void SetActiveSingleIndex(int index) override { m_clone->m_active_single_index = index; }
  tavix::apl::PartInfo& Clone() override { return *m_clone; }

  Single* Find(const std::string& name) const {
    return tavix::apl::axis::MultiAxisInfo::Find(ConvertString(name), m_clone->m_singles);
  }
  static std::vector<std::string> NameList(tavix::apl::InputType::Value type) {
    return GetNameList(type, std::string());
  }

  // Row 0: the check box of m_is_valid (no edit flag).
  void AddValidRow(const Single& single) {
    const int row = AddCheckRow(m_param_names[0], single.m_is_valid);
    GetGrid()->Cell(row, 2)->SetValue(boost::any());
  }
  void ReadValidRow(Single& single) {
    const hst::DataGridViewCell* cell = GetValueCell(0);
    if (cell && !cell->Value().empty())
      if (const bool* checked = boost::any_cast<bool>(&cell->Value()))
        single.m_is_valid = *checked;
  }

  boost::shared_ptr<T> m_original;
  boost::shared_ptr<T> m_clone;
};

// The drives with a direction, travel or position, start speed, speed and acceleration rows.
template <class T>
class ParamAccelDrive : public ParamMultiAxis<T> {
 protected:
  typedef ParamMultiAxis<T> Base;
  typedef typename T::Single Single;
  ParamAccelDrive(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                  const std::vector<std::string>& names, bool direction)
      : Base(form, part, names), m_direction(direction) {}

  // The value shown in row 2.
  virtual tavix::apl::IUMValue& GetValue(Single& single) const = 0;
  const tavix::apl::IUMValue& GetValue(const Single& single) const {
    return GetValue(const_cast<Single&>(single));
  }
  virtual int& GetValueKind(Single& single) const = 0;

  void UpdateControlImpl(const Single& s) override {
    const AxisTexts& texts = AxisTexts::Get();
    this->AddValidRow(s);
    const int kind = GetValueKind(const_cast<Single&>(s));
    AddPair(1, kind, GetValue(s));
    AddPair(3, s.m_initSpeedSel, s.m_initSpeed);
    AddPair(5, s.m_speedSel, s.m_speed);
    this->AddComboRow(this->m_param_names[7], {texts.line, texts.stime}, s.m_accel_mode ? 1 : 0);
    this->AddComboRow(this->m_param_names[8], {texts.time, texts.rate}, s.m_accel_set_mode ? 1 : 0);
    AddPair(9, s.m_accel_rateSel, s.m_accel_rate);
  }

  void UpdateCloneValue(Single& s) override {
    const AxisTexts& texts = AxisTexts::Get();
    this->ReadValidRow(s);
    ReadPair(1, GetValue(s), GetValueKind(s));
    ReadPair(3, s.m_initSpeed, s.m_initSpeedSel);
    ReadPair(5, s.m_speed, s.m_speedSel);
    std::string text;
    if (this->GetCellText(7, text))
      s.m_accel_mode = text == texts.stime;
    if (this->GetCellText(8, text))
      s.m_accel_set_mode = text == texts.rate;
    ReadPair(9, s.m_accel_rate, s.m_accel_rateSel);
  }

  void OnKindChosen(int row) override {
    if (row != 1 && row != 3 && row != 5 && row != 9)
      return;
    std::string text;
    if (!this->GetCellText(row, text))
      return;
    const int kind = this->IndexOf(Kinds(row), text);
    if (kind >= 0)
      SetupValue(row + 1, kind, nullptr);
  }

 private:
  bool IsDirection(int kind_row) const { return m_direction && kind_row == 1; }
  std::vector<std::string> Kinds(int kind_row) const {
    return {IsDirection(kind_row) ? ParamPart::s_selection : ParamPart::s_numerical_value, ParamPart::s_um,
            ParamPart::s_um_indirect};
  }

  void AddPair(int kind_row, int kind, const tavix::apl::IUMValue& value) {
    this->AddComboRow(this->m_param_names[kind_row], Kinds(kind_row), kind);
    const int value_row = this->AddRow(this->m_param_names[kind_row + 1]);
    this->GetGrid()->Cell(value_row, 2)->SetValue(std::string("1"));
    SetupValue(value_row, kind, &value);
  }

  // The value cell for the kind; without a value (a new kind) nothing is chosen and a number is zero.
  void SetupValue(int row, int kind, const tavix::apl::IUMValue* value) {
    const bool um = kind == 1 || kind == 2 || (kind != 0 && value && value->m_is_um);
    if (um) {
      this->SetupInputComboCell(row, tavix::apl::InputType::USER_MEMORY, value ? &value->m_um : nullptr);
    } else if (IsDirection(row - 1)) {
      const bool plus = !value || value->m_input.empty() || ShownText(value->m_input) == ParamPart::s_one;
      this->SetupComboCell(row, {ParamPart::s_plus, ParamPart::s_minus}, plus ? 0 : 1);
    } else {
      this->SetupNumericCell(
          row, value && !value->m_input.empty() ? ShownText(value->m_input) : ParamPart::s_zero);
    }
  }

  // An empty value cell leaves both fields; a kind cell without a value (a stored kind outside the
  // list) keeps the kind. A value cell that still shows the stored value keeps it as it is.
  void ReadPair(int kind_row, tavix::apl::IUMValue& value, int& kind) {
    const int value_row = kind_row + 1;
    std::string text;
    if (!this->GetCellText(value_row, text))
      return;
    std::string kind_text;
    const int chosen =
        this->GetCellText(kind_row, kind_text) ? this->IndexOf(Kinds(kind_row), kind_text) : -1;
    if (this->IsMemoryCell(value_row, tavix::apl::InputType::USER_MEMORY)) {
      tavix::apl::IniValue um = value.m_is_um ? value.m_um : tavix::apl::IniValue();
      this->UpdateValueFromInputCombo(value_row, tavix::apl::InputType::USER_MEMORY, um);
      if (!value.m_is_um || um != value.m_um)
        value = tavix::apl::IUMValue(um);
    } else if (IsDirection(kind_row)) {
      const bool shows_plus =
          !value.m_is_um && (value.m_input.empty() || ShownText(value.m_input) == ParamPart::s_one);
      const bool plus = text != ParamPart::s_minus;
      if (value.m_is_um || plus != shows_plus)
        value = tavix::apl::IUMValue(ConvertString(plus ? ParamPart::s_one : ParamPart::s_minus_one));
    } else {
      const bool same = !value.m_is_um && (ShownText(value.m_input) == text ||
                                           (value.m_input.empty() && text == ParamPart::s_zero));
      if (!same)
        value = tavix::apl::IUMValue(ConvertString(text));
    }
    if (chosen >= 0)
      kind = chosen;
  }

  bool m_direction;
};

class ParamJogDrive : public ParamAccelDrive<tavix::apl::axis::JogDriveInfo> {
 public:
  static boost::shared_ptr<ParamJogDrive> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                              tavix::apl::Part* part, const std::vector<std::string>& names) {
    return boost::shared_ptr<ParamJogDrive>(new ParamJogDrive(form, part, names));
  }

 protected:
  ParamJogDrive(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                const std::vector<std::string>& names)
      : ParamAccelDrive(form, part, names, true) {}
  tavix::apl::IUMValue& GetValue(Single& s) const override { return s.m_dir; }
  int& GetValueKind(Single& s) const override { return s.m_dirSel; }
};

class ParamORGDrive : public ParamAccelDrive<tavix::apl::axis::ORGDriveInfo> {
 public:
  static boost::shared_ptr<ParamORGDrive> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                              tavix::apl::Part* part, const std::vector<std::string>& names) {
    return boost::shared_ptr<ParamORGDrive>(new ParamORGDrive(form, part, names));
  }

 protected:
  ParamORGDrive(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                const std::vector<std::string>& names)
      : ParamAccelDrive(form, part, names, true) {}
  tavix::apl::IUMValue& GetValue(Single& s) const override { return s.m_dir; }
  int& GetValueKind(Single& s) const override { return s.m_dirSel; }
};

class ParamInchDrive : public ParamAccelDrive<tavix::apl::axis::InchDriveInfo> {
 public:
  static boost::shared_ptr<ParamInchDrive> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                               tavix::apl::Part* part,
                                               const std::vector<std::string>& names) {
    return boost::shared_ptr<ParamInchDrive>(new ParamInchDrive(form, part, names));
  }

 protected:
  ParamInchDrive(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                 const std::vector<std::string>& names)
      : ParamAccelDrive(form, part, names, false) {}
  tavix::apl::IUMValue& GetValue(Single& s) const override { return s.m_distance; }
  int& GetValueKind(Single& s) const override { return s.m_dirSel; }
};

class ParamABSDrive : public ParamAccelDrive<tavix::apl::axis::ABSDriveInfo> {
 public:
  static boost::shared_ptr<ParamABSDrive> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                              tavix::apl::Part* part, const std::vector<std::string>& names) {
    return boost::shared_ptr<ParamABSDrive>(new ParamABSDrive(form, part, names));
  }

 protected:
  ParamABSDrive(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                const std::vector<std::string>& names)
      : ParamAccelDrive(form, part, names, false) {}
  tavix::apl::IUMValue& GetValue(Single& s) const override { return s.m_position; }
  int& GetValueKind(Single& s) const override { return s.m_dirSel; }
};

class ParamAbort : public ParamMultiAxis<tavix::apl::axis::AbortInfo> {
 public:
  static boost::shared_ptr<ParamAbort> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                           tavix::apl::Part* part, const std::vector<std::string>& names) {
    return boost::shared_ptr<ParamAbort>(new ParamAbort(form, part, names));
  }

 protected:
  ParamAbort(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
             const std::vector<std::string>& names)
      : ParamMultiAxis(form, part, names) {}
  void UpdateControlImpl(const Single& s) override {
    const AxisTexts& texts = AxisTexts::Get();
    AddValidRow(s);
    AddComboRow(m_param_names[1], {texts.down_stop, texts.fast_stop}, s.m_stop_kind ? 1 : 0);
  }
  void UpdateCloneValue(Single& s) override {
    ReadValidRow(s);
    std::string text;
    if (GetCellText(1, text))
      s.m_stop_kind = text == AxisTexts::Get().fast_stop;
  }
  void OnKindChosen(int) override {}
};

}  // namespace axis
}  // namespace pld
}  // namespace gui

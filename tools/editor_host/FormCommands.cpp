// The commands that fill the editor's forms: the view's context menu, the property form and the replace
// form, each through the form's own controls as a user fills it.
#include <algorithm>

#include "Controls.h"
#include "Host.h"
#include "hst/FormReplace.h"
#include "hst/Input.h"
#include "hst/OptionForm.h"
#include "hst/TextBox.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"

namespace editor_host {

namespace {

std::string Join(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts)
    out += (out.empty() ? "\"" : ", \"") + t + "\"";
  return out;
}

// A replace row "SECTION,KEY,NEW_KEY,NEW_VALUE": the value is the rest of the word.
bool ParseReplaceRow(const std::string& text, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos)
      return false;
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(text.substr(start));
  return std::none_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

bool Host::SelectionPoint(tavix::apl::WinView* view, const hst::TaskForm& task, hst::Point& p) {
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  if (selector && selector->GetView() == view) {
    std::vector<boost::weak_ptr<tavix::apl::SelectableEntity>> selection;
    selector->GetSelection(selection);
    for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : selection) {
      boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity.lock());
      if (part) {
        p = ToPanel(view, part->GetCenter().x, part->GetCenter().y);
        return true;
      }
    }
    if (!selection.empty())
      return false;
  }
  // Nothing selected: a spot clear of every part and connector, with a margin for the pick aperture.
  constexpr int kMargin = 8;
  std::vector<hst::Rectangle> boxes;
  view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& e) {
    if (boost::shared_ptr<tavix::apl::PlanarObject> o =
            boost::dynamic_pointer_cast<tavix::apl::PlanarObject>(e)) {
      const tavix::base::Box2<int> box = o->GetBox();
      const hst::Point a = ToPanel(view, box.lower().x, box.lower().y);
      const hst::Point b = ToPanel(view, box.upper().x, box.upper().y);
      boxes.emplace_back(std::min(a.X, b.X) - kMargin, std::min(a.Y, b.Y) - kMargin,
                         std::abs(b.X - a.X) + 2 * kMargin, std::abs(b.Y - a.Y) + 2 * kMargin);
    }
  });
  for (int y = kMargin; y < task.panel1->Height() - kMargin; y += kMargin) {
    for (int x = kMargin; x < task.panel1->Width() - kMargin; x += kMargin) {
      const bool free = std::none_of(boxes.begin(), boxes.end(), [x, y](const hst::Rectangle& r) {
        return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
      });
      if (free) {
        p = hst::Point(x, y);
        return true;
      }
    }
  }
  return false;
}

bool Host::SetGridRow(hst::DataGridView& grid, const std::string& label, const std::string& value,
                      const std::string& form, std::string& error) {
  int row = -1;
  std::vector<std::string> labels;
  for (int r = 0; r < grid.RowCount() && grid.ColumnCount() >= 2; ++r) {
    labels.push_back(grid.Cell(r, 0)->FormattedValue());
    if (row < 0 && labels.back() == label)
      row = r;
  }
  if (row < 0) {
    error = "no row \"" + label + "\" in the " + form + " (rows: " + Join(labels) + ")";
    return false;
  }
  const boost::shared_ptr<hst::DataGridViewCell> cell = grid.Cell(row, 1);
  const std::string where = "the row \"" + label + "\" of the " + form;
  bool ok = false;
  if (boost::shared_ptr<hst::DataGridViewComboBoxCell> combo =
          boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(cell)) {
    int index = 0;
    if (!Choice(value, combo->Items(), index)) {
      error = "\"" + value + "\" is no choice of " + where + " (choices: " + Join(combo->Items()) + ")";
      return false;
    }
    ok = hst::Input::ChooseCellItem(grid, row, 1, index);
  } else if (boost::shared_ptr<hst::DataGridViewCheckBoxCell> check =
                 boost::dynamic_pointer_cast<hst::DataGridViewCheckBoxCell>(cell)) {
    bool on = false;
    if (!YesNo(value, on)) {
      error = where + " takes yes|no";
      return false;
    }
    ok = check->Checked() == on || hst::Input::ToggleCell(grid, row, 1);
  } else if (boost::dynamic_pointer_cast<hst::DataGridViewImageCell>(cell)) {
    hst::Color color;
    if (!ParseColor(value, color)) {
      error = where + " takes a colour (#RRGGBB or R,G,B)";
      return false;
    }
    m_color_answers.assign(1, color);
    ok = hst::Input::ClickCell(grid, row, 1);
    if (ok && !m_color_answers.empty()) {
      m_color_answers.clear();
      error = "a click on " + where + " opened no colour dialog";
      return false;
    }
  } else {
    ok = hst::Input::EditCell(grid, row, 1, value);
  }
  if (!ok)
    error = where + " takes no input (read-only or disabled)";
  return ok;
}

Host::Result Host::CmdContext(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  hst::Point p;
  if (NeedTaskPoint(a, 0, task, p) != Result::Ok)
    return Result::Error;
  std::string error;
  return ChooseInMenu(
             a[2].text, "the right click", [&] { return PanelClick(*task, "rclick", p); }, error)
             ? Result::Ok
             : Fail(error);
}

Host::Result Host::CmdProperty(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  std::vector<std::pair<std::string, std::string>> values;
  for (const Word& w : a) {
    std::string label, value;
    if (!SplitNameValue(w.text, label, value))
      return Fail("a property is LABEL=VALUE, LABEL a row's label as the form shows it");
    values.emplace_back(label, value);
  }
  hst::Point at;
  if (!SelectionPoint(view, *task, at))
    return Fail("no spot of the view opens the property form for this selection");
  DialogAction action;
  action.form_name = "PropertyForm";
  action.act = [this, values](hst::Form& form, std::string& error) {
    hst::PropertyForm& f = dynamic_cast<hst::PropertyForm&>(form);
    for (const auto& lv : values) {
      if (!SetGridRow(*f.dataGridView1, lv.first, lv.second, "property form", error))
        return false;
    }
    return ClickOk(*f.button1, "property form", error);
  };
  return WithDialog(action, [&](std::string& error) {
    return ChooseInMenu(
        "IDS_PROPERTY", "the right click", [&] { return PanelClick(*task, "rclick", at); }, error);
  });
}

Host::Result Host::CmdReplace(const Args& a) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> programs;
  bool in = false;
  for (const Word& w : a) {
    if (!in && !w.quoted && w.text == "in") {
      in = true;
    } else if (in) {
      programs.push_back(w.text);
    } else {
      std::vector<std::string> fields;
      if (!ParseReplaceRow(w.text, fields))
        return Fail("bad row \"" + w.text + "\" (SECTION,KEY,NEW_KEY,NEW_VALUE, none empty)");
      rows.push_back(fields);
    }
  }
  if (rows.empty() || programs.empty())
    return Fail("usage: replace ROW... in PROGRAM...");
  std::string error;
  if (!ClickCommand("replace", true, error))
    return Fail(error);
  boost::shared_ptr<hst::FormReplace> form;
  for (const boost::shared_ptr<hst::Form>& f : hst::Form::OpenForms()) {
    if (boost::shared_ptr<hst::FormReplace> r = boost::dynamic_pointer_cast<hst::FormReplace>(f))
      form = r->Visible() ? r : form;
  }
  if (!form)
    return Fail("the replace form did not open");
  // The form stays open after a replace; the user closes it, also after a failed one, so the next
  // replace starts empty.
  const bool replaced = ReplaceThrough(*form, rows, programs, error);
  if (!form->IsDisposed())
    hst::Input::Close(*form);
  return replaced ? Result::Ok : Fail(error);
}

bool Host::ReplaceThrough(hst::FormReplace& form, const std::vector<std::vector<std::string>>& rows,
                          const std::vector<std::string>& programs, std::string& error) {
  hst::DataGridView& diff = *form.dataGridView1;
  for (const std::vector<std::string>& fields : rows) {
    if (!hst::Input::Click(*form.button_add_row)) {
      error = "the replace form's add-row button is disabled";
      return false;
    }
    const int row = diff.RowCount() - 1;
    for (int c = 0; c < 4; ++c) {
      if (row < 0 || !hst::Input::EditCell(diff, row, c, fields[static_cast<std::size_t>(c)])) {
        error = "the replace form's rows take no input";
        return false;
      }
    }
  }
  hst::DataGridView& targets = *form.dataGridView2;
  std::vector<std::string> listed;
  for (int r = 0; r < targets.RowCount(); ++r)
    listed.push_back(targets.Cell(r, 1)->FormattedValue());
  for (const std::string& name : programs) {
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
      error = "no program \"" + name + "\" in the replace form (programs: " + Join(listed) + ")";
      return false;
    }
  }
  for (int r = 0; r < targets.RowCount(); ++r) {
    boost::shared_ptr<hst::DataGridViewCheckBoxCell> tick =
        boost::dynamic_pointer_cast<hst::DataGridViewCheckBoxCell>(targets.Cell(r, 0));
    const bool wanted =
        std::find(programs.begin(), programs.end(), listed[static_cast<std::size_t>(r)]) != programs.end();
    if (tick && tick->Checked() != wanted && !hst::Input::ToggleCell(targets, r, 0)) {
      error = "the replace form's program list takes no input";
      return false;
    }
  }
  // The command confirms the replace and takes note of its end, as the user who started it would.
  const std::size_t queued = m_answers.size();
  m_answers.insert(m_answers.begin(), 2, Answer::Ok);
  const long long boxes = m_box_count;
  const bool clicked = hst::Input::Click(*form.button_replace);
  while (m_answers.size() > queued)
    m_answers.pop_front();
  if (!clicked)
    error = "the replace button is disabled";
  else if (m_box_count == boxes)
    error = "the replace form refused its rows";
  return clicked && m_box_count != boxes;
}

// The parameter forms.

hst::ToolForm* Host::ShownParameterForm() {
  if (MainClosed())
    return nullptr;
  for (hst::ToolForm* form : {static_cast<hst::ToolForm*>(m_main->parameter_form.get()),
                              static_cast<hst::ToolForm*>(m_main->parameter_form_Axis.get()),
                              static_cast<hst::ToolForm*>(m_main->parameter_form_calcexp.get())}) {
    if (form && !form->IsDisposed() && form->Visible())
      return form;
  }
  return nullptr;
}

Host::Result Host::NeedParameterForm(hst::ToolForm*& form) {
  form = ShownParameterForm();
  return form ? Result::Ok : Fail("no parameter form is shown (param PART)");
}

Host::Result Host::CmdParam(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  boost::shared_ptr<tavix::apl::Part> part;
  std::string error;
  if (!Part(view, a[0], part, error))
    return Fail(error);
  // A double click on the part, as a user opens its form.
  const hst::Point at = ToPanel(view, part->GetCenter().x, part->GetCenter().y);
  if (!PanelClick(*task, "dblclick", at))
    return Fail("the panel refuses the input");
  // The double click's first click selects the part; a form shown before stays shown and is refilled.
  if (!part->IsSelected() || !ShownParameterForm())
    return Fail("the double click on " + a[0].text + " opened no parameter form (is the part in view?)");
  return Result::Ok;
}

Host::Result Host::CmdSet(const Args& a) {
  hst::ToolForm* form = nullptr;
  if (NeedParameterForm(form) != Result::Ok)
    return Result::Error;
  hst::DataGridView* grid = nullptr;
  if (form == m_main->parameter_form.get()) {
    if (m_main->parameter_form->part_control->Visible())
      grid = m_main->parameter_form->part_control->detail_control->dataGridView1.get();
  } else if (form == m_main->parameter_form_Axis.get()) {
    grid = m_main->parameter_form_Axis->dataGridView1.get();
  }
  if (!grid)
    return Fail("the shown parameter form has no rows to set");
  std::string error;
  return SetGridRow(*grid, a[0].text, a[1].text, "parameter form", error) ? Result::Ok : Fail(error);
}

Host::Result Host::CmdComment(const Args& a) {
  hst::ToolForm* form = nullptr;
  if (NeedParameterForm(form) != Result::Ok)
    return Result::Error;
  hst::TextBox* box =
      form == m_main->parameter_form.get() ? m_main->parameter_form->part_control->textBox_comment.get()
      : form == m_main->parameter_form_Axis.get() ? m_main->parameter_form_Axis->textBox_comment.get()
                                                  : m_main->parameter_form_calcexp->textBox_comment.get();
  return Retype(*box, a[0].text) ? Result::Ok : Fail("the comment box of the parameter form takes no input");
}

Host::Result Host::CmdAxis(const Args& a) {
  hst::ToolForm* form = nullptr;
  if (NeedParameterForm(form) != Result::Ok)
    return Result::Error;
  if (form != m_main->parameter_form_Axis.get())
    return Fail("the shown parameter form has no list of axes");
  hst::DataGridView& list = *m_main->parameter_form_Axis->dataGridView2;
  std::vector<std::string> names;
  for (int r = 0; r < list.RowCount(); ++r) {
    names.push_back(list.Cell(r, 0)->FormattedValue());
    if (names.back() == a[0].text)
      return hst::Input::SelectRow(list, r) ? Result::Ok : Fail("the list of axes takes no input");
  }
  return Fail("no axis \"" + a[0].text + "\" in the parameter form (axes: " + Join(names) + ")");
}

Host::Result Host::CmdApply(const Args&) {
  hst::ToolForm* form = nullptr;
  if (NeedParameterForm(form) != Result::Ok)
    return Result::Error;
  return hst::Input::Click(*form->button3) ? Result::Ok : Fail("Apply of the parameter form is disabled");
}

Host::Result Host::CmdOk(const Args&) {
  hst::ToolForm* form = nullptr;
  if (NeedParameterForm(form) != Result::Ok)
    return Result::Error;
  std::string error;
  return ClickOk(*form->button1, "parameter form", error) ? Result::Ok : Fail(error);
}

}  // namespace editor_host

// The commands a user would give: programs, editing in the views and the option form, each through the
// host's forms and hst::Input.
#include <algorithm>

#include <boost/make_shared.hpp>

#include "Controls.h"
#include "Host.h"
#include "hst/Exception.h"
#include "hst/Input.h"
#include "hst/OptionForm.h"
#include "hst/ProgramForms.h"
#include "hst/TextBox.h"
#include "ldr/EventManager.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Text.h"

namespace editor_host {

namespace {

// "A:B" as two ints.
bool ParsePair(const std::string& text, int& a, std::string& b) {
  const std::size_t colon = text.find(':');
  return colon != std::string::npos && ParseInt(text.substr(0, colon), a) &&
         (b = text.substr(colon + 1), true);
}

// Holds modifier keys in the key-state table while it lives.
struct HeldModifiers {
  explicit HeldModifiers(std::uint32_t modifiers) { hst::Input::SetModifiers(modifiers); }
  ~HeldModifiers() { hst::Input::SetModifiers(hst::Keys_None); }
};

// Chooses exactly the named items in the lists (each name in the first list holding it).
bool ChooseInLists(const std::vector<hst::ListBox*>& lists, const std::vector<std::string>& names,
                   const std::string& form, std::string& error) {
  std::vector<std::vector<int>> chosen(lists.size());
  for (const std::string& name : names) {
    bool found = false;
    for (std::size_t l = 0; l < lists.size() && !found; ++l) {
      const std::vector<std::string>& items = lists[l]->Items();
      const auto it = std::find(items.begin(), items.end(), name);
      if (it != items.end()) {
        chosen[l].push_back(static_cast<int>(it - items.begin()));
        found = true;
      }
    }
    if (!found) {
      error = "no program \"" + name + "\" in the " + form;
      return false;
    }
  }
  for (std::size_t l = 0; l < lists.size(); ++l) {
    if ((!chosen[l].empty() || !lists[l]->SelectedIndices().empty()) &&
        !hst::Input::ChooseMany(*lists[l], chosen[l])) {
      error = "a list of the " + form + " is disabled";
      return false;
    }
  }
  return true;
}

// The list of the open form that holds the program.
hst::ListBox* ListOf(hst::OpenTaskForm& f, const std::string& name) {
  for (hst::ListBox* list : {f.listBox1.get(), f.listBox2.get(), f.listBox3.get()}) {
    if (std::find(list->Items().begin(), list->Items().end(), name) != list->Items().end())
      return list;
  }
  return nullptr;
}

}  // namespace

boost::shared_ptr<hst::ToolStripItem> Host::CommandItem(const std::string& word, bool menu_first) {
  const std::string first = (menu_first ? "toolStripMenuItem_" : "toolStripButton_") + word;
  const std::string second = (menu_first ? "toolStripButton_" : "toolStripMenuItem_") + word;
  boost::shared_ptr<hst::ToolStripItem> item = m_main->FindItem(first);
  return item ? item : m_main->FindItem(second);
}

bool Host::ClickCommand(const std::string& word, bool menu_first, std::string& error) {
  boost::shared_ptr<hst::ToolStripItem> item = CommandItem(word, menu_first);
  if (!item) {
    error = "no menu item or tool button \"" + word + "\"";
    return false;
  }
  if (!hst::Input::Click(*item)) {
    error = "\"" + word + "\" is disabled";
    return false;
  }
  return true;
}

Host::Result Host::Click(const std::string& word, bool menu_first) {
  std::string error;
  return ClickCommand(word, menu_first, error) ? Result::Ok : Fail(error);
}

Host::Result Host::WithDialog(const DialogAction& action, const std::string& word, bool menu_first) {
  return WithDialog(action, [&](std::string& error) { return ClickCommand(word, menu_first, error); });
}

Host::Result Host::WithDialog(const DialogAction& action, const boost::function<bool(std::string&)>& open) {
  m_dialog_actions.push_back(action);
  std::string error;
  const bool opened = open(error);
  bool pending = false;
  for (auto it = m_dialog_actions.begin(); it != m_dialog_actions.end(); ++it) {
    if (it->form_name == action.form_name) {
      m_dialog_actions.erase(it);
      pending = true;
      break;
    }
  }
  if (!opened)
    return Fail(error);
  if (pending)
    return Fail("the form " + action.form_name + " did not open");
  return Result::Ok;
}

Host::Result Host::NeedActiveTask(boost::shared_ptr<hst::TaskForm>& task, tavix::apl::WinView*& view) {
  task = ActiveTask();
  if (!task)
    return Fail("no active task window");
  view = ViewOf(*task);
  if (!view)
    return Fail("the active task window has no view");
  return Result::Ok;
}

bool Host::Coordinates(const Args& args, std::size_t first, hst::Point& p, std::string& error) {
  if (args.size() < first + 2 || args[first].quoted || args[first + 1].quoted ||
      !ParseInt(args[first].text, p.X) || !ParseInt(args[first + 1].text, p.Y)) {
    error = "a position needs two integers";
    return false;
  }
  return true;
}

Host::Result Host::NeedTaskPoint(const Args& args, std::size_t first, boost::shared_ptr<hst::TaskForm>& task,
                                 hst::Point& p) {
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  std::string error;
  return Coordinates(args, first, p, error) ? Result::Ok : Fail(error);
}

hst::Point Host::ToPanel(tavix::apl::WinView* view, int x, int y) {
  const tavix::base::Point2<int> pixel = view->GetSketchPlane()->ToScreen(tavix::base::Point2<int>(x, y));
  return hst::Point(pixel.x, pixel.y);
}

std::vector<int> Host::PartIds(tavix::apl::WinView* view) {
  std::vector<int> ids;
  if (!view || !view->GetDocument())
    return ids;
  view->GetDocument()->GetRepository()->Visit([&](int id, const boost::shared_ptr<tavix::core::Entity>& e) {
    if (boost::dynamic_pointer_cast<tavix::apl::Part>(e))
      ids.push_back(id);
  });
  return ids;
}

bool Host::Part(tavix::apl::WinView* view, const Word& word, boost::shared_ptr<tavix::apl::Part>& part,
                std::string& error) {
  PartRef ref;
  if (!ParsePartRef(word, ref)) {
    error = "\"" + word.text + "\" is no part (#ID, $last or start)";
    return false;
  }
  boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
  if (ref.kind == PartRef::Start) {
    repository->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& e) {
      boost::shared_ptr<tavix::apl::Part> p = boost::dynamic_pointer_cast<tavix::apl::Part>(e);
      if (!part && p && p->GetPartInfo() && p->GetPartInfo()->m_ptype == tavix::apl::PartType::PT_OTHER_START)
        part = p;
    });
    if (!part)
      error = "the program has no start part";
    return part != nullptr;
  }
  const int id = ref.kind == PartRef::Last ? m_last_part : ref.id;
  if (id < 0) {
    error = "the last drop put no part";
    return false;
  }
  part = boost::dynamic_pointer_cast<tavix::apl::Part>(repository->Get(id));
  if (!part)
    error = "no part #" + std::to_string(id) + " in the active program";
  return part != nullptr;
}

// Programs.

Host::Result Host::CmdNew(const Args& a) {
  int type = hst::TaskConfigForm::COMBOTT_NORMAL;
  int startup = hst::TaskConfigForm::COMBOSU_STOP;
  int emergency = hst::TaskConfigForm::COMBOEY_STOP;
  bool startup_given = false, emergency_given = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    std::string name, value;
    if (a[i].text == "normal")
      type = hst::TaskConfigForm::COMBOTT_NORMAL;
    else if (a[i].text == "subroutine")
      type = hst::TaskConfigForm::COMBOTT_SUBROUTINE;
    else if (a[i].text == "emergency")
      type = hst::TaskConfigForm::COMBOTT_EMARGENCY_STOP;
    else if (SplitNameValue(a[i].text, name, value) && name == "startup" &&
             Choice(value, {"stop", "start"}, startup))
      startup_given = true;
    else if (SplitNameValue(a[i].text, name, value) && name == "emergency" &&
             Choice(value, {"stop", "continue"}, emergency))
      emergency_given = true;
    else
      return Fail("bad argument \"" + a[i].text +
                  "\" (normal|subroutine|emergency, startup=stop|start, "
                  "emergency=stop|continue)");
  }
  const std::string program = a[0].text;
  DialogAction action;
  action.form_name = "TaskConfigForm";
  action.act = [=](hst::Form& form, std::string& error) {
    hst::TaskConfigForm& f = dynamic_cast<hst::TaskConfigForm&>(form);
    if (!Retype(*f.textBox1, program)) {
      error = "the name box of the new-program form is disabled";
      return false;
    }
    // The start-up and emergency boxes are chosen when the script names them or they are enabled (a
    // subroutine has neither).
    const bool ok = hst::Input::Choose(*f.comboBoxTaskType, type) &&
                    ((!startup_given && !f.comboBoxStartup->Enabled()) ||
                     hst::Input::Choose(*f.comboBoxStartup, startup)) &&
                    ((!emergency_given && !f.comboBoxEmergency->Enabled()) ||
                     hst::Input::Choose(*f.comboBoxEmergency, emergency));
    if (!ok) {
      error = "a box of the new-program form is disabled";
      return false;
    }
    return ClickOk(*f.button1, "new-program form", error);
  };
  return WithDialog(action, "new", false);
}

Host::Result Host::CmdOpen(const Args& a) {
  std::vector<std::string> names;
  for (const Word& w : a)
    names.push_back(w.text);
  DialogAction action;
  action.form_name = "OpenTaskForm";
  action.act = [names](hst::Form& form, std::string& error) {
    hst::OpenTaskForm& f = dynamic_cast<hst::OpenTaskForm&>(form);
    return ChooseInLists({f.listBox1.get(), f.listBox2.get(), f.listBox3.get()}, names, "open form", error) &&
           ClickOk(*f.button1, "open form", error);
  };
  return WithDialog(action, "open", false);
}

Host::Result Host::CmdOpenAll(const Args&) {
  RaiseOnHub("OpenAllPrg", [] { ldr::EventManager::Instance().OpenAllPrg(); });
  return Result::Ok;
}

Host::Result Host::CmdActivate(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  if (NeedTask(a[0].text, task) != Result::Ok)
    return Result::Error;
  task->Activate();
  return Result::Ok;
}

Host::Result Host::CmdClose(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  if (NeedTask(a[0].text, task) != Result::Ok)
    return Result::Error;
  if (!hst::Input::Close(*task))
    return Fail("the task window of \"" + a[0].text + "\" cannot be closed");
  return Result::Ok;
}

Host::Result Host::CmdCloseAll(const Args&) {
  return Click("close_all", true);
}

Host::Result Host::CmdSave(const Args&) {
  return Click("save", false);
}

Host::Result Host::CmdSaveAs(const Args& a) {
  const std::string name = a[0].text;
  DialogAction action;
  action.form_name = "SaveTaskForm";
  action.act = [name](hst::Form& form, std::string& error) {
    hst::SaveTaskForm& f = dynamic_cast<hst::SaveTaskForm&>(form);
    if (!Retype(*f.textBox1, name)) {
      error = "the name box of the save form is disabled";
      return false;
    }
    return ClickOk(*f.button1, "save form", error);
  };
  return WithDialog(action, "save_as", true);
}

Host::Result Host::CmdSaveAll(const Args&) {
  return Click("save_all", true);
}

Host::Result Host::WithOpenForm(const boost::function<bool(hst::OpenTaskForm&, std::string&)>& act) {
  DialogAction action;
  action.form_name = "OpenTaskForm";
  action.cancel = true;
  action.act = [act](hst::Form& form, std::string& error) {
    return act(dynamic_cast<hst::OpenTaskForm&>(form), error);
  };
  return WithDialog(action, "open", false);
}

bool Host::ChooseInMenu(const std::string& key, const std::string& what, const boost::function<bool()>& open,
                        std::string& error) {
  // Shared: the action outlives this call when the menu never opens and an exception ends it.
  const boost::shared_ptr<bool> shown = boost::make_shared<bool>(false);
  m_menu_actions.insert(m_menu_actions.begin(), [key, shown](hst::ContextMenuStrip& menu, std::string& e) {
    *shown = true;
    boost::shared_ptr<hst::ToolStripItem> item = FindMenuItem(menu.Items(), key);
    if (!item) {
      std::string items;
      for (const boost::shared_ptr<hst::ToolStripItem>& i : menu.Items().Items())
        items += i->IsSeparator() ? std::string() : (items.empty() ? "" : ", ") + i->Text();
      e = "the context menu has no item " + key + " (it has: " + items + ")";
      return false;
    }
    if (hst::Input::Click(*item))
      return true;
    e = "the context menu item " + key + " is disabled";
    return false;
  });
  const bool opened = open();
  if (!*shown) {
    m_menu_actions.erase(m_menu_actions.begin());
    error = what + " opened no context menu";
    return false;
  }
  return opened;
}

bool Host::ContextItem(hst::ListBox& list, const std::string& key, std::string& error) {
  return ChooseInMenu(
      key, "a right click on the list",
      [&list] { return hst::Input::OpenContextMenu(list, hst::Point(2, 2)); }, error);
}

Host::Result Host::CmdRename(const Args& a) {
  const std::string old_name = a[0].text;
  const std::string new_name = a[1].text;
  DialogAction rename;
  rename.form_name = "RenameTaskForm";
  rename.act = [new_name](hst::Form& form, std::string& error) {
    hst::RenameTaskForm& f = dynamic_cast<hst::RenameTaskForm&>(form);
    if (!Retype(*f.textBox_new_name, new_name)) {
      error = "the name box of the rename form is disabled";
      return false;
    }
    return ClickOk(*f.button1, "rename form", error);
  };
  m_dialog_actions.push_back(rename);
  const Result r = WithOpenForm([this, old_name](hst::OpenTaskForm& f, std::string& error) {
    hst::ListBox* list = ListOf(f, old_name);
    if (!list) {
      error = "no program \"" + old_name + "\" in the open form";
      return false;
    }
    return ChooseInLists({list}, {old_name}, "open form", error) && ContextItem(*list, "IDS_RENAME", error);
  });
  for (auto it = m_dialog_actions.begin(); it != m_dialog_actions.end(); ++it) {
    if (it->form_name == "RenameTaskForm") {
      m_dialog_actions.erase(it);
      return r == Result::Ok ? Fail("the rename form did not open") : r;
    }
  }
  return r;
}

Host::Result Host::CmdDeleteProgram(const Args& a) {
  std::vector<std::string> names;
  for (const Word& w : a)
    names.push_back(w.text);
  return WithOpenForm([this, names](hst::OpenTaskForm& f, std::string& error) {
    hst::ListBox* list = ListOf(f, names.front());
    if (!list) {
      error = "no program \"" + names.front() + "\" in the open form";
      return false;
    }
    if (!ChooseInLists({f.listBox1.get(), f.listBox2.get(), f.listBox3.get()}, names, "open form", error))
      return false;
    // The command confirms the deletion, as the user who chose it would.
    m_answers.push_front(Answer::Ok);
    return ContextItem(*list, "IDS_DELETE", error);
  });
}

Host::Result Host::CmdCopyProgram(const Args& a) {
  const std::string name = a[0].text;
  return WithOpenForm([this, name](hst::OpenTaskForm& f, std::string& error) {
    hst::ListBox* list = ListOf(f, name);
    if (!list) {
      error = "no program \"" + name + "\" in the open form";
      return false;
    }
    return ChooseInLists({list}, {name}, "open form", error) && ContextItem(*list, "IDS_COPY", error);
  });
}

Host::Result Host::CmdPasteProgram(const Args& a) {
  int index = 0;
  if (!Choice(a[0].text, {"normal", "subroutine", "emergency"}, index))
    return Fail("bad list \"" + a[0].text + "\" (normal|subroutine|emergency)");
  return WithOpenForm([this, index](hst::OpenTaskForm& f, std::string& error) {
    hst::ListBox* list = index == 0 ? f.listBox1.get() : index == 1 ? f.listBox2.get() : f.listBox3.get();
    // The list's menu is made when its selection changes: a click on an item and one beside it.
    if (!list->Items().empty() && (!hst::Input::Choose(*list, 0) || !hst::Input::ChooseMany(*list, {}))) {
      error = "a list of the open form is disabled";
      return false;
    }
    return ContextItem(*list, "IDS_PASTE", error);
  });
}

Host::Result Host::CmdImport(const Args& a) {
  const std::string directory = a[0].text;
  std::vector<std::string> names;
  for (std::size_t i = 1; i < a.size(); ++i)
    names.push_back(a[i].text);
  DialogAction choose;
  choose.form_name = "FormTaskList";
  choose.act = [names](hst::Form& form, std::string& error) {
    hst::FormTaskList& f = dynamic_cast<hst::FormTaskList&>(form);
    return ChooseInLists({f.listBox1.get(), f.listBox2.get(), f.listBox3.get()}, names, "import list",
                         error) &&
           ClickOk(*f.button1, "import list", error);
  };
  m_dialog_actions.push_back(choose);
  m_file_answers.push_back(directory);
  const Result r = WithOpenForm([](hst::OpenTaskForm& f, std::string& error) {
    if (!hst::Input::Click(*f.button3)) {
      error = "the import button of the open form is disabled";
      return false;
    }
    return true;
  });
  m_file_answers.clear();
  for (auto it = m_dialog_actions.begin(); it != m_dialog_actions.end(); ++it) {
    if (it->form_name == "FormTaskList") {
      m_dialog_actions.erase(it);
      return r;
    }
  }
  return r;
}

Host::Result Host::CmdQuit(const Args&) {
  if (!hst::Input::Close(*m_main))
    return Fail("the main form cannot be closed");
  return Result::Ok;
}

// Editing.

Host::Result Host::CmdDrop(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  const boost::shared_ptr<hst::ListView> lists[] = {
      m_main->listView_io,        m_main->listView_other, m_main->listView_axis,
      m_main->listView_ad,        m_main->listView_da,    m_main->listView_counter,
      m_main->listView_operation, m_main->listView_sci,   m_main->listView_string};
  boost::shared_ptr<hst::ListView> list;
  int index = -1;
  for (const boost::shared_ptr<hst::ListView>& l : lists) {
    for (std::size_t i = 0; i < l->Items().size() && !list; ++i) {
      if (l->Items()[i].Text == a[0].text) {
        list = l;
        index = static_cast<int>(i);
      }
    }
  }
  if (!list)
    return Fail("no part \"" + a[0].text + "\" in the part lists");
  std::vector<hst::Point> points;
  std::string error;
  hst::Point end;
  if (!Coordinates(a, 1, end, error))
    return Fail(error);
  for (std::size_t i = 3; i < a.size(); i += 3) {
    hst::Point via;
    if (a[i].text != "via" || !Coordinates(a, i + 1, via, error))
      return Fail("after the position: via X Y");
    points.push_back(via);
  }
  points.push_back(end);
  // The list's page comes to the front, as a click on its tab brings it.
  for (const boost::shared_ptr<hst::ListView>& l : lists)
    l->SetVisible(l == list);
  const std::vector<int> before = PartIds(view);
  if (!hst::Input::BeginDrag(*list, index))
    return Fail("the part list refuses the drag");
  for (const hst::Point& p : points) {
    if (!hst::Input::DragTo(*task->panel1, p)) {
      hst::Input::CancelDrag();
      return Fail("the panel refuses the drag");
    }
  }
  hst::Input::Drop();
  m_last_part = -1;
  for (int id : PartIds(ViewOf(*task))) {
    if (std::find(before.begin(), before.end(), id) == before.end())
      m_last_part = std::max(m_last_part, id);
  }
  return Result::Ok;
}

Host::Result Host::Mouse(const Args& a, const std::string& kind) {
  boost::shared_ptr<hst::TaskForm> task;
  hst::Point p;
  if (NeedTaskPoint(a, 0, task, p) != Result::Ok)
    return Result::Error;
  std::uint32_t modifiers = hst::Keys_None;
  if (a.size() > 2) {
    if (a[2].text != "shift")
      return Fail("bad argument \"" + a[2].text + "\" (shift)");
    modifiers = hst::Keys_Shift;
  }
  HeldModifiers held(modifiers);
  return PanelClick(*task, kind, p) ? Result::Ok : Fail("the panel refuses the input");
}

bool Host::PanelClick(hst::TaskForm& task, const std::string& kind, const hst::Point& p) {
  hst::Panel& panel = *task.panel1;
  if (!hst::Input::MouseMove(panel, p))
    return false;
  if (kind == "click")
    return hst::Input::Click(panel, hst::MouseButtons::Left, p);
  if (kind == "dblclick")
    return hst::Input::DoubleClick(panel, hst::MouseButtons::Left, p);
  return hst::Input::Click(panel, hst::MouseButtons::Right, p);
}

Host::Result Host::CmdClick(const Args& a) {
  return Mouse(a, "click");
}
Host::Result Host::CmdDblClick(const Args& a) {
  return Mouse(a, "dblclick");
}
Host::Result Host::CmdRClick(const Args& a) {
  return Mouse(a, "rclick");
}

namespace {

// A press at from, steps moves to to, a release there.
bool DragPanel(hst::Panel& panel, hst::MouseButtons button, const hst::Point& from, const hst::Point& to,
               int steps) {
  if (!hst::Input::MouseMove(panel, from) || !hst::Input::MouseDown(panel, button, from))
    return false;
  for (int i = 1; i <= steps; ++i) {
    const hst::Point p(from.X + static_cast<int>((static_cast<long long>(to.X) - from.X) * i / steps),
                       from.Y + static_cast<int>((static_cast<long long>(to.Y) - from.Y) * i / steps));
    hst::Input::MouseMove(panel, p);
  }
  return hst::Input::MouseUp(panel, button, to);
}

}  // namespace

Host::Result Host::CmdDrag(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  hst::Point from, to;
  std::string error;
  if (!Coordinates(a, 0, from, error) || !Coordinates(a, 2, to, error))
    return Fail(error);
  hst::MouseButtons button = hst::MouseButtons::Left;
  std::uint32_t modifiers = hst::Keys_None;
  int steps = 5;
  for (std::size_t i = 4; i < a.size(); ++i) {
    std::string name, value;
    if (a[i].text == "right")
      button = hst::MouseButtons::Right;
    else if (a[i].text == "shift")
      modifiers = hst::Keys_Shift;
    else if (SplitNameValue(a[i].text, name, value) && name == "steps" && ParseInt(value, steps) &&
             steps >= 1 && steps <= 1000)
      continue;
    else
      return Fail("bad argument \"" + a[i].text + "\" (right, steps=1..1000, shift)");
  }
  HeldModifiers held(modifiers);
  return DragPanel(*task->panel1, button, from, to, steps) ? Result::Ok : Fail("the panel refuses the input");
}

Host::Result Host::CmdMove(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  hst::Point p;
  if (NeedTaskPoint(a, 0, task, p) != Result::Ok)
    return Result::Error;
  return hst::Input::MouseMove(*task->panel1, p) ? Result::Ok : Fail("the panel refuses the input");
}

Host::Result Host::CmdWheel(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  int delta = 0;
  hst::Point p;
  std::string error;
  if (a[0].quoted || !ParseInt(a[0].text, delta))
    return Fail("the wheel delta must be an integer");
  if (!Coordinates(a, 1, p, error))
    return Fail(error);
  std::uint32_t modifiers = hst::Keys_None;
  if (a.size() > 3) {
    if (a[3].text == "ctrl")
      modifiers = hst::Keys_Control;
    else if (a[3].text == "shift")
      modifiers = hst::Keys_Shift;
    else
      return Fail("bad argument \"" + a[3].text + "\" (ctrl|shift)");
  }
  HeldModifiers held(modifiers);
  // The task window's client point is the panel's: panel1 sits at the client origin.
  return hst::Input::MouseWheel(*task, p, delta) ? Result::Ok : Fail("the task window refuses the input");
}

Host::Result Host::CmdKey(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  std::uint32_t key = 0;
  if (!ParseKey(a[0].text, key))
    return Fail("bad key \"" + a[0].text + "\"");
  return hst::Input::KeyDown(*task, key) ? Result::Ok : Fail("the task window refuses the key");
}

Host::Result Host::CmdSelect(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  std::vector<hst::Point> points;
  for (const Word& w : a) {
    boost::shared_ptr<tavix::apl::Part> part;
    std::string error;
    if (!Part(view, w, part, error))
      return Fail(error);
    const tavix::base::Point2<int> c = part->GetCenter();
    points.push_back(ToPanel(view, c.x, c.y));
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    HeldModifiers held(i == 0 ? hst::Keys_None : hst::Keys_Shift);
    if (!PanelClick(*task, "click", points[i]))
      return Fail("the panel refuses the input");
  }
  return Result::Ok;
}

Host::Result Host::CmdConnect(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  tavix::apl::WinView* view = nullptr;
  if (NeedActiveTask(task, view) != Result::Ok)
    return Result::Error;
  hst::Point ends[2];
  for (int i = 0; i < 2; ++i) {
    boost::shared_ptr<tavix::apl::Part> part;
    std::string error;
    if (!Part(view, a[2 * i], part, error))
      return Fail(error);
    const tavix::base::Box2<int> box = part->GetBox();
    const tavix::base::Point2<int> c = part->GetCenter();
    const std::string& side = a[2 * i + 1].text;
    tavix::base::Point2<int> at;
    if (side == "top")
      at = tavix::base::Point2<int>(c.x, box.lower().y);
    else if (side == "bottom")
      at = tavix::base::Point2<int>(c.x, box.upper().y);
    else if (side == "left")
      at = tavix::base::Point2<int>(box.lower().x, c.y);
    else if (side == "right")
      at = tavix::base::Point2<int>(box.upper().x, c.y);
    else
      return Fail("bad side \"" + side + "\" (top|bottom|left|right)");
    ends[i] = ToPanel(view, at.x, at.y);
  }
  // A click on the first joint starts the connector, the pointer moves to the second, whose click ends it.
  hst::Panel& panel = *task->panel1;
  bool ok = PanelClick(*task, "click", ends[0]);
  for (int i = 1; ok && i <= 5; ++i)
    ok = hst::Input::MouseMove(panel, hst::Point(ends[0].X + (ends[1].X - ends[0].X) * i / 5,
                                                 ends[0].Y + (ends[1].Y - ends[0].Y) * i / 5));
  if (!ok || !hst::Input::Click(panel, hst::MouseButtons::Left, ends[1]))
    return Fail("the panel refuses the input");
  return Result::Ok;
}

Host::Result Host::CmdMode(const Args& a) {
  int mode = 0;
  if (!Choice(a[0].text, {"selection", "connector", "hand"}, mode))
    return Fail("bad mode \"" + a[0].text + "\" (selection|connector|hand)");
  return Click(a[0].text + "_mode", false);
}

Host::Result Host::CmdMenu(const Args& a) {
  boost::shared_ptr<hst::ToolStripItem> item = m_main->FindItem("toolStripMenuItem_" + a[0].text);
  if (!item)
    return Fail("no menu item \"" + a[0].text + "\"");
  return hst::Input::Click(*item) ? Result::Ok : Fail("the menu item \"" + a[0].text + "\" is disabled");
}

Host::Result Host::CmdTool(const Args& a) {
  boost::shared_ptr<hst::ToolStripItem> item = m_main->FindItem("toolStripButton_" + a[0].text);
  if (!item)
    return Fail("no tool button \"" + a[0].text + "\"");
  return hst::Input::Click(*item) ? Result::Ok : Fail("the tool button \"" + a[0].text + "\" is disabled");
}

Host::Result Host::CmdZoom(const Args& a) {
  hst::ToolStripComboBox& box = *m_main->toolStripComboBox_zoom;
  if (!Retype(*box.GetComboBox(), a[0].text) || !hst::Input::PressEnter(box))
    return Fail("the zoom box is disabled");
  return Result::Ok;
}

Host::Result Host::CmdUndo(const Args&) {
  return Click("undo", false);
}

Host::Result Host::CmdRedo(const Args&) {
  return Click("redo", false);
}

Host::Result Host::CmdOptions(const Args& a) {
  std::vector<std::pair<std::string, std::string>> values;
  static const std::vector<std::string> s_names = {
      "grid_pitch", "part_width", "part_height", "font_size",  "inquire_startup",
      "auto_param", "part_group", "part_color",  "back_color", "text_color"};
  for (const Word& w : a) {
    std::string name, value;
    int index = 0;
    if (!SplitNameValue(w.text, name, value) || !Choice(name, s_names, index))
      return Fail("bad option \"" + w.text +
                  "\" (grid_pitch, part_width, part_height, font_size, inquire_startup, "
                  "auto_param, part_group=TYPE:GROUP, part_color|back_color|text_color=GROUP:#RRGGBB)");
    values.emplace_back(name, value);
  }
  DialogAction action;
  action.form_name = "OptionForm";
  action.act = [values](hst::Form& form, std::string& error) {
    hst::OptionForm& f = dynamic_cast<hst::OptionForm&>(form);
    for (const auto& nv : values) {
      const std::string& name = nv.first;
      const std::string& value = nv.second;
      bool ok = true;
      if (name == "grid_pitch") {
        ok = Retype(*f.view_control->textBoxEx_grid_pitch, value);
      } else if (name == "part_width") {
        ok = Retype(*f.parts_property_control->textBoxEx_width, value);
      } else if (name == "part_height") {
        ok = Retype(*f.parts_property_control->textBoxEx_height, value);
      } else if (name == "font_size") {
        ok = Retype(*f.parts_property_control->textBoxEx_font_size, value);
      } else if (name == "inquire_startup" || name == "auto_param") {
        bool on = false;
        if (!YesNo(value, on)) {
          error = "option " + name + " takes yes|no";
          return false;
        }
        hst::CheckBox& box =
            name == "inquire_startup" ? *f.navigation_control->checkBox1 : *f.navigation_control->checkBox2;
        if (box.Checked() != on)
          ok = hst::Input::Click(box);
      } else {
        int first = 0;
        std::string second;
        if (!ParsePair(value, first, second)) {
          error = "option " + name + " takes A:B";
          return false;
        }
        hst::OptionEnvPartsColorControl& colors = *f.parts_color_control;
        if (name == "part_group") {
          int group = 0;
          ok = ParseInt(second, group) && colors.UserMovePart(first, group);
        } else {
          hst::Color color;
          const hst::OptionEnvPartsColorControl::ColorKind kind =
              name == "part_color"   ? hst::OptionEnvPartsColorControl::ColorKind::Part
              : name == "back_color" ? hst::OptionEnvPartsColorControl::ColorKind::Back
                                     : hst::OptionEnvPartsColorControl::ColorKind::Text;
          ok = ParseColor(second, color) && colors.UserRecolor(first, kind, color);
        }
        if (!ok) {
          error = "the colour panel refuses " + name + "=" + value;
          return false;
        }
      }
      if (!ok) {
        error = "the option " + name + " cannot be changed (disabled)";
        return false;
      }
    }
    return ClickOk(*f.button1, "option form", error);
  };
  return WithDialog(action, "option", true);
}

}  // namespace editor_host

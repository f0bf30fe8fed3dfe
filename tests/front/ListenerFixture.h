#pragma once

// The editor started on the host model (HostPlay) with programs made and opened through the host's
// own forms, the view of a task window at hand and its context menu opened by a right click.

#include <string>
#include <vector>

#include <boost/function.hpp>

#include "front/HostPlay.h"
#include "gui/EventListener.h"
#include "gui/FrontEndCallbacks.h"
#include "gui/gui_private_api.h"
#include "hst/Input.h"
#include "hst/ProgramForms.h"
#include "hst/TaskForm.h"
#include "hst/TextBox.h"
#include "hst/ToolStrip.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"

namespace tavix {
namespace test {

// The texts of the items, blank-separated.
inline std::string MenuItems(const hst::ToolStripItemCollection& items) {
  std::string text;
  for (const boost::shared_ptr<hst::ToolStripItem>& item : items.Items())
    text += (text.empty() ? "" : " ") + item->Text();
  return text;
}

class ListenerFixture : public HostPlay {
 public:
  // Starts the editor (with the debugger's name when given).
  void StartEditor(const std::string& debugger = std::string()) { ASSERT_TRUE(Start("", debugger)); }

  tavix::apl::DocumentManager* Manager() { return tavix::apl::DocumentManager::Instance(); }

  std::string DesignPath(const std::string& name) { return m_project / (name + ".design"); }
  std::string OutputPath(const std::string& name) { return m_project / (name + ".output"); }

  // A click on the tool button (or, with menu, the menu item) of a command word.
  bool Command(const std::string& word, bool menu = false) {
    boost::shared_ptr<hst::ToolStripItem> item =
        m_main->FindItem((menu ? "toolStripMenuItem_" : "toolStripButton_") + word);
    EXPECT_TRUE(item) << word;
    return item && hst::Input::Click(*item);
  }

  // Answers the next new-program form with the name and task type (a normal program unless the task-type
  // index says otherwise) and a click on its OK button.
  void QueueNewProgram(const std::string& name, int task_type = hst::TaskConfigForm::COMBOTT_NORMAL) {
    m_responder->QueueDialog(
        [name, task_type](hst::Form& form) {
          hst::TaskConfigForm& config = dynamic_cast<hst::TaskConfigForm&>(form);
          config.textBox1->SetText(name);
          hst::Input::Choose(*config.comboBoxTaskType, task_type);
          if (task_type == hst::TaskConfigForm::COMBOTT_NORMAL) {
            hst::Input::Choose(*config.comboBoxStartup, hst::TaskConfigForm::COMBOSU_STOP);
            hst::Input::Choose(*config.comboBoxEmergency, hst::TaskConfigForm::COMBOEY_STOP);
          }
          EXPECT_TRUE(hst::Input::Click(*config.button1)) << name;
        },
        hst::DialogResult::None);
  }

  // A new program through the new-program form (QueueNewProgram); its task window, null when none opened.
  boost::shared_ptr<hst::TaskForm> NewProgram(const std::string& name,
                                              int task_type = hst::TaskConfigForm::COMBOTT_NORMAL) {
    const std::size_t before = m_main->MdiChildren().size();
    QueueNewProgram(name, task_type);
    Command("new");
    return m_main->MdiChildren().size() > before ? Active() : boost::shared_ptr<hst::TaskForm>();
  }

  boost::shared_ptr<hst::TaskForm> Active() {
    return boost::dynamic_pointer_cast<hst::TaskForm>(m_main->ActiveMdiChild());
  }

  tavix::apl::WinView* ViewOf(const boost::shared_ptr<hst::TaskForm>& form) {
    return gui::EventListener::Instance().GetWinView(form);
  }

  // Puts a part into the view as one user action (one undo entry), then refreshes as after an input.
  boost::shared_ptr<tavix::apl::Part> AddPart(tavix::apl::WinView* view, int x = 100, int y = 100) {
    return AddPart(view, tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_IO_BIT_OUTPUT), x, y);
  }
  boost::shared_ptr<tavix::apl::Part> AddPart(tavix::apl::WinView* view,
                                              const boost::shared_ptr<tavix::apl::PartInfo>& info, int x,
                                              int y) {
    boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(
        info, tavix::apl::Setting::Instance()->GetDefaultDesign(), view->GetSketchPlane());
    part->SetOrigin(tavix::base::Point2<int>(x, y));
    gui::Put(part, view);
    Manager()->CommitCommand();
    gui::FrontEndCallbacks::UpdateMenu();
    return part;
  }

  // A right click on an empty spot of the task window's view; the context menu it shows is handed to act
  // (which may click an item and queue the answer of the dialog that opens).
  void RightClick(const boost::shared_ptr<hst::TaskForm>& task,
                  const boost::function<void(hst::ContextMenuStrip&)>& act) {
    tavix::apl::WinView* view = ViewOf(task);
    m_responder->QueueMenu(act);
    view->Render();
    const tavix::base::Point2<int> empty =
        view->GetSketchPlane()->ToScreen(tavix::base::Point2<int>(1500, 1500));
    hst::Input::MouseDown(*task->panel1, hst::MouseButtons::Right, hst::Point(empty.x, empty.y));
    hst::Input::MouseUp(*task->panel1, hst::MouseButtons::Right, hst::Point(empty.x, empty.y));
    EXPECT_EQ(0u, m_responder->Pending()) << "the menu and its dialog were shown";
  }

  int Modified(tavix::apl::WinView* view) { return view->GetDocument()->GetModifiedCount(); }

  // A design file's text with the document's own class version made newer than this editor knows.
  static std::string NewerVersion(std::string text) {
    const std::string::size_type at =
        text.find("version=\"", text.find("<m_document") == std::string::npos ? text.find("class_id")
                                                                              : text.find("<m_document"));
    EXPECT_NE(std::string::npos, at);
    if (at != std::string::npos)
      text.replace(at, text.find('"', at + 9) - at + 1, "version=\"999\"");
    return text;
  }
};

}  // namespace test
}  // namespace tavix

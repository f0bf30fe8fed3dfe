#pragma once

// A task view of the started editor whose context menu the test opens as a user would, reading its items
// and clicking one; the selection is set directly.

#include <string>
#include <vector>

#include "front/ChartFixture.h"
#include "front/ListenerFixture.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Selector.h"
#include "tavix/core/Repository.h"

namespace tavix {
namespace test {

class MenuFixture : public ListenerFixture {
 protected:
  // A new program "menu" in the project (the editor started already).
  void OpenProgram() {
    m_task = NewProgram("menu");
    ASSERT_TRUE(m_task);
    m_view = ViewOf(m_task);
  }

  // A part of the information at (x, y) put as one user action.
  boost::shared_ptr<tavix::apl::Part> AddInfoPart(const boost::shared_ptr<tavix::apl::PartInfo>& info, int x,
                                                  int y) {
    boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(
        info, tavix::apl::Setting::Instance()->GetPartDesign(info->m_ptype), m_view->GetSketchPlane());
    part->SetOrigin(tavix::base::Point2<int>(x, y));
    gui::Put(part, m_view);
    Manager()->CommitCommand();
    gui::FrontEndCallbacks::UpdateMenu();
    return part;
  }

  // A normal connector from the bottom of one part to the top of the other, put as one user action.
  boost::shared_ptr<tavix::apl::Connector> AddConnector(const boost::shared_ptr<tavix::apl::Part>& from,
                                                        const boost::shared_ptr<tavix::apl::Part>& to) {
    boost::shared_ptr<tavix::apl::Connector> connector = tavix::apl::Connector::New(
        tavix::apl::Connector::TYPE_NORMAL, ChartFixture::Joint(from, 3), ChartFixture::Joint(to, 1),
        tavix::apl::Setting::Instance()->GetConnectorDesign0(), m_view->GetSketchPlane());
    gui::Put(connector, m_view);
    Manager()->CommitCommand();
    return connector;
  }

  boost::shared_ptr<tavix::apl::Part> StartPart() {
    std::vector<boost::shared_ptr<tavix::core::Entity> > all;
    m_view->GetDocument()->GetRepository()->GetAll(all);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : all)
      if (boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
        if (part->GetPartInfo()->m_ptype == tavix::apl::PartType::PT_OTHER_START)
          return part;
    return boost::shared_ptr<tavix::apl::Part>();
  }

  void Select(const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& objects) {
    tavix::apl::Selector* selector = Manager()->GetSelector();
    selector->Clear(false);
    for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : objects)
      selector->Add(object, m_view);
  }

  // A right click on an empty spot of the view: the menu's items, and the one of that text clicked.
  // The dialog the item opens is answered by the action given (on its form), with the result.
  std::string OpenMenu(
      const std::string& click = std::string(),
      const boost::function<void(hst::Form&)>& on_dialog = boost::function<void(hst::Form&)>(),
      hst::DialogResult result = hst::DialogResult::None) {
    std::string shown;
    RightClick(m_task, [this, &shown, click, on_dialog, result](hst::ContextMenuStrip& menu) {
      shown = MenuItems(menu.Items());
      if (click.empty())
        return;
      if (on_dialog || result != hst::DialogResult::None)
        m_responder->QueueDialog(
            on_dialog ? on_dialog : [](hst::Form&) {}, result);
      for (const boost::shared_ptr<hst::ToolStripItem>& item : menu.Items().Items())
        if (item->Text() == click)
          hst::Input::Click(*item);
    });
    return shown;
  }

  boost::shared_ptr<hst::TaskForm> m_task;
  tavix::apl::WinView* m_view = nullptr;
};

}  // namespace test
}  // namespace tavix

#include "gui/ContMenuListener.h"

#include <algorithm>
#include <vector>

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "gui/MessageTransceiver.h"
#include "gui/PropertyListener.h"
#include "gui/gui_private_api.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "hst/OptionForm.h"
#include "hst/ParameterForms.h"
#include "hst/ToolStrip.h"
#include "ldr/Api.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/base/Exception.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

tavix::apl::DocumentManager* Manager() {
  return tavix::apl::DocumentManager::Instance();
}

std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > Selection() {
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > weak;
  Manager()->GetSelector()->GetSelection(weak);
  std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : weak)
    if (boost::shared_ptr<tavix::apl::SelectableEntity> live = entity.lock())
      selection.push_back(live);
  return selection;
}

// The one selected entity when it is a part other than the start part; empty otherwise.
boost::shared_ptr<tavix::apl::Part> SingleSelectedPart() {
  const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection = Selection();
  if (selection.size() != 1)
    return boost::shared_ptr<tavix::apl::Part>();
  boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(selection[0]);
  if (part && part->GetPartInfo()->m_ptype == tavix::apl::PartType::PT_OTHER_START)
    part.reset();
  return part;
}

bool OnlyParts(const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> >& selection) {
  return std::all_of(selection.begin(), selection.end(),
                     [](const boost::shared_ptr<tavix::apl::SelectableEntity>& entity) {
                       return boost::dynamic_pointer_cast<tavix::apl::Part>(entity) != nullptr;
                     });
}

// The first highlighted part of the document, in repository order; null when none.
boost::shared_ptr<tavix::apl::Part> FirstHighlighted(tavix::apl::Document& document) {
  boost::shared_ptr<tavix::apl::Part> found;
  document.GetRepository()->Visit([&found](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity);
    if (!found && part && part->IsHighlighted())
      found = part;
  });
  return found;
}

// The stop records of the program called from another program.
std::vector<MessageTransceiver::Data0> CallerRecords(const std::string& task_id) {
  std::vector<MessageTransceiver::Data0> records;
  if (MessageTransceiver* transceiver = EventListener::Instance().GetTransceiver())
    for (const MessageTransceiver::Data0& record : transceiver->FindBreaks(task_id))
      if (record.m_parent != task_id)
        records.push_back(record);
  return records;
}

bool Is(const std::string& text, const char* key) {
  return text == LoadString2(key);
}

}  // namespace

std::string ContMenuListener::GetSubroutinePath(tavix::apl::Part& part) {
  boost::shared_ptr<tavix::apl::other::SubroutineInfo> info =
      boost::dynamic_pointer_cast<tavix::apl::other::SubroutineInfo>(part.GetPartInfo());
  if (!info || info->m_ptype != tavix::apl::PartType::PT_OTHER_SUBROUTINE)
    return std::string();
  // The name comes from the design file: it must name a program of the project before its file is
  // looked at, and the look never creates a file.
  std::string name;
  try {
    name = tavix::os::SystemToUtf8(info->m_name);
  } catch (...) {
    return std::string();
  }
  if (!IsValidFileName(name))
    return std::string();
  const std::string path = GeneratePathName(info->m_name);
  if (!tavix::base::FileExists(path.c_str()) || !ldr::Api::IsWritable(path))
    return std::string();
  return path;
}

void ContMenuListener::Initialize(tavix::apl::WinView* view, const tavix::base::Point2<int>& point,
                                  const boost::shared_ptr<hst::ContextMenuStrip>& menu) {
  Dispose();
  m_win_view = view;
  m_menu = menu;
  m_pos = point;
  if (!menu || !view)
    return;
  const bool debugging = Manager()->IsDebugging();
  const std::vector<boost::shared_ptr<tavix::apl::SelectableEntity> > selection = Selection();
  const boost::shared_ptr<tavix::apl::Part> single = SingleSelectedPart();
  if (!debugging) {
    if (ValidCopyExists()) {
      AddItem("IDS_CUT");
      AddItem("IDS_COPY");
    }
    if (Manager()->GetCloner()->HasObjects())
      AddItem("IDS_PASTE");
    if (ValidDeleteExists())
      AddItem("IDS_DELETE");
  } else if (single && FirstHighlighted(*view->GetDocument())) {
    const std::vector<MessageTransceiver::Data0> records =
        CallerRecords(GetUUID(view->GetDocument()->GetPathName()));
    boost::shared_ptr<hst::ToolStripItem> jump = menu->Items().Add(LoadString2("IDS_SET_NEXT_STATEMENT"));
    if (records.size() >= 2) {
      for (const MessageTransceiver::Data0& record : records) {
        boost::shared_ptr<hst::ToolStripItem> caller =
            jump->DropDownItems().Add(tavix::os::SystemToUtf8(GetTaskName(record.m_parent)));
        caller->Click.Add([this](hst::Component& s, hst::EventArgs& e) { Jump_Click(s, e); });
      }
    } else {
      jump->Click.Add([this](hst::Component& s, hst::EventArgs& e) { Jump_Click(s, e); });
    }
  }
  if (single && !GetSubroutinePath(*single).empty())
    AddItem("IDS_OPEN_SUBROUTINE");
  if (menu->Items().Count() > 0)
    menu->Items().Add("-");
  AddItem("IDS_PARAMETER");
  if (!debugging && OnlyParts(selection))
    AddItem("IDS_PROPERTY");
}

void ContMenuListener::Dispose() {
  if (m_menu)
    m_menu->Items().Clear();
  m_menu.reset();
  m_win_view = nullptr;
}

void ContMenuListener::AddItem(const char* key) {
  boost::shared_ptr<hst::ToolStripItem> item = m_menu->Items().Add(LoadString2(key));
  item->Click.Add([this](hst::Component& s, hst::EventArgs& e) { MenuItem_Click(s, e); });
}

tavix::apl::WinView* ContMenuListener::View() const {
  std::vector<tavix::apl::WinView*> views;
  Manager()->GetWinViews(views);
  return std::find(views.begin(), views.end(), m_win_view) == views.end() ? nullptr : m_win_view;
}

void ContMenuListener::MenuItem_Click(hst::Component& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  hst::ToolStripItem* item = dynamic_cast<hst::ToolStripItem*>(&sender);
  tavix::apl::WinView* view = View();
  if (!item || !view)
    return;
  const std::string text = item->Text();
  EventListener& listener = EventListener::Instance();
  SessionGrowth growth;
  if (Is(text, "IDS_CUT")) {
    CopySelected();
    DeleteSelected();
  } else if (Is(text, "IDS_DELETE")) {
    DeleteSelected();
  } else if (Is(text, "IDS_COPY")) {
    CopySelected();
  } else if (Is(text, "IDS_PASTE")) {
    PasteSelected(view, &m_pos);
  } else if (Is(text, "IDS_OPEN_SUBROUTINE")) {
    boost::shared_ptr<tavix::apl::Part> single = SingleSelectedPart();
    TAVIX_GENERAL_CHECK(single);
    const std::string subroutine_path = GetSubroutinePath(*single);
    TAVIX_GENERAL_CHECK(!subroutine_path.empty());
    listener.OpenTask(
        boost::dynamic_pointer_cast<tavix::apl::other::SubroutineInfo>(single->GetPartInfo())->m_name,
        subroutine_path, nullptr);
  } else if (Is(text, "IDS_PARAMETER")) {
    boost::shared_ptr<hst::MainForm> main_form = listener.GetMainForm();
    if (main_form && main_form->parameter_form && !main_form->parameter_form->Visible())
      main_form->parameter_form->Show(main_form);
  } else if (Is(text, "IDS_PROPERTY")) {
    if (boost::shared_ptr<hst::MainForm> main_form = listener.GetMainForm()) {
      PropertyListener property(main_form, view);
      property.GetForm()->ShowDialog(main_form);
      property.Dispose();
    }
  }
  growth.Commit();
  listener.UpdateMenu();
  if (tavix::apl::WinView* still = View())
    still->Render();
  GUI_GUARD_END(0x101);
}

void ContMenuListener::Jump_Click(hst::Component& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  hst::ToolStripItem* item = dynamic_cast<hst::ToolStripItem*>(&sender);
  if (!item || !View())
    return;
  // A submenu item names the calling program; the plain item names none.
  const bool named = item->Owner().get() != static_cast<hst::Component*>(m_menu.get());
  if (named) {
    const std::string name = ConvertString(item->Text());
    SendJumpMessage(&name);
  } else {
    SendJumpMessage(nullptr);
  }
  EventListener::Instance().UpdateMenu();
  if (tavix::apl::WinView* view = View())
    view->Render();
  GUI_GUARD_END(0x101);
}

void ContMenuListener::SendJumpMessage(const std::string* caller_name) {
  tavix::apl::WinView* view = Manager()->GetSelector()->GetView();
  TAVIX_GENERAL_CHECK(view);
  tavix::apl::Document& document = *view->GetDocument();
  const boost::shared_ptr<tavix::apl::Part> current = FirstHighlighted(document);
  const boost::shared_ptr<tavix::apl::Part> target = SingleSelectedPart();
  const std::string task_id = GetUUID(document.GetPathName());
  const std::vector<MessageTransceiver::Data0> records = CallerRecords(task_id);
  std::string parent = task_id;
  for (const MessageTransceiver::Data0& record : records) {
    const MessageTransceiver::Data0* data = &record;
    TAVIX_GENERAL_CHECK(data->m_parent != data->m_current);
    if (caller_name) {
      const std::string taskname = GetTaskName(data->m_parent);
      TAVIX_GENERAL_CHECK(!taskname.empty());
      if (taskname != *caller_name)
        continue;
    }
    parent = data->m_parent;
    break;
  }
  tavix::core::Repository& repository = *document.GetRepository();
  const int current_id = current ? repository.Find(current.get()) : -1;
  const int target_id = target ? repository.Find(target.get()) : -1;
  if (MessageTransceiver* transceiver = EventListener::Instance().GetTransceiver())
    transceiver->TransmitJump(parent, task_id, current_id, target_id);
}

}  // namespace gui

#include "gui/gui_private_api.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "gui/cmd/ConnectorCommands.h"
#include "gui/cmd/EditCommands.h"
#include "gui/cmd/ModifyCommands.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"

namespace gui {

namespace {

tavix::apl::DocumentManager* Manager() {
  return tavix::apl::DocumentManager::Instance();
}

void Execute(const boost::shared_ptr<tavix::core::Command>& command) {
  Manager()->ExecuteCommand(command);
}

bool IsStartPart(const tavix::apl::PlanarObject* object) {
  const tavix::apl::Part* part = dynamic_cast<const tavix::apl::Part*>(object);
  if (!part)
    return false;
  const boost::shared_ptr<tavix::apl::PartInfo> info = const_cast<tavix::apl::Part*>(part)->GetPartInfo();
  return info && info->m_ptype == tavix::apl::PartType::PT_OTHER_START;
}

// The live planar objects of the selection, in ascending entity id of the selection view's document.
PlanarObjects Selection() {
  tavix::apl::Selector* selector = Manager()->GetSelector();
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > entities;
  selector->GetSelection(entities);
  PlanarObjects objects;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : entities)
    if (boost::shared_ptr<tavix::apl::PlanarObject> object =
            boost::dynamic_pointer_cast<tavix::apl::PlanarObject>(entity.lock()))
      objects.push_back(object);
  if (tavix::apl::WinView* view = selector->GetView())
    if (tavix::apl::Document* document = view->GetDocument())
      SortByEntityId(*document, objects);
  return objects;
}

}  // namespace

tavix::apl::WinView* Find(const tavix::apl::PlanarObject* object) {
  if (!object)
    return nullptr;
  std::vector<tavix::apl::WinView*> views;
  Manager()->GetWinViews(views);
  for (tavix::apl::WinView* view : views)
    if (tavix::apl::Document* document = view->GetDocument())
      if (document->GetRepository()->Find(object) >= 0)
        return view;
  return nullptr;
}

tavix::apl::WinView* Find(tavix::apl::Document* document) {
  return Manager()->GetWinView(document);
}

void SortByEntityId(tavix::apl::Document& document, PlanarObjects& objects) {
  tavix::core::Repository& repository = *document.GetRepository();
  std::vector<std::pair<int, boost::shared_ptr<tavix::apl::PlanarObject> > > keyed;
  keyed.reserve(objects.size());
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : objects) {
    const int id = repository.Find(object.get());
    keyed.emplace_back(id < 0 ? -1 : id, object);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return (a.first < 0 ? false : b.first < 0 ? true : a.first < b.first);
  });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    objects[i] = keyed[i].second;
}

void Put(const boost::shared_ptr<tavix::apl::PlanarObject>& object, tavix::apl::WinView* win_view) {
  Execute(boost::make_shared<cmd::PutCommand>(object, win_view));
}

void Put(const PlanarObjects& objects, tavix::apl::WinView* win_view) {
  Execute(boost::make_shared<cmd::PutCommand>(objects, win_view));
}

void Delete(const PlanarObjects& objects) {
  if (objects.empty())
    return;
  tavix::apl::WinView* win_view = Find(objects.front().get());
  TAVIX_GENERAL_CHECK(win_view);
  Execute(boost::make_shared<cmd::DeleteCommand>(objects, win_view));
}

void Translate(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
               const tavix::base::Vector2<int>& dir) {
  tavix::apl::WinView* win_view = Find(object.get());
  TAVIX_GENERAL_CHECK(win_view);
  Execute(boost::make_shared<cmd::TranslateCommand>(object, dir, win_view));
}

void Translate(const PlanarObjects& objects, const tavix::base::Vector2<int>& dir, bool flag) {
  if (objects.empty())
    return;
  tavix::apl::WinView* win_view = Find(objects.front().get());
  TAVIX_GENERAL_CHECK(win_view);
  Execute(boost::make_shared<cmd::TranslateCommand>(objects, dir, flag, win_view));
}

void ModifySrc(const boost::shared_ptr<tavix::apl::Connector>& connector,
               const tavix::apl::ConnectorTerminal& prev, tavix::apl::Connector::Type current_type,
               const tavix::apl::ConnectorTerminal& current) {
  Execute(boost::make_shared<cmd::ConnectorSrcCommand>(connector, prev, current_type, current));
}

void ModifyDst(const boost::shared_ptr<tavix::apl::Connector>& connector,
               const tavix::apl::ConnectorTerminal& prev, const tavix::apl::ConnectorTerminal& current,
               bool after_selection) {
  Execute(boost::make_shared<cmd::ConnectorDstCommand>(connector, prev, current, after_selection));
}

void InsertNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                const tavix::base::Point2<int>& node) {
  Execute(boost::make_shared<cmd::ConnectorInsertNodeCommand>(connector, node_id, node));
}

void TranslateNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                   const tavix::base::Vector2<int>& dir, bool after_selection) {
  Execute(boost::make_shared<cmd::ConnectorTranslateNodeCommand>(connector, node_id, dir, after_selection));
}

void RemoveNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id) {
  Execute(boost::make_shared<cmd::ConnectorRemoveNodeCommand>(connector, node_id));
}

void ModifyParameter(tavix::apl::Document* document, const tavix::apl::TaskInfo& info) {
  Execute(boost::make_shared<cmd::ModifyTaskInfoCommand>(document, info));
}

void ModifyParameter(const boost::shared_ptr<tavix::apl::Part>& part,
                     const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  Execute(boost::make_shared<cmd::ModifyParameterCommand>(part, info));
}

void ModifyTaskName(tavix::apl::Document* document, const std::string& new_task_name) {
  Execute(boost::make_shared<cmd::ModifyTaskNameCommand>(document, new_task_name));
}

void ModifyProperty(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts,
                    const tavix::base::Size2<int>& size, bool width_flag, bool height_flag, int font_size,
                    bool font_size_flag, const tavix::glps::Color& part_color, bool part_color_flag_RGB,
                    bool part_color_flag_A, const tavix::glps::Color& back_color, bool back_color_flag_RGB,
                    bool back_color_flag_A, const tavix::glps::Color& text_color, bool text_color_flag_RGB,
                    bool text_color_flag_A) {
  if (parts.empty())
    return;
  cmd::PropertyChange change;
  change.size = size;
  change.width_flag = width_flag;
  change.height_flag = height_flag;
  change.font_size = font_size;
  change.font_size_flag = font_size_flag;
  change.part_color = part_color;
  change.part_color_flag_RGB = part_color_flag_RGB;
  change.part_color_flag_A = part_color_flag_A;
  change.back_color = back_color;
  change.back_color_flag_RGB = back_color_flag_RGB;
  change.back_color_flag_A = back_color_flag_A;
  change.text_color = text_color;
  change.text_color_flag_RGB = text_color_flag_RGB;
  change.text_color_flag_A = text_color_flag_A;
  Execute(boost::make_shared<cmd::ModifyPropertyCommand>(parts, change));
}

bool ValidDeleteExists() {
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : Selection())
    if (dynamic_cast<tavix::apl::Connector*>(object.get()) ||
        (dynamic_cast<tavix::apl::Part*>(object.get()) && !IsStartPart(object.get())))
      return true;
  return false;
}

void DeleteSelected() {
  tavix::apl::Selector* selector = Manager()->GetSelector();
  tavix::apl::WinView* view = selector->GetView();
  if (!view || !view->GetDocument())
    return;
  PlanarObjects doomed;
  PlanarObjectSet set;
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : Selection())
    if (!IsStartPart(object.get()) && set.insert(object.get()).second)
      doomed.push_back(object);
  if (doomed.empty())
    return;
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  view->GetDocument()->GetRepository()->GetAll(entities);
  for (bool added = true; added;) {
    added = false;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
      boost::shared_ptr<tavix::apl::Connector> connector =
          boost::dynamic_pointer_cast<tavix::apl::Connector>(entity);
      if (connector && !set.count(connector.get()) && CheckReferencing(*connector, set)) {
        set.insert(connector.get());
        doomed.push_back(connector);
        added = true;
      }
    }
  }
  SortByEntityId(*view->GetDocument(), doomed);
  Delete(doomed);
  selector->Clear(true);
}

bool CheckReferencing(const tavix::apl::ConnectorTerminal& terminal, const PlanarObjectSet& set) {
  if (terminal.m_type == tavix::apl::ConnectorTerminal::TYPE_PART) {
    const boost::shared_ptr<tavix::apl::Part> part = terminal.m_part_data.m_ptr.lock();
    return part && set.count(part.get()) != 0;
  }
  if (terminal.m_type == tavix::apl::ConnectorTerminal::TYPE_CONNECTOR) {
    const boost::shared_ptr<tavix::apl::Connector> connector = terminal.m_connector_data.m_ptr.lock();
    return connector && set.count(connector.get()) != 0;
  }
  return false;
}

bool CheckReferencing(const tavix::apl::Connector& connector, const PlanarObjectSet& set) {
  return CheckReferencing(connector.GetSrcTerminal(), set) ||
         CheckReferencing(connector.GetDstTerminal(), set);
}

bool ValidCopyExists() {
  return tavix::apl::Cloner::ValidExists(Selection());
}

void CopySelected() {
  tavix::apl::Cloner* cloner = Manager()->GetCloner();
  cloner->Clear();
  cloner->ResetPasteCount();
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : Selection())
    cloner->Add(object);
  cloner->Snapshot();
}

void PasteSelected(tavix::apl::WinView* win_view, const tavix::base::Point2<int>* position) {
  tavix::apl::Selector* selector = Manager()->GetSelector();
  tavix::apl::Cloner* cloner = Manager()->GetCloner();
  selector->Clear(true);
  PlanarObjects copies;
  cloner->CloneInto(copies);
  if (copies.empty())
    return;
  const int n = cloner->GetPasteCount();
  tavix::apl::SketchPlane* plane = win_view->GetSketchPlane();
  const double pitch = tavix::apl::Setting::Instance()->GetGridPitch();
  tavix::base::Vector2<int> offset;
  if (position) {
    const tavix::base::Point2<int> p = plane->ToPlane(*position);
    const tavix::base::Box2<int> box = cloner->GetBox();
    if (tavix::apl::WinView::IsGridEnabled()) {
      const tavix::base::Box2<int> at(p, tavix::base::Point2<int>(p.x + box.width(), p.y + box.height()));
      offset = (at.lower() + plane->SnapToGrid(2.0 * pitch, at)) - box.lower();
    } else {
      offset = p - box.lower();
    }
  } else {
    const int step = tavix::apl::WinView::IsGridEnabled() ? static_cast<int>(pitch) : 20;
    offset = (n + 1) * tavix::base::Vector2<int>(step, step);
  }
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& copy : copies) {
    if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(copy.get())) {
      part->AttachSketchPlane(plane);
      part->SetOrigin(part->GetOrigin() + offset);
    } else if (tavix::apl::Connector* connector = dynamic_cast<tavix::apl::Connector*>(copy.get())) {
      connector->Attach(plane);
      for (int i = 0; i < connector->NodeSize(); ++i)
        connector->SetNode(i, connector->GetNode(i) + offset);
    }
  }
  Put(copies, win_view);
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& copy : copies)
    selector->Add(copy, win_view);
  if (!position)
    cloner->IncrementPasteCount();
  win_view->Render();
}

int GetPartOrder(int t) {
  // Ranges map value by value onto positions.
  const struct {
    int first, last, position;
  } ranges[] = {{0, 7, 0},     {20, 45, 0},    {60, 62, 0},    {70, 74, 0},   {80, 82, 0},   {90, 93, 1},
                {94, 108, 6},  {109, 109, 0},  {110, 113, 21}, {114, 114, 5}, {130, 130, 0}, {131, 134, 3},
                {135, 138, 9}, {139, 145, 15}, {146, 147, 1},  {148, 149, 7}, {150, 154, 0}, {155, 157, 6},
                {158, 166, 0}, {200, 200, 5},  {300, 300, 14}, {301, 301, 13}};
  for (const auto& range : ranges)
    if (range.first <= t && t <= range.last)
      return range.position + (t - range.first);
  return t;
}

}  // namespace gui

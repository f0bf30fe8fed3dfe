#pragma once

// Charts in task views of the front end: parts and connectors put through the verbs and settled (no
// history, modified count 0), their ids, what the view draws and what is selected.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "FrontFixture.h"
#include "fixtures/PartSamples.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/axis/JogDriveInfo.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Message.h"

namespace tavix {
namespace test {

typedef tavix::base::Point2<int> P;
typedef tavix::base::Vector2<int> V;

// A part information of the image type, part type and class.
template <class Info = tavix::apl::io::BitOutputInfo>
boost::shared_ptr<tavix::apl::PartInfo> MakeInfo(tavix::apl::ImageType::Value image, int part_type,
                                                 const std::string& comment = std::string()) {
  boost::shared_ptr<Info> info = boost::make_shared<Info>();
  info->m_ptype = static_cast<tavix::apl::PartType::Value>(part_type);
  info->m_itype = image;
  info->m_tag = "tag";
  info->m_comment = comment;
  return info;
}

inline boost::shared_ptr<tavix::apl::PartInfo> ProcessInfo(const std::string& comment = std::string()) {
  return MakeInfo(tavix::apl::ImageType::IT_PROCESS, tavix::apl::PartType::PT_IO_BIT_OUTPUT, comment);
}
inline boost::shared_ptr<tavix::apl::PartInfo> DecisionInfo() {
  return MakeInfo(tavix::apl::ImageType::IT_DECISION, tavix::apl::PartType::PT_IO_BIT_OUTPUT);
}
inline boost::shared_ptr<tavix::apl::PartInfo> EndPartInfo() {
  return MakeInfo<tavix::apl::other::EndInfo>(tavix::apl::ImageType::IT_TERMINATOR,
                                              tavix::apl::PartType::PT_OTHER_END);
}

class ChartFixture : public FrontFixture {
 public:
  ChartFixture() {
    tavix::apl::SetConnectorTrueString("yes");
    tavix::apl::SetConnectorFalseString("no");
  }
  ~ChartFixture() override {
    tavix::apl::SetConnectorTrueString(std::string());
    tavix::apl::SetConnectorFalseString(std::string());
  }

  tavix::apl::DocumentManager* Manager() { return tavix::apl::DocumentManager::Instance(); }
  tavix::apl::Selector* Selector() { return Manager()->GetSelector(); }

  // A task view at one sheet unit a pixel; m_origin is the sheet point at the top-left pixel.
  tavix::apl::WinView* OpenChart(const std::string& name) {
    tavix::apl::WinView* view = OpenTask(name);
    view->GetCore()->SetScale(kHeight / 2.0);
    m_origin = view->GetSketchPlane()->ToPlane(P(0, 0));
    return view;
  }

  // The window pixel of a sheet point.
  P Pixel(tavix::apl::WinView* view, const P& point) { return view->GetSketchPlane()->ToScreen(point); }

  // A new part at origin (sheet units, relative to m_origin) of w x h, not yet in the chart.
  boost::shared_ptr<tavix::apl::Part> NewPart(tavix::apl::WinView* view,
                                              boost::shared_ptr<tavix::apl::PartInfo> info, const P& origin,
                                              int w = 80, int h = 40) {
    boost::shared_ptr<tavix::apl::Part> part =
        tavix::apl::Part::New(info, SampleDesign(w, h), view->GetSketchPlane());
    part->SetOrigin(At(origin));
    return part;
  }

  P At(const P& relative) const { return P(m_origin.x + relative.x, m_origin.y + relative.y); }

  boost::shared_ptr<tavix::apl::Connector> NewConnector(tavix::apl::WinView* view,
                                                        tavix::apl::Connector::Type type,
                                                        const tavix::apl::ConnectorTerminal& src,
                                                        const tavix::apl::ConnectorTerminal& dst,
                                                        const std::vector<P>& nodes = std::vector<P>()) {
    tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
    boost::shared_ptr<tavix::apl::ConnectorDesign> design =
        type == tavix::apl::Connector::TYPE_TRUE    ? setting->GetConnectorDesign1()
        : type == tavix::apl::Connector::TYPE_FALSE ? setting->GetConnectorDesign2()
                                                    : setting->GetConnectorDesign0();
    boost::shared_ptr<tavix::apl::Connector> connector =
        tavix::apl::Connector::New(type, src, dst, design, view->GetSketchPlane());
    std::vector<P> placed;
    for (const P& node : nodes)
      placed.push_back(At(node));
    connector->SetNodes(placed);
    return connector;
  }

  // Puts the objects through the verb and settles the history.
  template <class T>
  boost::shared_ptr<T> Add(tavix::apl::WinView* view, const boost::shared_ptr<T>& object) {
    gui::Put(object, view);
    Manager()->CommitCommand();
    Settle(view);
    return object;
  }

  void Settle(tavix::apl::WinView* view) {
    Manager()->ClearHistory();
    view->GetDocument()->SetModifiedCount(0);
    Selector()->Clear(false);
  }

  static tavix::apl::ConnectorTerminal Joint(const boost::shared_ptr<tavix::apl::Part>& part, int joint) {
    return tavix::apl::ConnectorTerminal(static_cast<tavix::apl::ConnectorTerminal::Joint>(joint), part);
  }
  static tavix::apl::ConnectorTerminal OnConnector(const boost::shared_ptr<tavix::apl::Connector>& target,
                                                   int vertex = 0, double param = 0.5) {
    tavix::apl::ConnectorTerminal::ConnectorData data;
    data.m_vertex_id = vertex;
    data.m_param = param;
    data.m_ptr = target;
    return tavix::apl::ConnectorTerminal(data);
  }

  int Id(tavix::apl::WinView* view, const boost::shared_ptr<tavix::apl::PlanarObject>& object) {
    return view->GetDocument()->GetRepository()->Find(object.get());
  }

  // The ids of the selected objects, in the selection's order (-1 for one the document does not hold).
  std::vector<int> SelectedIds(tavix::apl::WinView* view) {
    std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
    Selector()->GetSelection(selection);
    std::vector<int> ids;
    for (const auto& entity : selection)
      ids.push_back(view->GetDocument()->GetRepository()->Find(entity.lock().get()));
    return ids;
  }

  // The scenes that the view draws in its window.
  std::vector<tavix::core::Scene*> PickWindow(tavix::apl::WinView* view) {
    std::vector<tavix::core::Scene*> hits;
    struct Pick : public tavix::apl::WinView::Handler {
      bool OnLButtonDown(tavix::apl::WinView* v, const tavix::apl::WinView::MouseEventArg&) override {
        v->GetCore()->PickArea(tavix::base::Box2<int>(P(0, 0), P(kWidth, kHeight)), 0, nullptr, *m_hits);
        return true;
      }
      std::vector<tavix::core::Scene*>* m_hits = nullptr;
    } pick;
    pick.m_hits = &hits;
    view->Render();
    tavix::apl::WinView::PushHandler(&pick);
    view->WindowProc(tavix::os::WM_LBUTTONDOWN, tavix::apl::WinView::MouseEventArg());
    tavix::apl::WinView::PopHandler();
    return hits;
  }

  // Whether the view draws the object in its window.
  bool Drawn(tavix::apl::WinView* view, const boost::shared_ptr<tavix::apl::PlanarObject>& object) {
    const std::vector<tavix::core::Scene*> hits = PickWindow(view);
    return std::find(hits.begin(), hits.end(), object->GetScene().lock().get()) != hits.end();
  }

  P m_origin;
};

}  // namespace test
}  // namespace tavix

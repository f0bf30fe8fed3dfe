#pragma once

// Mode handlers driven as a user's mouse and keys would, through the view's WindowProc: a chart of
// parts (a process, a decision, an end part), connectors and one connector ending on another, named by
// letters; the handler is pushed for the test and popped at its end, with Shift up and the snap-line
// and grid switches as they were.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/Key.h"
#include "tavix/os/Message.h"

namespace tavix {
namespace test {

// Runs f from inside the view's input, where its context is current (picking needs it).
inline void InInputFront(tavix::apl::WinView* view, std::function<void(tavix::apl::WinView*)> f) {
  struct Call : public tavix::apl::WinView::Handler {
    bool OnLButtonDown(tavix::apl::WinView* v, const tavix::apl::WinView::MouseEventArg&) override {
      m_f(v);
      return true;
    }
    std::function<void(tavix::apl::WinView*)> m_f;
  } call;
  call.m_f = std::move(f);
  tavix::apl::WinView::PushHandler(&call);
  view->WindowProc(tavix::os::WM_LBUTTONDOWN, tavix::apl::WinView::MouseEventArg());
  tavix::apl::WinView::PopHandler();
}

class HandlerFixture : public ChartFixture {
 public:
  HandlerFixture()
      : m_grid(tavix::apl::WinView::IsGridEnabled()), m_lines(tavix::apl::WinView::IsSnapLinesEnabled()) {}
  ~HandlerFixture() override {
    if (m_handler)
      tavix::apl::WinView::PopHandler();
    tavix::os::SetKeyState(tavix::os::VK_SHIFT, false);
    tavix::apl::WinView::EnableGrid(m_grid);
    tavix::apl::WinView::EnableSnapLines(m_lines);
  }

  void Use(tavix::apl::WinView::Handler* handler) {
    tavix::apl::WinView::PushHandler(handler);
    m_handler = handler;
  }

  // The message at the sheet point (relative to m_origin) of the view; true when handled.
  bool Send(tavix::apl::WinView* view, unsigned int message, const P& point, int key = 0) {
    tavix::apl::WinView::MouseEventArg arg;
    arg.m_point = Pixel(view, At(point));
    arg.m_key = key;
    return view->WindowProc(message, arg) == 0;
  }
  bool Down(const P& point) { return Send(view, tavix::os::WM_LBUTTONDOWN, point); }
  bool Move(const P& point) { return Send(view, tavix::os::WM_MOUSEMOVE, point); }
  bool Up(const P& point) { return Send(view, tavix::os::WM_LBUTTONUP, point); }
  bool Key(int key) { return Send(view, tavix::os::WM_KEYDOWN, P(0, 0), key); }
  // Press, moves through each point, release at the last.
  void Drag(const P& from, const std::vector<P>& through) {
    Down(from);
    for (const P& point : through)
      Move(point);
    Up(through.empty() ? from : through.back());
  }
  static void Shift(bool down) { tavix::os::SetKeyState(tavix::os::VK_SHIFT, down); }

  // The chart, in sheet units relative to m_origin:
  //   A process (40, 20), D decision (40, 120), E end part (40, 240), B process (160, 20),
  //   F process (300, 20), all 80 x 40;
  //   c1 A bottom -> D top; c2 D bottom -> E top (true); c3 D right -> (280, 140) -> (280, 260) ->
  //   E right (false); c4 B bottom -> the middle of c3's first segment, at (200, 140).
  void BuildChart() {
    view = OpenChart("main");
    using tavix::apl::Connector;
    parts["A"] = Add(view, NewPart(view, ProcessInfo(), P(40, 20)));
    parts["D"] = Add(view, NewPart(view, DecisionInfo(), P(40, 120)));
    parts["E"] = Add(view, NewPart(view, EndPartInfo(), P(40, 240)));
    parts["B"] = Add(view, NewPart(view, ProcessInfo(), P(160, 20)));
    parts["F"] = Add(view, NewPart(view, ProcessInfo(), P(300, 20)));
    connectors["c1"] =
        Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["A"], 3), Joint(parts["D"], 1)));
    connectors["c2"] =
        Add(view, NewConnector(view, Connector::TYPE_TRUE, Joint(parts["D"], 3), Joint(parts["E"], 1)));
    connectors["c3"] = Add(view, NewConnector(view, Connector::TYPE_FALSE, Joint(parts["D"], 4),
                                              Joint(parts["E"], 4), {P(280, 140), P(280, 260)}));
    connectors["c4"] = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["B"], 3),
                                              OnConnector(connectors["c3"], 0, 0.5)));
    // Parts are laid out for picking by their first drawing.
    view->Render();
  }

  tavix::apl::PlanarObject* Object(const std::string& name) {
    if (parts.count(name))
      return parts[name].get();
    return connectors.count(name) ? connectors[name].get() : nullptr;
  }

  // The names of the selected objects, sorted, separated by blanks.
  std::string Selected() {
    std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
    Selector()->GetSelection(selection);
    std::set<std::string> names;
    for (const auto& entity : selection) {
      const tavix::apl::SelectableEntity* live = entity.lock().get();
      std::string name = "?";
      for (const auto& part : parts)
        if (part.second.get() == live)
          name = part.first;
      for (const auto& connector : connectors)
        if (connector.second.get() == live)
          name = connector.first;
      names.insert(name);
    }
    std::string text;
    for (const std::string& name : names)
      text += (text.empty() ? "" : " ") + name;
    return text;
  }

  // Selects the named objects (blank-separated), the first alone when there is one.
  void Select(const std::string& names) {
    Selector()->Clear(false);
    std::vector<std::string> list;
    std::string name;
    for (char c : names + " ") {
      if (c != ' ') {
        name += c;
      } else if (!name.empty()) {
        list.push_back(name);
        name.clear();
      }
    }
    for (const std::string& each : list) {
      boost::shared_ptr<tavix::apl::PlanarObject> object =
          parts.count(each) ? boost::shared_ptr<tavix::apl::PlanarObject>(parts[each])
                            : boost::shared_ptr<tavix::apl::PlanarObject>(connectors[each]);
      if (list.size() == 1)
        Selector()->SelectOnly(object, view);
      else
        Selector()->Add(object, view);
    }
  }

  // A part's origin relative to m_origin.
  P Origin(const std::string& name) {
    const P o = parts[name]->GetOrigin();
    return P(o.x - m_origin.x, o.y - m_origin.y);
  }
  // A connector's vertex relative to m_origin.
  P Vertex(const std::string& name, int i) {
    const P v = connectors[name]->GetVertex(i);
    return P(v.x - m_origin.x, v.y - m_origin.y);
  }
  // The connectors of the view's document.
  int ConnectorCount() {
    int count = 0;
    view->GetDocument()->GetRepository()->Visit(
        [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
          if (boost::dynamic_pointer_cast<tavix::apl::Connector>(entity))
            ++count;
        });
    return count;
  }
  int Modified() { return view->GetDocument()->GetModifiedCount(); }
  int Session() { return Manager()->GetSessionCommandCount(); }

  tavix::apl::WinView* view = nullptr;
  std::map<std::string, boost::shared_ptr<tavix::apl::Part> > parts;
  std::map<std::string, boost::shared_ptr<tavix::apl::Connector> > connectors;

 private:
  tavix::apl::WinView::Handler* m_handler = nullptr;
  bool m_grid;
  bool m_lines;
};

}  // namespace test
}  // namespace tavix

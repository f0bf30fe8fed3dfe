// Every edit command driven through its verb and the document manager on a real program in a task
// window: the state after execute, undo and redo, the selection, the modified count, the command flag
// and the task window brought to the front by undo and redo.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "gui/FrontEndHelpers.h"
#include "gui/cmd/ModifyCommands.h"
#include "gui/gui_private_api.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Document;
using tavix::apl::Part;
using tavix::apl::WinView;
using tavix::test::P;
using tavix::test::V;

typedef tavix::base::Color4<unsigned char> Rgba;

enum Step { EXECUTED, UNDONE, REDONE };
const char* const kStepNames[] = {"executed", "undone", "redone"};

class CommandTableTest : public tavix::test::ChartFixture {
 public:
  // Parts a, b (process), d (decision), e, f (process); k from a's bottom to b's top with three nodes,
  // t the true branch from d's bottom to e's top. Ids: 0 sheet, 1 foreground layer, 2 start part, then
  // a 3, b 4, d 5, e 6, f 7, k 8, t 9.
  struct Chart {
    WinView* view = nullptr;
    boost::shared_ptr<Part> a, b, d, e, f, extra;
    boost::shared_ptr<Connector> k, t;
    boost::shared_ptr<tavix::apl::PlanarObject> put;
    std::vector<std::string> calls;
  };

  void Build(Chart& c, const std::string& name) {
    c.view = OpenChart(name);
    c.a = Add(c.view, NewPart(c.view, tavix::test::ProcessInfo("a"), P(20, 20)));
    c.b = Add(c.view, NewPart(c.view, tavix::test::ProcessInfo("b"), P(20, 120)));
    c.d = Add(c.view, NewPart(c.view, tavix::test::DecisionInfo(), P(200, 20)));
    c.e = Add(c.view, NewPart(c.view, tavix::test::ProcessInfo("e"), P(200, 150)));
    c.f = Add(c.view, NewPart(c.view, tavix::test::ProcessInfo("f"), P(300, 150)));
    c.k = Add(c.view, NewConnector(c.view, Connector::TYPE_NORMAL, Joint(c.a, 3), Joint(c.b, 1),
                                   {P(40, 80), P(40, 100), P(60, 100)}));
    c.t = Add(c.view, NewConnector(c.view, Connector::TYPE_TRUE, Joint(c.d, 3), Joint(c.e, 1)));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    info.m_sstate = tavix::apl::TaskInfo::SU_STOP;
    info.m_estate = tavix::apl::TaskInfo::EY_STOP;
    c.view->GetDocument()->SetTaskInfo(info);
    ASSERT_EQ(9, Id(c.view, c.t));
    gui::FrontEndCallbacks& table = gui::FrontEndCallbacks::Instance();
    table.update_menu = [&c] { c.calls.push_back("menu"); };
    table.reset_parameter_target = [&c] { c.calls.push_back("reset"); };
    table.rename_document = [&c](const std::string& from, const std::string& to, bool clear) {
      c.calls.push_back("rename" + std::string(clear ? " clear" : ""));
      EXPECT_EQ(from, c.view->GetDocument()->GetPathName());
      return c.view->GetDocument()->Rename(to);
    };
  }

  // The part of the terminal and its joint, or the target connector's id, or the free point.
  std::string End(WinView* view, const ConnectorTerminal& terminal) {
    switch (terminal.m_type) {
      case ConnectorTerminal::TYPE_PART:
        return "part " + std::to_string(Id(view, terminal.m_part_data.m_ptr.lock())) + " joint " +
               std::to_string(terminal.m_part_data.m_joint);
      case ConnectorTerminal::TYPE_CONNECTOR:
        return "connector " + std::to_string(Id(view, terminal.m_connector_data.m_ptr.lock()));
      case ConnectorTerminal::TYPE_POINT:
        return "point " + std::to_string(terminal.m_pos.x - m_origin.x) + "," +
               std::to_string(terminal.m_pos.y - m_origin.y);
      default:
        return "unknown";
    }
  }

  std::vector<P> Nodes(const boost::shared_ptr<Connector>& connector) {
    std::vector<P> nodes;
    for (int i = 0; i < connector->NodeSize(); ++i)
      nodes.push_back(P(connector->GetNode(i).x - m_origin.x, connector->GetNode(i).y - m_origin.y));
    return nodes;
  }

  P Origin(const boost::shared_ptr<Part>& part) {
    return P(part->GetOrigin().x - m_origin.x, part->GetOrigin().y - m_origin.y);
  }
};

TEST_F(CommandTableTest, EveryCommandExecutesCommitsUndoesAndRedoes) {
  typedef std::function<void(CommandTableTest&, Chart&)> Act;
  typedef std::function<void(CommandTableTest&, Chart&, Step)> Check;
  struct Row {
    const char* name;
    Act act;
    Check check;
  };
  const V move(5, -3);
  const std::vector<Row> rows = {
      {"put a part",
       [](CommandTableTest& f, Chart& c) {
         c.put = f.NewPart(c.view, tavix::test::ProcessInfo("new"), P(300, 20));
         gui::Put(c.put, c.view);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         // The smallest free id; selected only by redo.
         EXPECT_EQ(s == UNDONE ? -1 : 10, f.Id(c.view, c.put));
         EXPECT_EQ(s != UNDONE, f.Drawn(c.view, c.put));
         EXPECT_EQ(s == REDONE ? std::vector<int>{10} : std::vector<int>{}, f.SelectedIds(c.view));
         if (s != UNDONE) {
           EXPECT_EQ(10, boost::static_pointer_cast<Part>(c.put)->GetZOrder());
         }
       }},
      {"put a connector",
       [](CommandTableTest& f, Chart& c) {
         c.put = f.NewConnector(c.view, Connector::TYPE_NORMAL, Joint(c.f, 4),
                                ConnectorTerminal(f.At(P(390, 170))));
         gui::Put(c.put, c.view);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? -1 : 10, f.Id(c.view, c.put));
         EXPECT_EQ(s != UNDONE, f.Drawn(c.view, c.put));
         EXPECT_EQ(s == REDONE ? std::vector<int>{10} : std::vector<int>{}, f.SelectedIds(c.view));
       }},
      {"delete three",
       [](CommandTableTest&, Chart& c) {
         gui::Delete({c.b, c.e, c.f});
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         // Undo brings the same objects back under their ids, selected; deleted objects leave the selection.
         const std::vector<int> ids = {f.Id(c.view, c.b), f.Id(c.view, c.e), f.Id(c.view, c.f)};
         EXPECT_EQ(s == UNDONE ? std::vector<int>({4, 6, 7}) : std::vector<int>({-1, -1, -1}), ids);
         EXPECT_EQ(s == UNDONE, f.Drawn(c.view, c.e));
         EXPECT_EQ(s == UNDONE ? std::vector<int>({4, 6, 7}) : std::vector<int>{}, f.SelectedIds(c.view));
       }},
      {"move by (5, -3)",
       [move](CommandTableTest&, Chart& c) {
         gui::Translate({c.a, c.d}, move, false);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? P(20, 20) : P(25, 17), f.Origin(c.a));
         EXPECT_EQ(s == UNDONE ? P(200, 20) : P(205, 17), f.Origin(c.d));
         // The connectors follow their sources; the nodes of k stay (k was not moved).
         EXPECT_EQ(c.k->CalcSrcPoint(c.k->GetSrcTerminal()), c.k->GetVertex(0));
         EXPECT_EQ(c.t->CalcSrcPoint(c.t->GetSrcTerminal()), c.t->GetVertex(0));
         EXPECT_EQ((std::vector<P>{P(40, 80), P(40, 100), P(60, 100)}), f.Nodes(c.k));
         EXPECT_EQ((std::vector<int>{3, 5}), f.SelectedIds(c.view));
       }},
      {"source to the false side",
       [](CommandTableTest&, Chart& c) {
         gui::ModifySrc(c.t, c.t->GetSrcTerminal(), Connector::TYPE_FALSE, Joint(c.d, 2));
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? Connector::TYPE_TRUE : Connector::TYPE_FALSE, c.t->GetType());
         EXPECT_EQ(s == UNDONE ? "yes" : "no", c.t->GetDesign()->m_src_text_box.m_text);
         EXPECT_EQ(s == UNDONE ? "part 5 joint 3" : "part 5 joint 2", f.End(c.view, c.t->GetSrcTerminal()));
         EXPECT_EQ(c.t->CalcSrcPoint(c.t->GetSrcTerminal()), c.t->GetVertex(0));
         EXPECT_EQ(std::vector<int>{9}, f.SelectedIds(c.view));
       }},
      {"destination to another part",
       [](CommandTableTest&, Chart& c) { gui::ModifyDst(c.k, c.k->GetDstTerminal(), Joint(c.f, 1), true); },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? "part 4 joint 1" : "part 7 joint 1", f.End(c.view, c.k->GetDstTerminal()));
         EXPECT_EQ(c.k->CalcDstPoint(c.k->GetDstTerminal()), c.k->GetVertex(c.k->VertexSize() - 1));
         EXPECT_EQ(std::vector<int>{8}, f.SelectedIds(c.view));
       }},
      {"insert a node", [](CommandTableTest& f, Chart& c) { gui::InsertNode(c.k, 1, f.At(P(50, 90))); },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? std::vector<P>({P(40, 80), P(40, 100), P(60, 100)})
                               : std::vector<P>({P(40, 80), P(50, 90), P(40, 100), P(60, 100)}),
                   f.Nodes(c.k));
         EXPECT_EQ(f.At(f.Nodes(c.k)[1]), c.k->GetVertex(2));
         EXPECT_EQ(std::vector<int>{8}, f.SelectedIds(c.view));
       }},
      {"remove node 2", [](CommandTableTest&, Chart& c) { gui::RemoveNode(c.k, 2); },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? std::vector<P>({P(40, 80), P(40, 100), P(60, 100)})
                               : std::vector<P>({P(40, 80), P(40, 100)}),
                   f.Nodes(c.k));
         EXPECT_EQ(std::vector<int>{8}, f.SelectedIds(c.view));
       }},
      {"move a node, selection kept",
       [](CommandTableTest& f, Chart& c) {
         f.Selector()->SelectOnly(c.a, c.view);
         gui::TranslateNode(c.k, 0, V(7, 0), false);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? P(40, 80) : P(47, 80), f.Nodes(c.k)[0]);
         EXPECT_EQ(f.At(f.Nodes(c.k)[0]), c.k->GetVertex(1));
         EXPECT_EQ(std::vector<int>{3}, f.SelectedIds(c.view));
       }},
      {"parameters of a drive part",
       [](CommandTableTest& f, Chart& c) {
         c.extra = f.Add(c.view, f.NewPart(c.view,
                                           tavix::test::MakeInfo<tavix::apl::axis::JogDriveInfo>(
                                               tavix::apl::ImageType::IT_PROCESS,
                                               tavix::apl::PartType::PT_AXIS_JOG_DRIVE, "old"),
                                           P(300, 240)));
         boost::shared_ptr<tavix::apl::PartInfo> info = c.extra->GetPartInfo()->Clone();
         info->m_comment = "new";
         gui::ModifyParameter(c.extra, info);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? "old" : "new", c.extra->GetPartInfo()->m_comment);
         EXPECT_TRUE(dynamic_cast<tavix::apl::axis::JogDriveInfo*>(c.extra->GetPartInfo().get()));
         EXPECT_EQ(std::vector<int>{10}, f.SelectedIds(c.view));
         // The axis form shows, owned by the main form; the standard form stays hidden.
         EXPECT_TRUE(f.m_main->parameter_form_Axis->Visible());
         EXPECT_EQ(f.m_main, f.m_main->parameter_form_Axis->Owner());
         EXPECT_FALSE(f.m_main->parameter_form->Visible());
         EXPECT_EQ((std::vector<std::string>{"reset", "menu"}), c.calls);
         // A user's closing hides it; the next step shows it again.
         f.m_main->parameter_form_Axis->Hide();
         c.calls.clear();
       }},
      {"parameters of a plain part",
       [](CommandTableTest&, Chart& c) { gui::ModifyParameter(c.a, tavix::test::ProcessInfo("changed")); },
       [](CommandTableTest& f, Chart& c, Step s) {
         EXPECT_EQ(s == UNDONE ? "a" : "changed", c.a->GetPartInfo()->m_comment);
         EXPECT_EQ(std::vector<int>{3}, f.SelectedIds(c.view));
         EXPECT_TRUE(f.m_main->parameter_form->Visible());
         EXPECT_FALSE(f.m_main->parameter_form_Axis->Visible());
         f.m_main->parameter_form->Hide();
       }},
      {"width 120 on 100, width only",
       [](CommandTableTest& f, Chart& c) {
         c.extra = f.Add(c.view, f.NewPart(c.view, tavix::test::ProcessInfo("w"), P(100, 240), 100, 40));
         gui::ModifyProperty({c.extra}, tavix::base::Size2<int>(120, 99), true, false, 30, false,
                             Rgba(1, 2, 3, 4), false, false, Rgba(1, 2, 3, 4), false, false, Rgba(1, 2, 3, 4),
                             false, false);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         const tavix::base::Size2<int> size = c.extra->GetPartDesign()->m_panel_size;
         EXPECT_EQ(s == UNDONE ? 100 : 120, size.width());
         EXPECT_EQ(40, size.height());
         EXPECT_EQ(s == UNDONE ? P(100, 240) : P(90, 240), f.Origin(c.extra));
         EXPECT_EQ(10, c.extra->GetPartDesign()->m_text_box.m_font_size);
         EXPECT_EQ(tavix::glps::Color(Rgba(180, 200, 255, 255)), c.extra->GetPartDesign()->m_fill.color);
         EXPECT_EQ(s == EXECUTED ? std::vector<int>{} : std::vector<int>{10}, f.SelectedIds(c.view));
       }},
      {"grow by 5 and shrink by 5, and back exactly",
       [](CommandTableTest& f, Chart& c) {
         c.extra = f.Add(c.view, f.NewPart(c.view, tavix::test::ProcessInfo("w"), P(100, 240), 100, 40));
         gui::ModifyProperty({c.extra}, tavix::base::Size2<int>(105, 35), true, true, 14, true,
                             Rgba(1, 2, 3, 4), true, false, Rgba(5, 6, 7, 8), false, true,
                             Rgba(9, 10, 11, 12), true, true);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         const tavix::apl::PartDesign& d = *c.extra->GetPartDesign();
         EXPECT_EQ(s == UNDONE ? P(100, 240) : P(98, 242), f.Origin(c.extra));
         EXPECT_EQ(s == UNDONE ? tavix::base::Size2<int>(100, 40) : tavix::base::Size2<int>(105, 35),
                   d.m_panel_size);
         EXPECT_EQ(s == UNDONE ? 10 : 14, d.m_text_box.m_font_size);
         EXPECT_EQ(tavix::glps::Color(s == UNDONE ? Rgba(180, 200, 255, 255) : Rgba(1, 2, 3, 255)),
                   d.m_fill.color);
         EXPECT_EQ(tavix::glps::Color(s == UNDONE ? Rgba(0, 0, 0, 0) : Rgba(0, 0, 0, 8)),
                   d.m_text_box.m_bg.color);
         EXPECT_EQ(tavix::glps::Color(s == UNDONE ? Rgba(0, 0, 0, 255) : Rgba(9, 10, 11, 12)),
                   d.m_text_box.m_text_color);
       }},
      {"alpha only on two parts",
       [](CommandTableTest&, Chart& c) {
         boost::shared_ptr<tavix::apl::PartDesign> design = c.b->GetPartDesign()->Clone();
         design->m_fill = tavix::glps::Fill(Rgba(10, 20, 30, 255));
         c.b->SetPartDesign(design);
         gui::ModifyProperty({c.b, c.a}, tavix::base::Size2<int>(1, 1), false, false, 1, false,
                             Rgba(99, 99, 99, 77), false, true, Rgba(1, 2, 3, 4), false, false,
                             Rgba(1, 2, 3, 4), false, false);
       },
       [](CommandTableTest& f, Chart& c, Step s) {
         const unsigned char alpha = s == UNDONE ? 255 : 77;
         EXPECT_EQ(tavix::glps::Color(Rgba(180, 200, 255, alpha)), c.a->GetPartDesign()->m_fill.color);
         EXPECT_EQ(tavix::glps::Color(Rgba(10, 20, 30, alpha)), c.b->GetPartDesign()->m_fill.color);
         EXPECT_EQ(P(20, 20), f.Origin(c.a));
         EXPECT_EQ(tavix::base::Size2<int>(80, 40), c.a->GetPartDesign()->m_panel_size);
         // The view of the first part, in the order given.
         EXPECT_EQ(s == EXECUTED ? std::vector<int>{} : std::vector<int>({4, 3}), f.SelectedIds(c.view));
       }},
      {"rename the program",
       [](CommandTableTest&, Chart& c) { gui::ModifyTaskName(c.view->GetDocument(), "renamed"); },
       [](CommandTableTest& f, Chart& c, Step s) {
         const std::string name = s == UNDONE ? "rename the program" : "renamed";
         EXPECT_EQ(f.m_project / (name + ".design"), c.view->GetDocument()->GetPathName());
         EXPECT_TRUE(std::filesystem::is_regular_file(f.m_project / (name + ".design")));
         EXPECT_EQ(std::vector<std::string>{"rename"}, c.calls);
         c.calls.clear();
       }},
      {"task information",
       [](CommandTableTest&, Chart& c) {
         tavix::apl::TaskInfo info;
         info.m_ttype = tavix::apl::TaskInfo::TT_SUBROUTINE;
         info.m_sstate = tavix::apl::TaskInfo::SU_START;
         info.m_estate = tavix::apl::TaskInfo::EY_CONTINUE;
         gui::ModifyParameter(c.view->GetDocument(), info);
       },
       [](CommandTableTest&, Chart& c, Step s) {
         const tavix::apl::TaskInfo info = c.view->GetDocument()->GetTaskInfo();
         EXPECT_EQ(s == UNDONE ? tavix::apl::TaskInfo::TT_NORMAL : tavix::apl::TaskInfo::TT_SUBROUTINE,
                   info.m_ttype);
         EXPECT_EQ(s == UNDONE ? tavix::apl::TaskInfo::SU_STOP : tavix::apl::TaskInfo::SU_START,
                   info.m_sstate);
         EXPECT_EQ(s == UNDONE ? tavix::apl::TaskInfo::EY_STOP : tavix::apl::TaskInfo::EY_CONTINUE,
                   info.m_estate);
       }},
      {"frame",
       [](CommandTableTest& f, Chart& c) {
         tavix::apl::SketchPlane::FrameSetting setting;
         setting.m_type = 1;
         setting.m_direction = 1;
         setting.m_scale = 2.0;
         f.Manager()->ExecuteCommand(boost::make_shared<gui::propertylistener__::ModifyFramePropertyCommand>(
             c.view, setting, tavix::base::Box2<int>(P(-10, -20), P(3350, 2356))));
       },
       [](CommandTableTest&, Chart& c, Step s) {
         const tavix::apl::SketchPlane& plane = *c.view->GetSketchPlane();
         EXPECT_EQ(s == UNDONE ? 0 : 1, plane.GetFrameSetting().m_type);
         EXPECT_EQ(s == UNDONE ? 0 : 1, plane.GetFrameSetting().m_direction);
         EXPECT_EQ(s == UNDONE ? 1.0 : 2.0, plane.GetFrameSetting().m_scale);
         if (s != UNDONE) {
           EXPECT_EQ(tavix::base::Box2<int>(P(-10, -20), P(3350, 2356)), plane.GetFrame());
         }
         // Undo and redo refresh the menus.
         EXPECT_EQ(s == EXECUTED ? std::vector<std::string>{} : std::vector<std::string>{"menu"}, c.calls);
         c.calls.clear();
       }},
  };

  // Another task window, brought to the front before every undo and redo.
  OpenTask("other");
  const boost::shared_ptr<hst::TaskForm> other = m_tasks.back();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Chart c;
    Build(c, row.name);
    const boost::shared_ptr<hst::TaskForm> task = m_tasks.back();
    const tavix::base::Box2<int> frame = c.view->GetSketchPlane()->GetFrame();
    Document* document = c.view->GetDocument();

    row.act(*this, c);
    EXPECT_EQ(1, Manager()->GetSessionCommandCount());
    EXPECT_EQ(Document::CF_EXECUTE, document->GetCommandFlag());
    Manager()->CommitCommand();
    EXPECT_EQ(1, document->GetModifiedCount());
    EXPECT_EQ(Document::CF_NONE, document->GetCommandFlag());
    row.check(*this, c, EXECUTED);

    other->Activate();
    ASSERT_TRUE(Manager()->CanUndo());
    Manager()->Undo();
    EXPECT_EQ(0, document->GetModifiedCount());
    EXPECT_EQ(Document::CF_NONE, document->GetCommandFlag());
    EXPECT_EQ(task, m_main->ActiveMdiChild());
    row.check(*this, c, UNDONE);
    if (std::string(row.name) != "frame") {
      EXPECT_EQ(frame, c.view->GetSketchPlane()->GetFrame());
    }

    other->Activate();
    ASSERT_TRUE(Manager()->CanRedo());
    Manager()->Redo();
    EXPECT_EQ(1, document->GetModifiedCount());
    EXPECT_EQ(task, m_main->ActiveMdiChild());
    row.check(*this, c, REDONE);
    Manager()->ClearHistory();
    gui::FrontEndCallbacks::Instance() = gui::FrontEndCallbacks();
  }
}

}  // namespace

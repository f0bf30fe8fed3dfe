// The front end on the host model, started through the host-entry library as the host starts it (a main
// form whose events go to the event hub, a project directory of programs), timed as BenchRatio.h
// describes.
//
// Every program is the same chart: the start part and 40 bit-output parts of the settings' default design
// in 5 rows, each joined to the next by a connector, saved by the editor (design and output file).
//
// BM_OpenAllPrograms: the host's open-all over a project of 100 programs (each opened into a task window
// of its own: the document loaded and locked, its task view made on the window's panel, sized and drawn,
// the window placed in the cascade, then the central refresh), against Document::Open of the same 100
// programs alone (loaded and locked). Open programs keep their files locked, so the baseline opens
// byte-identical copies in a second directory; the windows and the baseline's documents are closed after
// each iteration, untimed.
//
// BM_HandledMouseUp: with 20 task windows open, a click on a part of the active window's chart as the
// host raises it (mouse down and mouse up on the drawing panel: the hub, the listener, the view's
// WindowProc and the selection handler, which selects the part and draws; then the listener's refresh of
// the menus, the 20 windows' titles and scroll bars and the zoom box), against the same press and release
// given to WinView::WindowProc alone. The press is what makes the release one that the handler handles.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "fixtures/TempDir.h"
#include "gui/EventListener.h"
#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "hst/TaskForm.h"
#include "ldr/Api.h"
#include "ldr/EventManager.h"
#include "ldr/HostEventForwarder.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Message.h"
#include "tavix/os/Module.h"
#include "tavix/os/Window.h"

namespace {

namespace apl = tavix::apl;
namespace fs = std::filesystem;

constexpr int kParts = 40;

// The editor started on a shown main form over a project of `programs` copies of the chart, with a
// byte-identical copy of the project beside it.
class Editor {
 public:
  explicit Editor(int programs) : m_host("tavix-front-bench-") {
    m_project = m_host.path() + "/project";
    m_copies = m_host.path() + "/copies";
    fs::create_directories(m_project);
    fs::create_directories(m_copies);
    tavix::os::SetHostDirectory(m_host.path());
    tavix::test::WriteFile(m_host.path() + "/input.txt", "[IO]\nInputName1=in one\n");
    tavix::test::WriteFile(m_host.path() + "/config.xml", "");
    hst::Resources::LoadTableText("IDS_DEFAULT_FONTNAME=DejaVu Sans\n");
    hst::SetHostEventHook(ldr::HostEventForwarder::New());
    m_main = hst::MainForm::New();
    m_main->SetText("tavix-front-bench");
    m_main->SetSize(hst::Size(1600, 1200));
    m_main->Show();
    if (!ldr::Api::Initialize(m_main->Handle(), "", "", m_project))
      std::abort();
    SaveChart(m_project + "/p000.design");
    for (int i = 0; i < programs; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "p%03d", i);
      for (const char* extension : {".design", ".output"}) {
        const std::string from = m_project + "/p000" + extension;
        if (i > 0)
          fs::copy_file(from, m_project + "/" + name + extension, fs::copy_options::overwrite_existing);
        fs::copy_file(from, m_copies + "/" + name + extension, fs::copy_options::overwrite_existing);
      }
      m_copy_paths.push_back(m_copies + "/" + name + ".design");
    }
  }
  ~Editor() {
    CloseAll();
    ldr::Api::Terminate();
    m_main->Dispose();
    hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
    tavix::os::SetHostDirectory(std::string());
  }

  void OpenAll() { ldr::EventManager::Instance().OpenAllPrg(); }
  void CloseAll() {
    for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
      child->Close();
  }
  std::size_t Windows() const { return m_main->MdiChildren().size(); }
  const std::vector<std::string>& CopyPaths() const { return m_copy_paths; }
  hst::MainForm& Main() { return *m_main; }

 private:
  // The chart, drawn by a view of its own window and saved by the editor's document.
  static void SaveChart(const std::string& path) {
    const tavix::os::HWND hwnd = tavix::os::CreateWindow(800, 600, "tavix-front-bench-chart");
    {
      boost::shared_ptr<apl::WinView> view = apl::WinView::New(hwnd, path);
      tavix::base::Size2<int> stored(-1, -1);
      if (!view->Initialize(tavix::base::Size2<int>(800, 600), stored, nullptr))
        std::abort();
      apl::Document& document = *view->GetDocument();
      apl::TaskInfo info;
      info.m_ttype = apl::TaskInfo::TT_NORMAL;
      document.SetTaskInfo(info);
      tavix::core::Repository& repository = *document.GetRepository();
      apl::Setting& setting = *apl::Setting::Instance();
      boost::shared_ptr<apl::Part> previous;
      for (int i = 0; i < kParts; ++i) {
        const boost::shared_ptr<apl::Part> part =
            apl::Part::New(apl::GeneratePartInfo(apl::PartType::PT_IO_BIT_OUTPUT), setting.GetDefaultDesign(),
                           view->GetSketchPlane());
        part->SetOrigin(tavix::base::Point2<int>(100 + (i % 8) * 120, 200 + (i / 8) * 100));
        part->SetZOrder(repository.Add(part));
        view->GetVEScenes()->Add(part);
        if (previous) {
          const boost::shared_ptr<apl::Connector> connector = apl::Connector::New(
              apl::Connector::TYPE_NORMAL,
              apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_RIGHT_CENTER, previous),
              apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_LEFT_CENTER, part),
              setting.GetConnectorDesign0(), view->GetSketchPlane());
          repository.Add(connector);
          view->GetVEScenes()->Add(connector);
        }
        previous = part;
      }
      document.SetModifiedCount(1);
      if (!document.Save())
        std::abort();
    }
    tavix::os::DestroyWindow(hwnd);
  }

  tavix::test::TempDir m_host;
  std::string m_project;
  std::string m_copies;
  std::vector<std::string> m_copy_paths;
  boost::shared_ptr<hst::MainForm> m_main;
};

void BM_OpenAllPrograms(benchmark::State& state) {
  Editor editor(100);
  std::vector<boost::shared_ptr<apl::Document> > documents;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { editor.OpenAll(); },
               [&] {
                 for (const std::string& path : editor.CopyPaths()) {
                   boost::shared_ptr<apl::Document> document = apl::Document::New();
                   if (document->Open(path, nullptr))
                     documents.push_back(document);
                 }
               });
    if (editor.Windows() != 100 || documents.size() != 100) {
      state.SkipWithError("not every program opened");
      break;
    }
    editor.CloseAll();
    documents.clear();
  }
  timer.Report();
}
BENCHMARK(BM_OpenAllPrograms)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HandledMouseUp(benchmark::State& state) {
  Editor editor(20);
  editor.OpenAll();
  const boost::shared_ptr<hst::TaskForm> form =
      boost::dynamic_pointer_cast<hst::TaskForm>(editor.Main().ActiveMdiChild());
  apl::WinView* view = gui::EventListener::Instance().GetWinView(form);
  if (editor.Windows() != 20 || !view) {
    state.SkipWithError("the windows did not open");
    return;
  }
  // The middle of a part in the window's visible chart.
  boost::shared_ptr<apl::Part> part;
  view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    boost::shared_ptr<apl::Part> candidate = boost::dynamic_pointer_cast<apl::Part>(entity);
    if (candidate && !part && candidate->GetPartInfo()->m_ptype == apl::PartType::PT_IO_BIT_OUTPUT)
      part = candidate;
  });
  view->Fit();
  view->Render();
  const tavix::base::Point2<int> pixel = view->GetSketchPlane()->ToScreen(part->GetBox().center());
  hst::Panel& panel = *form->panel1;
  apl::WinView::MouseEventArg arg;
  arg.m_point = pixel;
  hst::Input::MouseDown(panel, hst::MouseButtons::Left, hst::Point(pixel.x, pixel.y));
  hst::Input::MouseUp(panel, hst::MouseButtons::Left, hst::Point(pixel.x, pixel.y));
  if (!part->IsSelected()) {
    state.SkipWithError("the click did not reach the part");
    return;
  }
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          hst::Input::MouseDown(panel, hst::MouseButtons::Left, hst::Point(pixel.x, pixel.y));
          hst::Input::MouseUp(panel, hst::MouseButtons::Left, hst::Point(pixel.x, pixel.y));
        },
        [&] {
          view->WindowProc(tavix::os::WM_LBUTTONDOWN, arg);
          view->WindowProc(tavix::os::WM_LBUTTONUP, arg);
        });
  }
  timer.Report();
  if (!part->IsSelected())
    std::abort();
}
BENCHMARK(BM_HandledMouseUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN();

#pragma once

// The front end's world in a test: a scratch project and configuration directory, a shown main form,
// task windows on it with a task view of a program on each drawing panel, a responder that records
// the modal calls and the call-back table emptied again at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "fixtures/PartSamples.h"
#include "fixtures/QueuedResponder.h"
#include "fixtures/TempDir.h"
#include "gui/FrontEndCallbacks.h"
#include "hst/Input.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/Resources.h"
#include "hst/TaskForm.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/base/TempDirectory.h"

namespace tavix {
namespace test {

class FrontFixture : public ::testing::Test {
 public:
  FrontFixture() {
    tavix::apl::DocumentManager::Destroy();
    tavix::base::SetTempDirectory(m_config.path());
    tavix::apl::DocumentManager::Instance()->SetDirectory(m_project.path());
    tavix::apl::SetDefaultFontname("DejaVu Sans");
    tavix::apl::SetGeneratePartInfoFunction(&GenerateStartOnly);
    hst::Input::Reset();
    hst::Resources::ClearTable();
    hst::Resources::SetKeysMode(false);
    m_responder = boost::make_shared<QueuedResponder>();
    hst::SetResponder(m_responder);
    m_main = hst::MainForm::New();
    m_main->Show();
  }

  ~FrontFixture() override {
    m_views.clear();
    for (const boost::shared_ptr<hst::TaskForm>& task : m_tasks)
      task->Dispose();
    m_main->Dispose();
    hst::SetResponder(boost::shared_ptr<hst::Responder>());
    gui::FrontEndCallbacks::Instance() = gui::FrontEndCallbacks();
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
    tavix::apl::InputCache::Destroy();
    tavix::apl::DocumentManager::Destroy();
    tavix::apl::Setting::Destroy();
  }

  // A task window of the main form, shown, with an initialized view of the program on its drawing
  // panel of kWidth x kHeight pixels.
  tavix::apl::WinView* OpenTask(const std::string& name) {
    boost::shared_ptr<hst::TaskForm> task = hst::TaskForm::New();
    task->SetName(name);
    task->SetMdiParent(m_main);
    task->SetSize(
        hst::Size(kWidth + hst::TaskForm::s_scroll_bar_size, kHeight + hst::TaskForm::s_scroll_bar_size));
    task->Show();
    m_tasks.push_back(task);
    boost::shared_ptr<tavix::apl::WinView> view =
        tavix::apl::WinView::New(task->panel1->Handle(), m_project / (name + ".design"));
    tavix::base::Size2<int> stored(-1, -1);
    EXPECT_TRUE(view->Initialize(tavix::base::Size2<int>(kWidth, kHeight), stored, nullptr));
    view->OnSize(kWidth, kHeight);
    m_views.push_back(view);
    return view.get();
  }

  // Closes the view of a task window, as closing the window does.
  void CloseView(tavix::apl::WinView* view) {
    for (auto it = m_views.begin(); it != m_views.end(); ++it)
      if (it->get() == view) {
        m_views.erase(it);
        return;
      }
  }

  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  TempDir m_project;
  TempDir m_config;
  boost::shared_ptr<QueuedResponder> m_responder;
  boost::shared_ptr<hst::MainForm> m_main;
  std::vector<boost::shared_ptr<hst::TaskForm> > m_tasks;
  std::vector<boost::shared_ptr<tavix::apl::WinView> > m_views;
};

}  // namespace test
}  // namespace tavix

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/HostPlay.h"
#include "gui/EventListener.h"
#include "gui/FrontEndCallbacks.h"
#include "gui/vpc/Operation3.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/FileInfo.h"

namespace {

using tavix::test::HostPlay;
using tavix::test::ReadText;
using tavix::test::WriteText;

// A settings file as the editor writes it, with the inquire-at-start-up flag given.
std::string SettingsText(const tavix::test::TempDir& dir, bool inquire) {
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  const std::string path = dir / "settings.xml";
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  setting->Load(path);
  setting->SetInquireStartup(inquire);
  EXPECT_TRUE(setting->Save());
  tavix::apl::Setting::Destroy();
  return ReadText(path);
}

// The inquire flag of a settings file.
bool InquireOf(const std::string& path) {
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  EXPECT_TRUE(setting->Load(path));
  const bool inquire = setting->GetInquireStartup();
  tavix::apl::Setting::Destroy();
  return inquire;
}

class StartupTest : public HostPlay {};

// One start: the project path given, what the host and the configuration directory hold, and what
// the start shows and leaves.
struct StartCase {
  const char* name;
  enum Project { EMPTY, MISSING, EXISTING } project;
  bool host_input;      // the host program's directory has "input.txt"
  bool host_config;     // ... and "config.xml"
  bool config_present;  // the configuration directory has its own "config.xml" already
  bool result;
  std::vector<std::string> boxes;
};

TEST_F(StartupTest, StartUpTable) {
  const std::vector<StartCase> cases = {
      {"empty project path: the configuration directory serves",
       StartCase::EMPTY,
       true,
       true,
       false,
       true,
       {}},
      {"missing project path: the same", StartCase::MISSING, true, true, false, true, {}},
      {"existing project", StartCase::EXISTING, true, true, false, true, {}},
      {"a present config.xml is kept", StartCase::EXISTING, true, false, true, true, {}},
      {"input.txt that cannot be copied: a box, and the start goes on",
       StartCase::EMPTY,
       false,
       true,
       false,
       true,
       {"IDS_MSG_INPUTFILECOPY_ERROR"}},
      {"config.xml that cannot be copied: a box, and the start fails",
       StartCase::EXISTING,
       true,
       false,
       false,
       false,
       {"IDS_MSG_SETTINGFILECOPY_ERROR"}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    tavix::test::TempDir host;
    tavix::test::TempDir project;
    tavix::os::SetHostDirectory(host.path());
    const std::string config_dir = host / "editor_host_config";
    const std::string host_settings = SettingsText(host, true);
    if (c.host_input)
      WriteText(host / "input.txt", "[IO]\nInputName1=from host\n");
    if (c.host_config)
      WriteText(host / "config.xml", host_settings);
    std::string kept_settings;
    if (c.config_present) {
      ASSERT_EQ(0, tavix::os::CreateDirectories(config_dir));
      kept_settings = SettingsText(host, false);
      WriteText(config_dir + "/config.xml", kept_settings);
    }
    if (c.project != StartCase::EXISTING) {
      // An earlier copy is overwritten at every start.
      ASSERT_EQ(0, tavix::os::CreateDirectories(config_dir));
      WriteText(config_dir + "/input.txt", "[IO]\nInputName1=earlier copy\n");
    }
    const std::string project_path = c.project == StartCase::EMPTY     ? ""
                                     : c.project == StartCase::MISSING ? project / "nothing"
                                                                       : project.path();
    const std::size_t calls_before = m_responder->Calls().size();

    EXPECT_EQ(c.result, Start("", "", &project_path));
    std::vector<std::string> boxes;
    for (std::size_t i = calls_before; i < m_responder->Calls().size(); ++i)
      boxes.push_back(m_responder->Calls()[i].box.Text);
    EXPECT_EQ(c.boxes, boxes);
    if (c.result) {
      const std::string expected_project = c.project == StartCase::EXISTING ? project.path() : config_dir;
      EXPECT_EQ(expected_project, tavix::apl::DocumentManager::Instance()->GetDirectory());
      EXPECT_TRUE(m_main->toolStripButton_selection_mode->Checked());
      EXPECT_TRUE(m_main->toolStripButton_snap_lines->Checked());
      EXPECT_EQ(c.config_present ? kept_settings : host_settings, ReadText(config_dir + "/config.xml"));
      EXPECT_EQ(c.config_present ? false : true, tavix::apl::Setting::Instance()->GetInquireStartup());
    } else {
      EXPECT_FALSE(tavix::base::FileExists((config_dir + "/config.xml").c_str()));
      EXPECT_EQ(0, tavix::test::HubSubscribers());
    }
    if (c.project != StartCase::EXISTING)
      EXPECT_EQ(c.host_input ? "[IO]\nInputName1=from host\n" : "[IO]\nInputName1=earlier copy\n",
                ReadText(config_dir + "/input.txt"));
    else
      EXPECT_FALSE(tavix::base::FileExists((config_dir + "/input.txt").c_str()));
    Stop();
    EXPECT_EQ(0, tavix::test::HubSubscribers());
    // Settings that were never loaded are not saved.
    if (!c.result) {
      EXPECT_FALSE(tavix::base::FileExists((config_dir + "/config.xml").c_str()));
    }
  }
}

TEST_F(StartupTest, AfterTerminateNothingOfTheEditorIsLeft) {
  tavix::apl::WinView::Handler* bottom = tavix::apl::WinView::TopHandler();
  ASSERT_TRUE(Start());
  EXPECT_GT(tavix::test::HubSubscribers(), 0);
  // The selection mode lies above the default handler.
  EXPECT_EQ(&gui::vpc::Operation3::Instance(), tavix::apl::WinView::TopHandler());
  EXPECT_TRUE(static_cast<bool>(gui::FrontEndCallbacks::Instance().update_menu));
  // An option changed through the host is saved at shutdown.
  ldr::EventManager::Instance().SetInquireStartupSetting(false);
  EXPECT_FALSE(ldr::EventManager::Instance().GetInquireStartupSetting());
  Stop();
  EXPECT_EQ(0, tavix::test::HubSubscribers());
  EXPECT_EQ(bottom, tavix::apl::WinView::TopHandler());
  EXPECT_FALSE(static_cast<bool>(gui::FrontEndCallbacks::Instance().update_menu));
  EXPECT_FALSE(static_cast<bool>(gui::FrontEndCallbacks::Instance().save_task));
  EXPECT_FALSE(gui::EventListener::Instance().GetMainForm());
  EXPECT_FALSE(InquireOf(ConfigDir() + "/config.xml"));
  // A second shutdown does nothing.
  ldr::Api::Terminate();
  EXPECT_EQ(bottom, tavix::apl::WinView::TopHandler());
}

TEST_F(StartupTest, AHandleOfNoControlFailsWithoutABox) {
  tavix::apl::WinView::Handler* bottom = tavix::apl::WinView::TopHandler();
  EXPECT_FALSE(Start("", "", nullptr, 987654));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(0, tavix::test::HubSubscribers());
  EXPECT_EQ(bottom, tavix::apl::WinView::TopHandler());
  // The host's Terminate after it, also repeated, is safe.
  Stop();
  ldr::Api::Terminate();
  // The next start works.
  EXPECT_TRUE(Start());
}

TEST_F(StartupTest, AControlThatIsNoMainFormFails) {
  boost::shared_ptr<hst::Control> other = hst::Control::New();
  EXPECT_FALSE(Start("", "", nullptr, other->Handle()));
  EXPECT_EQ(0, tavix::test::HubSubscribers());
  other->Dispose();
}

TEST_F(StartupTest, UpdateInputDiffClosesTheMainFormAndStillSucceeds) {
  WriteText(m_project / "input.txt", "[IO]\nInputName1=a\n");
  WriteText(m_project / "input_diff.txt", "000 IO InputName1=\"a\" \xE2\x86\x92 \"b\"\n");
  EXPECT_TRUE(Start("update_input_diff"));
  EXPECT_TRUE(m_main->IsDisposed());
  EXPECT_TRUE(Boxes().empty());
  // The start-up's refresh merged the list.
  EXPECT_EQ("[IO]\r\nInputName1=b\r\n", ReadText(m_project / "input.txt"));
  EXPECT_FALSE(std::ifstream(m_project / "input_diff.txt").good());
}

TEST_F(StartupTest, ShutdownTellsTheDebuggerLast) {
  tavix::test::DebuggerPeerProcess peer("startup_debugger", kTitle, m_runtime.path());
  ASSERT_TRUE(Start("", peer.Name()));
  Stop();
  const std::vector<std::string> lines = peer.Finish();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ("EditorEnd", lines.back());
}

TEST_F(StartupTest, WithoutADebuggerNameNothingIsSent) {
  tavix::test::DebuggerPeerProcess peer("quiet_debugger", kTitle, m_runtime.path());
  ASSERT_TRUE(Start());
  Stop();
  EXPECT_TRUE(peer.Finish().empty());
}

}  // namespace

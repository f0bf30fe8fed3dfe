// The options form as the editor fills and reads it, and the editor's numbers under a Japanese process
// locale.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/CommaLocale.h"
#include "front/ListenerFixture.h"
#include "hst/OptionForm.h"
#include "tavix/core/View.h"

namespace {

using tavix::test::ListenerFixture;

class OptionsTest : public ListenerFixture {
 protected:
  // The texts the form showed, as width, height, font size and grid pitch.
  struct Shown {
    std::string width, height, font_size, pitch;
  };

  // Opens the options form, notes what it shows, types the texts and answers.
  Shown Options(const std::string& width, const std::string& height, const std::string& font_size,
                const std::string& pitch, hst::DialogResult answer = hst::DialogResult::OK) {
    Shown shown;
    m_responder->QueueDialog(
        [&](hst::Form& form) {
          hst::OptionForm& options = dynamic_cast<hst::OptionForm&>(form);
          hst::OptionEnvPartsPropertyControl& parts = *options.parts_property_control;
          shown = {parts.textBoxEx_width->Text(), parts.textBoxEx_height->Text(),
                   parts.textBoxEx_font_size->Text(), options.view_control->textBoxEx_grid_pitch->Text()};
          parts.textBoxEx_width->SetText(width);
          parts.textBoxEx_height->SetText(height);
          parts.textBoxEx_font_size->SetText(font_size);
          options.view_control->textBoxEx_grid_pitch->SetText(pitch);
        },
        answer);
    EXPECT_TRUE(Command("option", true));
    return shown;
  }
};

// A pitch as the form shows it: the shortest plain decimal text.
std::string Plain(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

// What is typed into the parts' size and font size and the grid pitch, and what the settings keep.
struct OptionCase {
  const char* name;
  const char* width;
  const char* height;
  const char* font_size;
  const char* pitch;
  int kept_width, kept_height, kept_font_size;
  double kept_pitch;
};

TEST_F(OptionsTest, SizesAreClampedAsInThePropertyFormAndOnlyAPositivePitchIsTaken) {
  StartEditor();
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  const std::vector<OptionCase> cases = {
      {"in range", "120", "60", "14", "2.5", 120, 60, 14, 2.5},
      {"above the range; an empty pitch keeps the old one", "2000", "1000.9", "5000", "", 1000, 1000, 1000,
       2.5},
      {"below zero; a zero pitch keeps", "-5", "-0.5", "-100", "0", 0, 0, 0, 2.5},
      {"fractions are cut; a negative pitch keeps", "99.9", "0.99", "10.5", "-3", 99, 0, 10, 2.5},
      {"an exponent", "1e2", "2.5e1", "1e3", "1e1", 100, 25, 1000, 10},
      {"no number is 0; a pitch that is no number keeps", "abc", "", "12px", "abc", 0, 0, 0, 10},
      {"infinities and NaN", "inf", "nan", "-inf", "inf", 0, 0, 0, 10},
      {"the pitch takes a fraction", "80", "40", "9", "0.25", 80, 40, 9, 0.25},
  };
  Shown expected_shown{std::to_string(setting->GetDefaultPartWidth()),
                       std::to_string(setting->GetDefaultPartHeight()),
                       std::to_string(setting->GetDefaultFontSize()), Plain(setting->GetGridPitch())};
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown shown = Options(c.width, c.height, c.font_size, c.pitch);
    EXPECT_EQ(expected_shown.width, shown.width);
    EXPECT_EQ(expected_shown.height, shown.height);
    EXPECT_EQ(expected_shown.font_size, shown.font_size);
    EXPECT_EQ(expected_shown.pitch, shown.pitch);
    EXPECT_EQ(c.kept_width, setting->GetDefaultPartWidth());
    EXPECT_EQ(c.kept_height, setting->GetDefaultPartHeight());
    EXPECT_EQ(c.kept_font_size, setting->GetDefaultFontSize());
    EXPECT_EQ(c.kept_pitch, setting->GetGridPitch());
    expected_shown = {std::to_string(c.kept_width), std::to_string(c.kept_height),
                      std::to_string(c.kept_font_size), Plain(c.kept_pitch)};
  }
  // Cancel keeps everything.
  Options("500", "500", "50", "7", hst::DialogResult::Cancel);
  EXPECT_EQ(80, setting->GetDefaultPartWidth());
  EXPECT_EQ(0.25, setting->GetGridPitch());
  EXPECT_TRUE(Boxes().empty());
}

// Under the user's Japanese locale, compiled for the test when none is installed.
class JapaneseLocaleTest : public OptionsTest {
 protected:
  void SetUp() override {
    m_name = tavix::test::Utf8Locale(m_locales.path(), "ja_JP");
    if (m_name.empty())
      GTEST_SKIP() << "no Japanese locale can be made here";
    const char* lc_all = getenv("LC_ALL");
    m_had_lc_all = lc_all != nullptr;
    if (lc_all)
      m_lc_all = lc_all;
    setenv("LC_ALL", m_name.c_str(), 1);
  }
  void TearDown() override {
    Stop();
    if (m_had_lc_all)
      setenv("LC_ALL", m_lc_all.c_str(), 1);
    else
      unsetenv("LC_ALL");
    std::locale::global(std::locale::classic());
  }

  tavix::test::TempDir m_locales;
  std::string m_name;
  bool m_had_lc_all = false;
  std::string m_lc_all;
};

TEST_F(JapaneseLocaleTest, TheProcessTakesTheLocaleAndTheEditorsNumbersStayPlain) {
  StartEditor();
  EXPECT_EQ(m_name, std::locale().name());
  // The locale groups digits, so a number written naively would show it.
  std::ostringstream grouped;
  grouped << 1500;
  ASSERT_EQ("1,500", grouped.str());

  boost::shared_ptr<hst::TaskForm> task = NewProgram("numbers");
  tavix::apl::WinView* view = ViewOf(task);
  tavix::core::View::Setting setting;
  view->GetCore()->GetSetting(setting);
  hst::ToolStripComboBox& box = *m_main->toolStripComboBox_zoom;
  box.SetText("1500%");
  hst::Input::PressEnter(box);
  EXPECT_EQ("1500%", box.Text());
  EXPECT_NEAR(setting.std_viewing_size / 15, view->GetCore()->GetScale(), 1e-9);
  // A grouped number is no number.
  box.SetText("1,000%");
  hst::Input::PressEnter(box);
  EXPECT_EQ("1500%", box.Text());

  Options("1000", "1000", "1000", "1250.5");
  EXPECT_EQ(1000, tavix::apl::Setting::Instance()->GetDefaultPartWidth());
  EXPECT_EQ(1250.5, tavix::apl::Setting::Instance()->GetGridPitch());
  const Shown shown = Options("1000", "1000", "1000", "1250.5", hst::DialogResult::Cancel);
  EXPECT_EQ("1000", shown.width);
  EXPECT_EQ("1000", shown.height);
  EXPECT_EQ("1000", shown.font_size);
  EXPECT_EQ("1250.5", shown.pitch);
  // A grouped size is no number either.
  Options("1,000", "1000", "1000", "1,250");
  EXPECT_EQ(0, tavix::apl::Setting::Instance()->GetDefaultPartWidth());
  EXPECT_EQ(1250.5, tavix::apl::Setting::Instance()->GetGridPitch());
}

}  // namespace

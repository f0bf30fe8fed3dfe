#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "HostFixture.h"
#include "fixtures/TempDir.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"

namespace tavix {
namespace test {
namespace {

const std::string s_table = std::string(HST_RESOURCES_DIR) + "/strings_en.txt";

// The display keys of the part types.
// clang-format off
const std::vector<std::string> s_display_keys = {
    "IDS_BIT_OUTPUT", "IDS_PORT_OUTPUT", "IDS_BRINK_OUTPUT", "IDS_INPUTPORT_GET", "IDS_OUTPUTPORT_GET",
    "IDS_INPUT_BIT", "IDS_OUTPUT_BIT", "IDS_BRINK_STATUS", "IDS_AXIS_JOG_DRIVE", "IDS_AXIS_INCH_DRIVE",
    "IDS_AXIS_ABS_DRIVE", "IDS_AXIS_ORG_DRIVE", "IDS_AXIS_ABORT", "IDS_AXIS_SPEED_OVERRIDE",
    "IDS_AXIS_POSITION_OVERRIDE", "IDS_AXIS_CURRENTVALUE_WRITE", "IDS_AXIS_ALM_CLEAR_OUTPUT",
    "IDS_AXIS_SERVO_ON_OUTPUT", "IDS_AXIS_BRAKE_RELEASE_OUTPUT", "IDS_AXIS_DEVIATION_CLEAR_OUTPUT",
    "IDS_AXIS_AXISPOSITION_GET", "IDS_AXIS_AXISBEHAVIOR_STATE", "IDS_AXIS_AXISPOSITION", "IDS_AXIS_ALM",
    "IDS_AXIS_EL_PLUS", "IDS_AXIS_EL_MINUS", "IDS_AXIS_ORG", "IDS_AXIS_INP", "IDS_AXIS_ALM_CLEAR",
    "IDS_AXIS_SERVO_ON", "IDS_AXIS_BRAKE_RELEASE", "IDS_AXIS_DEVIATION_CLEAR", "IDS_ORG_ING", "IDS_AD_PRESET",
    "IDS_AD_VALUE_GET", "IDS_AD_VALUE", "IDS_DA_SPECIFIED_OUTPUT", "IDS_DA_SLOPE_OUTPUT", "IDS_DA_SLOPE_STOP",
    "IDS_DA_VALUE_GET", "IDS_DA_VALUE", "IDS_COUNTER_VALUE_WRITE", "IDS_COUNTER_VALUE_GET",
    "IDS_COUNTER_VALUE", "IDS_OPERATION_PLUS", "IDS_OPERATION_MINUS", "IDS_OPERATION_TIMES",
    "IDS_OPERATION_DIVISION", "IDS_OPERATION_MOD", "IDS_OPERATION_ABS", "IDS_OPERATION_SQRT",
    "IDS_OPERATION_SIN", "IDS_OPERATION_COS", "IDS_OPERATION_TAN", "IDS_OPERATION_ASIN", "IDS_OPERATION_ACOS",
    "IDS_OPERATION_ATAN", "IDS_OPERATION_AND", "IDS_OPERATION_OR", "IDS_OPERATION_NOT", "IDS_OPERATION_XOR",
    "IDS_OPERATION_R_SHIFT", "IDS_OPERATION_L_SHIFT", "IDS_OPERATION_ASSIGN", "IDS_OPERATION_UM",
    "IDS_OPERATION_CALCEXP", "IDS_OTHER_TIMER_OPERATION", "IDS_OTHER_UM_COPY", "IDS_OTHER_TPDATA_WRITE",
    "IDS_OTHER_TPDATA_GET", "IDS_OTHER_FLOW_OPERATION", "IDS_SUBROUTINE",
    "IDS_OTHER_EMERGENCY_STOP_STATE_GET", "IDS_OTHER_CLEAR_EMERGENCY", "IDS_OTHER_TIMER",
    "IDS_OTHER_FLOW_STATE", "IDS_OTHER_TPDATA_STATE", "IDS_OTHER_EMERGENCY_STOP_STATE",
    "IDS_OTHER_CLEAR_EMERGENCY_ENABLE", "IDS_START", "IDS_END", "IDS_OTHER_TIMER_DWELL",
    "IDS_OTHER_GET_TIMER_VALUE", "IDS_OTHER_TPDATA_CWRITE", "IDS_OTHER_TPDATA_CGET", "IDS_SCI_SEND",
    "IDS_SCI_GETDATA", "IDS_SCI_DATACLR", "IDS_SCI_GETDATALEN", "IDS_SCI_GETERROR", "IDS_DATA_NUM",
    "IDS_SCI_ERROR", "IDS_SCI_SEND_COMP", "IDS_STR_APPEND", "IDS_STR_CUT", "IDS_STR_ATOI", "IDS_STR_ITOA",
    "IDS_STR_GETLEN", "IDS_STR_FIND", "IDS_STR_COPY", "IDS_STR_SET", "IDS_STR_CHECK", "IDS_SCI_ERRCLR",
    "IDS_OTHER_READ_CPU_MEMORY", "IDS_OTHER_WRITE_CPU_MEMORY", "IDS_AXIS_INTERPOLATE_DRIVE",
    "IDS_OPERATION_MIN", "IDS_OPERATION_MAX", "IDS_OPERATION_AVG", "IDS_OTHER_UM_SET"};
// clang-format on

// The command words of the menus and tool bars.
// clang-format off
const std::vector<std::string> s_command_words = {
    "new", "open", "save", "save_as", "save_all", "exit", "cut", "copy", "paste", "delete", "undo", "redo",
    "reset_zoom", "zoom_in", "zoom_out", "fit_content", "snap_lines", "grid", "delete_all_breakpoints",
    "option", "cascade", "tile_vertically", "close_all", "about", "add_all_parts", "run_auto_test",
    "selection_mode", "connector_mode", "hand_mode", "search", "replace"};
// clang-format on

// The texts of the view's context menu and of the program lists' menus.
// clang-format off
const std::vector<std::string> s_context_keys = {
    "IDS_CUT", "IDS_COPY", "IDS_DELETE", "IDS_PASTE", "IDS_RENAME", "IDS_SET_NEXT_STATEMENT",
    "IDS_OPEN_SUBROUTINE", "IDS_PARAMETER", "IDS_PROPERTY"};
// clang-format on

class ResourcesTest : public HostTest {};

void ExpectDistinct(const std::vector<std::string>& keys, const char* what) {
  std::map<std::string, std::string> by_text;
  for (const std::string& k : keys) {
    ASSERT_TRUE(hst::Resources::HasString(k)) << k;
    const std::string text = hst::Resources::GetString(k);
    EXPECT_FALSE(text.empty()) << k;
    auto r = by_text.emplace(text, k);
    EXPECT_TRUE(r.second) << what << ": " << k << " and " << r.first->second << " share \"" << text << "\"";
  }
}

TEST_F(ResourcesTest, TheShippedTableHasDistinctDisplayCommandAndMenuTexts) {
  hst::Resources::LoadTable(s_table);
  ExpectDistinct(s_display_keys, "display names");
  ExpectDistinct(s_context_keys, "context menu");
  // A command is recognised by the text of its tool button, else of its menu item: no two words may
  // share a text, while a word's button and menu item may.
  std::map<std::string, std::string> word_of;
  for (const std::string& w : s_command_words) {
    std::set<std::string> texts;
    for (const char* prefix : {"toolStripButton_", "toolStripMenuItem_"}) {
      const std::string key = prefix + w + ".Text";
      if (hst::Resources::HasString(key))
        texts.insert(hst::Resources::GetString(key));
    }
    EXPECT_FALSE(texts.empty()) << w;
    for (const std::string& t : texts) {
      auto r = word_of.emplace(t, w);
      EXPECT_TRUE(r.second) << "commands " << w << " and " << r.first->second << " share \"" << t << "\"";
    }
  }
  // The main form's items take those texts.
  boost::shared_ptr<hst::MainForm> main = hst::MainForm::New();
  for (const std::string& w : s_command_words) {
    boost::shared_ptr<hst::ToolStripItem> item = main->FindItem("toolStripMenuItem_" + w);
    ASSERT_NE(nullptr, item) << w;
    EXPECT_EQ(hst::Resources::GetString("toolStripMenuItem_" + w + ".Text"), item->Text());
  }
  EXPECT_EQ("Flowchart Editor", hst::Resources::GetString("IDS_EDITOR_HOST"));
}

// Every key in the front end's sources has a text. Skipped only while the build has no front end; once it
// has one, its sources must be there.
TEST_F(ResourcesTest, EveryKeyInTheFrontEndSourcesHasAText) {
  if (!HST_FRONT_END_BUILT)
    GTEST_SKIP() << "the build has no front end yet, so there are no front-end sources to scan";
  hst::Resources::LoadTable(s_table);
  namespace fs = std::filesystem;
  const fs::path dir(HST_FRONT_END_SOURCES);
  std::error_code ec;
  ASSERT_TRUE(fs::is_directory(dir, ec)) << dir << " is missing although the front end is built";
  std::set<std::string> missing;
  int scanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
      continue;
    ++scanned;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every quoted "IDS_..." key.
    for (std::size_t pos = text.find("\"IDS_"); pos != std::string::npos;
         pos = text.find("\"IDS_", pos + 1)) {
      std::size_t end = pos + 1;
      while (end < text.size() && (std::isupper(static_cast<unsigned char>(text[end])) ||
                                   std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
      if (end < text.size() && text[end] == '"' && end > pos + 5) {
        const std::string key = text.substr(pos + 1, end - pos - 1);
        if (!hst::Resources::HasString(key))
          missing.insert(key);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a text, the first: " << *missing.begin();
  EXPECT_GT(scanned, 0);
}

TEST_F(ResourcesTest, MissingKeysKeysModeAndTheFixedNumbers) {
  EXPECT_EQ("IDS_NOT_THERE", hst::Resources::GetString("IDS_NOT_THERE"));
  hst::Resources::LoadTableText("IDS_A=a\nIDS_NUMERICALVALUE_ONE=one\nIDS_NUMERICALVALUE_ZERO=nil\n");
  EXPECT_EQ("a", hst::Resources::GetString("IDS_A"));
  for (int mode = 0; mode < 2; ++mode) {
    hst::Resources::SetKeysMode(mode == 1);
    EXPECT_EQ("1", hst::Resources::GetString("IDS_NUMERICALVALUE_ONE"));
    EXPECT_EQ("0", hst::Resources::GetString("IDS_NUMERICALVALUE_ZERO"));
    EXPECT_EQ("-1", hst::Resources::GetString("IDS_NUMERICALVALUE_MINUS_ONE"));
  }
  EXPECT_EQ("IDS_A", hst::Resources::GetString("IDS_A"));
  hst::Resources::SetKeysMode(false);
  hst::Resources::LoadTable(s_table);
  EXPECT_EQ("1", hst::Resources::GetString("IDS_NUMERICALVALUE_ONE"));
  EXPECT_EQ("0", hst::Resources::GetString("IDS_NUMERICALVALUE_ZERO"));
  EXPECT_EQ("-1", hst::Resources::GetString("IDS_NUMERICALVALUE_MINUS_ONE"));
  EXPECT_NE(hst::Resources::GetConnectorCursor(), hst::Resources::GetHandCursor());
}

TEST_F(ResourcesTest, TheDefaultFontIsInstalledWithJapaneseGlyphs) {
  hst::Resources::LoadTable(s_table);
  const std::string name = hst::Resources::GetString("IDS_DEFAULT_FONTNAME");
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcCharSet* chars = FcCharSetCreate();
  for (FcChar32 c : {0x3042u, 0x30A2u, 0x65E5u})  // a hiragana, a katakana and a kanji
    FcCharSetAddChar(chars, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, chars);
  FcObjectSet* props = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, props);
  ASSERT_NE(nullptr, fonts);
  EXPECT_GT(fonts->nfont, 0) << name;
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(props);
  FcCharSetDestroy(chars);
  FcPatternDestroy(pattern);
  FcFini();
}

TEST_F(ResourcesTest, TheLoaderReadsWhatIsValidAndRefusesTheRestWholly) {
  hst::Resources::LoadTableText(
      "\xEF\xBB\xBF# comment\r\n\r\nIDS_X=line\\nnext\\ttab \\\\ end\r\nIDS_EMPTY=\nIDS_EQ=a=b\n"
      "toolStripButton_new.Text=New");
  EXPECT_EQ("line\nnext\ttab \\ end", hst::Resources::GetString("IDS_X"));
  EXPECT_TRUE(hst::Resources::HasString("IDS_EMPTY"));
  EXPECT_EQ("", hst::Resources::GetString("IDS_EMPTY"));
  EXPECT_EQ("a=b", hst::Resources::GetString("IDS_EQ"));
  EXPECT_EQ("New", hst::Resources::GetString("toolStripButton_new.Text"));
  struct Bad {
    std::string text;
    std::string reason;
  };
  const Bad bad[] = {
      {"IDS_A=a\nno equals sign\n", "line 2: no \"=\""},
      {"=text\n", "line 1: the key is empty"},
      {"IDS A=a\n", "line 1: the key holds"},
      {"IDS_A=a\nIDS_A=b\n", "line 2: the key \"IDS_A\" appears twice"},
      {"IDS_A=\xC3\x28\n", "line 1: the text is not valid UTF-8"},
      {"IDS_A=\xED\xA0\x80\n", "line 1: the text is not valid UTF-8"},
      {"IDS_A=\xC0\xAF\n", "line 1: the text is not valid UTF-8"},
      {"IDS_A=a\\q\n", "line 1: unknown escape"},
      {"IDS_A=a\\", "line 1: the text ends in a lone"},
      {std::string(300, 'K') + "=a\n", "line 1: the key is longer"},
      {"IDS_A=" + std::string(70000, 'x') + "\n", "line 1: the line is longer"},
      {std::string(5u << 20, '#'), "larger than 4 MiB"},
  };
  for (const Bad& b : bad) {
    try {
      hst::Resources::LoadTableText(b.text);
      ADD_FAILURE() << "accepted: " << b.reason;
    } catch (const hst::Exception& e) {
      EXPECT_NE(std::string::npos, e.Message().find(b.reason)) << e.Message();
    }
    // The table loaded before stays whole.
    EXPECT_EQ("a=b", hst::Resources::GetString("IDS_EQ")) << b.reason;
  }
}

TEST_F(ResourcesTest, OnlyRegularFilesAreRead) {
  hst::Resources::LoadTableText("IDS_KEEP=kept\n");
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  for (const std::string& path : {fifo, dir.path(), dir / "missing.txt"})
    EXPECT_THROW(hst::Resources::LoadTable(path), hst::Exception) << path;
  WriteFile(dir / "bad.txt", "IDS_A\n");
  EXPECT_THROW(hst::Resources::LoadTable(dir / "bad.txt"), hst::Exception);
  EXPECT_EQ("kept", hst::Resources::GetString("IDS_KEEP"));
  WriteFile(dir / "good.txt", "IDS_A=b\n");
  hst::Resources::LoadTable(dir / "good.txt");
  EXPECT_EQ("b", hst::Resources::GetString("IDS_A"));
  EXPECT_EQ("IDS_KEEP", hst::Resources::GetString("IDS_KEEP"));
}

}  // namespace
}  // namespace test
}  // namespace tavix

// The choice lists and unit texts of the parameter editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontFixture.h"
#include "fixtures/TempDir.h"
#include "gui/ParameterDisplay.h"

namespace {

using tavix::apl::InputType;

class ParameterDisplayTest : public tavix::test::FrontFixture {};

TEST_F(ParameterDisplayTest, ChoiceListsInTheirStoredOrder) {
  hst::Resources::LoadTableText(
      "IDS_SIGN_EQUALS==\nIDS_SIGN_NOT_EQUALTO=<>\nIDS_SIGN_GREATERTHAN=>\nIDS_SIGN_GREATERTHAN_EQUALTO=>=\n"
      "IDS_SIGN_LESSTHAN=<\nIDS_SIGN_LESSTHAN_EQUALTO=<=\nIDS_DIR_FRONT=Front\nIDS_DIR_REAR=Rear\n"
      "IDS_CARDINAL_NUM_10=Decimal\nIDS_CARDINAL_NUM_16=Hexadecimal\n");
  EXPECT_EQ((std::vector<std::string>{"=", "<>", ">", ">=", "<", "<="}), gui::CompareSigns());
  EXPECT_EQ((std::vector<std::string>{"=", "<>"}), gui::CompareSigns2());
  EXPECT_EQ((std::vector<std::string>{"Front", "Rear"}), gui::Dir());
  EXPECT_EQ((std::vector<std::string>{"Decimal", "Hexadecimal"}), gui::CardinalNum());
  // Looked up at each call.
  hst::Resources::LoadTableText("IDS_DIR_FRONT=Vorne\n");
  EXPECT_EQ((std::vector<std::string>{"Vorne", "IDS_DIR_REAR"}), gui::Dir());
}

TEST_F(ParameterDisplayTest, UnitsByChannelNumberAndByChannelKey) {
  tavix::test::WriteFile(m_project / "input.txt",
                         "[AD_1_1]\nch1Name=Pressure\nch1DispUnit=kPa\nch2DispUnit=V\nch3DispUnit=\xC2\xB0"
                         "C\n"
                         "[DA_1_1]\nch1DispUnit=mA\n");
  const struct {
    int channel;
    const char* unit;
  } numbers[] = {{1, "[kPa]"},
                 {2, "[V]"},
                 {3,
                  "[\xC2\xB0"
                  "C]"},
                 {4, ""},
                 {0, ""},
                 {-1, ""}};
  for (const auto& row : numbers)
    EXPECT_EQ(row.unit, gui::GetDispUnitString(InputType::AD_CH_UNIT, row.channel)) << row.channel;
  EXPECT_EQ("[mA]", gui::GetDispUnitString(InputType::DA_CH_UNIT, 1));
  EXPECT_EQ("", gui::GetDispUnitString(InputType::COUNTER_CH_UNIT, 1));

  const struct {
    const char* key;
    const char* unit;
  } keys[] = {{"ch3Name",
               "[\xC2\xB0"
               "C]"},
              {"ch4Name", ""},
              {"ch1DispUnit", ""},
              {"Name", ""},
              {"chName", ""},
              {"ch2", "[V]"},
              {"2Name", "[V]"},
              {"ch 2Name", ""},
              {"ch2xName", ""},
              {"ch4294967297Name", ""},
              {"chch1NameName", "[kPa]"}};
  for (const auto& row : keys)
    EXPECT_EQ(row.unit, gui::GetDispUnitString(InputType::AD_CH_UNIT, row.key)) << row.key;
}

TEST_F(ParameterDisplayTest, NoUnitWhenTheNamesCannotBeRead) {
  // No "input.txt": the lookup fails.
  EXPECT_EQ("", gui::GetDispUnitString(InputType::AD_CH_UNIT, 1));
  EXPECT_EQ("", gui::GetDispUnitString(InputType::AD_CH_UNIT, "ch1Name"));
}

}  // namespace

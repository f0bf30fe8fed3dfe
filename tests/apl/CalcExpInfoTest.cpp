// The calculation-expression record: archive form, clone, and the rename of a name inside the
// expression beside the rename of its destination memory.
#include "tavix/apl/operation/CalcExpInfo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"

namespace tavix {
namespace test {
namespace {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;
using tavix::apl::operation::CalcExpInfo;

// A rename of the memory um00012Name whose old name was old_value.
PartInfo::EditInputArg FormulaRename(const std::string& old_value, const std::string& new_value,
                                     const std::string& key = "um00012Name") {
  PartInfo::EditInputArg arg;
  arg.m_section = "UM";
  arg.m_key = key;
  arg.m_old_value = old_value;
  arg.m_new_value = new_value;
  return arg;
}

// The PartInfo fields of a filled record.
void Header(PartInfo& info) {
  info.m_ptype = PartType::PT_OPERATION_CALC_EXP;
  info.m_ctype = CategoryType::CT_OPERATION;
  info.m_itype = ImageType::IT_PROCESS;
  info.m_tag = "Expression";
  info.m_comment = "scale";
  info.m_export_data.m_step_id = 8;
}

IniValue Destination(int) {
  return Entry("UM", "um00012Name", "[0000012]Result");
}

CalcExpInfo Filled() {
  CalcExpInfo info;
  Header(info);
  info.m_um = Destination(0);
  info.m_sel = 2;
  info.m_numFormula = "(speed*2)<3 &\r\nx";
  return info;
}

// The stored form of a filled record whose expression is stored as formula.
std::string ArchiveForm(const std::string& formula) {
  return R"(<px class_name="tavix::apl::operation::CalcExpInfo" version="0">
      <OperationInfo version="0">
        <PartInfo version="0"><m_ptype>114</m_ptype><m_ctype>6</m_ctype><m_itype>1</m_itype>
          <m_tag>Expression</m_tag><m_comment>scale</m_comment></PartInfo>
        <m_um version="0"><m_section>UM</m_section><m_key>um00012Name</m_key><m_value>[0000012]Result</m_value></m_um>
      </OperationInfo>
      <m_sel>2</m_sel>
      <m_numFormula>)" +
         formula + "</m_numFormula></px>";
}

// The record as the part-info fixture takes it.
RecordClass Expression() {
  return MembersRecord(
      "CalcExpInfo", [] { return boost::shared_ptr<PartInfo>(new CalcExpInfo); },
      [](PartInfo& p) {
        auto& i = dynamic_cast<CalcExpInfo&>(p);
        return Members{{&i.m_um}, {}, {{&i.m_sel, "m_sel", -1, 0, 1}}, {{&i.m_numFormula, "m_numFormula"}}};
      },
      &Header, {&Destination, nullptr, nullptr}, ArchiveForm("m_numFormula &lt;1&gt; &amp; co"));
}

TEST(CalcExpInfo, DefaultsAndArchiveForm) {
  const CalcExpInfo fresh;
  EXPECT_EQ(1, fresh.m_sel);
  EXPECT_TRUE(fresh.m_numFormula.empty());
  EXPECT_FALSE(fresh.m_um != IniValue());

  // A line break in the expression is kept.
  const boost::shared_ptr<CalcExpInfo> loaded = RoundTrip(Filled());
  ASSERT_TRUE(loaded);
  EXPECT_EQ("(speed*2)<3 &\r\nx", loaded->m_numFormula);

  boost::shared_ptr<CalcExpInfo> info(new CalcExpInfo(Filled()));
  info->m_numFormula = "(speed*2)<3 & 'x'";
  EXPECT_TRUE(MatchesGolden(info, ArchiveForm("(speed*2)&lt;3 &amp; &apos;x&apos;")));
}

const std::vector<RecordClass>& Expressions() {
  static const std::vector<RecordClass> s_classes = {Expression()};
  return s_classes;
}

const std::vector<OlderArchive>& ExpressionArchives() {
  static const std::vector<OlderArchive> s_archives = {
      {"version 3 reads the current elements", &Expressions()[0], nullptr, {{"px", 3}}, {}, {}, nullptr}};
  return s_archives;
}

INSTANTIATE_TEST_SUITE_P(CalcExpInfo, RecordChecks, ::testing::ValuesIn(Expressions()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(CalcExpInfo, OlderArchiveChecks, ::testing::ValuesIn(ExpressionArchives()),
                         ArchiveRowName);

// Every occurrence of the old name that is delimited on both sides is renamed; the others stay.
TEST(CalcExpInfo, FormulaRenamesEveryDelimitedOccurrence) {
  const struct {
    const char* formula;
    const char* old_name;
    const char* new_name;
    const char* expected;
  } cases[] = {
      {"speed+2", "speed", "velocity", "velocity+2"},
      {"speed", "speed", "velocity", "velocity"},
      {"a+speed+speed", "speed", "velocity", "a+velocity+velocity"},
      {"speedup+speed", "speed", "velocity", "speedup+velocity"},
      {"speed+speedup", "speed", "velocity", "velocity+speedup"},
      {"x_speed+1", "speed", "velocity", "x_speed+1"},
      {"2*speed", "speed", "velocity", "2*velocity"},
      {"speed\r\n+1", "speed", "velocity", "velocity\r\n+1"},
      {"1+\r\nspeed", "speed", "velocity", "1+\r\nvelocity"},
      {"(speed)-speed/speed*speed$speed%speed^speed@speed speed", "speed", "v", "(v)-v/v*v$v%v^v@v v"},
      {"speed<2", "speed", "velocity", "speed<2"},
      {"speedspeed+speed", "speed", "v", "speedspeed+v"},
      {"a+b", "speed", "velocity", "a+b"},
      {"a+b", "", "velocity", "a+b"},
      {"", "speed", "velocity", ""},
      {"speed+speed", "speed", "speed", "speed+speed"},
      {"speed+speed", "speed", "speedspeed", "speedspeed+speedspeed"},
      {"speed+speed", "speed", "x+speed", "x+speed+x+speed"},
      {"speed+1", "speed", "", "+1"},
      {"aa+aaa", "aa", "b", "b+aaa"},
      {"Speed+speed", "speed", "v", "Speed+v"},
  };
  for (const auto& c : cases) {
    CalcExpInfo info;
    info.m_numFormula = c.formula;
    info.OnEditInput(FormulaRename(c.old_name, c.new_name));
    EXPECT_EQ(c.expected, info.m_numFormula)
        << '"' << c.formula << "\" " << c.old_name << " -> " << c.new_name;
  }
}

// The destination memory is renamed by its section and key whatever happens to the expression, and
// the expression by its text whatever the section and key name.
TEST(CalcExpInfo, DestinationAndFormulaAreRenamedIndependently) {
  const struct {
    const char* name;
    const char* formula;
    const char* key;
    const char* expected_formula;
    const char* expected_um;
  } cases[] = {
      {"both", "speed*2", "um00012Name", "velocity*2", "[0000012]velocity"},
      {"destination only", "rate*2", "um00012Name", "rate*2", "[0000012]velocity"},
      {"formula only", "speed*2", "um00099Name", "velocity*2", "[0000012]Result"},
      {"undelimited", "x_speed", "um00012Name", "x_speed", "[0000012]velocity"},
  };
  for (const auto& c : cases) {
    CalcExpInfo info = Filled();
    info.m_numFormula = c.formula;
    info.OnEditInput(FormulaRename("speed", "velocity", c.key));
    EXPECT_EQ(c.expected_formula, info.m_numFormula) << c.name;
    EXPECT_EQ(c.expected_um, info.m_um.m_value) << c.name;
    EXPECT_EQ("um00012Name", info.m_um.m_key) << c.name;
    EXPECT_EQ(2, info.m_sel) << c.name;
  }
  CalcExpInfo info = Filled();
  info.m_numFormula = "a+b";
  info.OnEditInput(FormulaRename("", "Total"));
  EXPECT_EQ("a+b", info.m_numFormula);
  EXPECT_EQ("[0000012]Total", info.m_um.m_value);
}

}  // namespace
}  // namespace test
}  // namespace tavix

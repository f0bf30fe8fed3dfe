// The grid components of the parameter editors, one row of the table each: the record before, the rows
// built, the user's actions through the host's controls, the record after apply and whether it changed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ParamFixture.h"
#include "tavix/apl/ad/ADValueInfo.h"
#include "tavix/apl/axis/AxisPositionGetInfo.h"
#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/io/InputportGetInfo.h"
#include "tavix/apl/io/PortOutputInfo.h"
#include "tavix/apl/operation/RshiftInfo.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/apl/other/TPDataCWriteInfo.h"
#include "tavix/apl/other/TPDataGetInfo.h"
#include "tavix/apl/other/TPDataWriteInfo.h"
#include "tavix/apl/other/TimerOperationInfo.h"
#include "tavix/apl/string/AppendInfo.h"
#include "tavix/apl/string/SetInfo.h"

namespace {

using namespace gui::pld;
using tavix::apl::IMMValue;
using tavix::apl::InputType;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::test::ParamFixture;

typedef std::vector<boost::shared_ptr<GridComponent> > C;

template <class T, class... A>
boost::shared_ptr<GridComponent> Make(A&&... args) {
  return boost::make_shared<T>(std::forward<A>(args)...);
}

struct ComponentCase {
  const char* name;
  std::function<boost::shared_ptr<PartInfo>()> record;
  std::function<boost::shared_ptr<ParamBase>(const boost::shared_ptr<hst::ParameterForm>&, tavix::apl::Part*)>
      editor;
  std::vector<std::string> rows;
  std::function<void(ParamFixture&)> action;
  std::vector<std::string> rows_after;  // empty: not checked
  bool changed;
  std::function<void(const PartInfo&)> check;
};

// A case on a record of T (set up by before) with the components over the editor's copy.
template <class T>
ComponentCase Row(const char* name, std::function<void(T&)> before, std::function<C(T&)> components,
                  std::vector<std::string> rows, std::function<void(ParamFixture&)> action,
                  std::vector<std::string> rows_after, bool changed, std::function<void(const T&)> after) {
  ComponentCase c;
  c.name = name;
  c.record = [before]() {
    const boost::shared_ptr<T> info = boost::make_shared<T>();
    info->m_ptype = tavix::apl::PartType::PT_IO_BIT_OUTPUT;
    info->m_itype = tavix::apl::ImageType::IT_PROCESS;
    info->m_tag = "tag";
    info->m_comment = "note";
    before(*info);
    return boost::shared_ptr<PartInfo>(info);
  };
  c.editor = [components](const boost::shared_ptr<hst::ParameterForm>& form, tavix::apl::Part* part) {
    const boost::shared_ptr<ParamRows<T> > editor = ParamRows<T>::New(form, part);
    editor->SetGrid(components(editor->GetClone()));
    return boost::shared_ptr<ParamBase>(editor);
  };
  c.rows = rows;
  c.action = action;
  c.rows_after = rows_after;
  c.changed = changed;
  c.check = [after](const PartInfo& info) {
    const T* record = dynamic_cast<const T*>(&info);
    ASSERT_TRUE(record);
    after(*record);
  };
  return c;
}

void Nothing(ParamFixture&) {}

const tavix::apl::IniValue kCount = ParamFixture::Entry("UM", "um00001Name", "[0000001]Count");
const tavix::apl::IniValue kTotal = ParamFixture::Entry("UM", "um00002Name", "[0000002]Total");
const tavix::apl::IniValue kGone = ParamFixture::Entry("UM", "um00099Name", "[0000099]gone");
const tavix::apl::IniValue kMessage = ParamFixture::Entry("USM", "usm00001Name", "[0000001]Message");
const tavix::apl::IniValue kReply = ParamFixture::Entry("USM", "usm00002Name", "[0000002]Reply");
const tavix::apl::IniValue kPanel1 = ParamFixture::Entry("TP_1_1", "tpName", "Panel 1");
const tavix::apl::IniValue kPanel2 = ParamFixture::Entry("TP_1_2", "tpName", "Panel 2");
const tavix::apl::IniValue kTarget = ParamFixture::Entry("TP_1_1", "mem00000Name", "[00000]Target");

const std::string kUMKinds = " {Numeric|UM|UM indirect}";
const std::string kUMs = " {[0000001]Count|[0000002]Total|[0000005]Speed}";
const std::string kUSMs = " {[0000001]Message|[0000002]Reply}";
const std::string kSigns = " {=|<>|>|>=|<|<=}";
const std::vector<std::string> kSignItems = {"=", "<>", ">", ">=", "<", "<="};

// The items 1 to 31.
std::string Numbers() {
  std::string numbers;
  for (int n = 1; n <= 31; ++n)
    numbers += (n == 1 ? " {" : "|") + std::to_string(n);
  return numbers + "}";
}

std::vector<ComponentCase> Cases() {
  namespace apl = tavix::apl;
  return {
      Row<apl::other::TPDataCWriteInfo>(
          "NumericOnly", [](auto& r) { r.m_num = IUMValue("5"); },
          [](auto& c) { return C{Make<NumericOnly>("Count", c.m_num)}; }, {"Count: text 5"},
          [](ParamFixture& f) { f.Type(0, "12"); }, {}, true,
          [](const auto& r) {
            EXPECT_EQ("12", r.m_num.m_input);
            EXPECT_FALSE(r.m_num.m_is_um);
          }),
      Row<apl::io::PortOutputInfo>(
          "NumericOrUM2: numeric to UM", [](auto& r) { r.m_data = IUMValue("7"); },
          [](auto& c) { return C{Make<NumericOrUM2>("Mode", "Value", c.m_data, c.m_valueSel)}; },
          {"Mode: combo Numeric" + kUMKinds, "Value: number 7"},
          [](ParamFixture& f) {
            f.Choose(0, "UM");
            EXPECT_EQ("Value: combo ()" + kUMs, f.Rows()[1]);
            f.Choose(1, "[0000002]Total");
          },
          {"Mode: combo UM" + kUMKinds, "Value: combo [0000002]Total" + kUMs}, true,
          [](const auto& r) {
            EXPECT_EQ(1, r.m_valueSel);
            EXPECT_TRUE(r.m_data.m_is_um);
            EXPECT_FALSE(r.m_data.m_um != kTotal);
          }),
      Row<apl::io::PortOutputInfo>(
          "NumericOrUM2: UM with no item chosen", [](auto& r) { r.m_data = IUMValue("7"); },
          [](auto& c) { return C{Make<NumericOrUM2>("Mode", "Value", c.m_data, c.m_valueSel)}; },
          {"Mode: combo Numeric" + kUMKinds, "Value: number 7"}, [](ParamFixture& f) { f.Choose(0, "UM"); },
          {"Mode: combo UM" + kUMKinds, "Value: combo ()" + kUMs}, false,
          [](const auto& r) {
            EXPECT_EQ(0, r.m_valueSel);
            EXPECT_FALSE(r.m_data.m_is_um);
            EXPECT_EQ("7", r.m_data.m_input);
          }),
      Row<apl::io::PortOutputInfo>(
          "NumericOrUM2: UM to UM indirect keeps the cell",
          [](auto& r) {
            r.m_data = IUMValue(kCount);
            r.m_valueSel = 1;
          },
          [](auto& c) { return C{Make<NumericOrUM2>("Mode", "Value", c.m_data, c.m_valueSel)}; },
          {"Mode: combo UM" + kUMKinds, "Value: combo [0000001]Count" + kUMs},
          [](ParamFixture& f) { f.Choose(0, "UM indirect"); },
          {"Mode: combo UM indirect" + kUMKinds, "Value: combo [0000001]Count" + kUMs}, true,
          [](const auto& r) {
            EXPECT_EQ(2, r.m_valueSel);
            EXPECT_FALSE(r.m_data.m_um != kCount);
          }),
      Row<apl::io::PortOutputInfo>(
          "NumericOrUM2: UM back to numeric shows the literal",
          [](auto& r) {
            r.m_data = IUMValue(kCount);
            r.m_data.m_input = "3";
            r.m_valueSel = 1;
          },
          [](auto& c) { return C{Make<NumericOrUM2>("Mode", "Value", c.m_data, c.m_valueSel)}; },
          {"Mode: combo UM" + kUMKinds, "Value: combo [0000001]Count" + kUMs},
          [](ParamFixture& f) { f.Choose(0, "Numeric"); },
          {"Mode: combo Numeric" + kUMKinds, "Value: number 3"}, true,
          [](const auto& r) {
            EXPECT_EQ(0, r.m_valueSel);
            EXPECT_FALSE(r.m_data.m_is_um);
            EXPECT_EQ("3", r.m_data.m_input);
          }),
      Row<apl::operation::RshiftInfo>(
          "NumericOrUM3", [](auto& r) { r.m_value1 = IUMValue("3"); },
          [](auto& c) { return C{Make<NumericOrUM3>("Shift mode", "Shift", c.m_value1, c.m_value1Sel)}; },
          {"Shift mode: combo Numeric" + kUMKinds, "Shift: combo 3" + Numbers()},
          [](ParamFixture& f) { f.Choose(1, "8"); }, {}, true,
          [](const auto& r) {
            EXPECT_EQ("8", r.m_value1.m_input);
            EXPECT_EQ(0, r.m_value1Sel);
          }),
      Row<apl::string::SetInfo>(
          "NumericOrMM: string to MM", [](auto& r) { r.m_mmSpecify = IMMValue("abc"); },
          [](auto& c) { return C{Make<NumericOrMM>("Text mode", "Text", c.m_mmSpecify, c.m_mmSpecifySel)}; },
          {"Text mode: combo String {String|MM|UM indirect}", "Text: text abc"},
          [](ParamFixture& f) {
            f.Choose(0, "MM");
            EXPECT_EQ("Text: combo ()" + kUSMs, f.Rows()[1]);
            f.Choose(1, "[0000002]Reply");
          },
          {}, true,
          [](const auto& r) {
            EXPECT_EQ(1, r.m_mmSpecifySel);
            EXPECT_TRUE(r.m_mmSpecify.m_is_mm);
            EXPECT_FALSE(r.m_mmSpecify.m_mm != kReply);
          }),
      Row<apl::string::SetInfo>(
          "NumericOrMM: MM to string starts empty",
          [](auto& r) {
            r.m_mmSpecify = IMMValue(kMessage);
            r.m_mmSpecifySel = 1;
          },
          [](auto& c) { return C{Make<NumericOrMM>("Text mode", "Text", c.m_mmSpecify, c.m_mmSpecifySel)}; },
          {"Text mode: combo MM {String|MM|UM indirect}", "Text: combo [0000001]Message" + kUSMs},
          [](ParamFixture& f) {
            f.Choose(0, "UM indirect");
            EXPECT_EQ("Text: combo ()" + kUMs, f.Rows()[1]);
            f.Choose(0, "String");
          },
          {"Text mode: combo String {String|MM|UM indirect}", "Text: text ()"}, false,
          [](const auto& r) {
            EXPECT_EQ(1, r.m_mmSpecifySel);
            EXPECT_FALSE(r.m_mmSpecify.m_mm != kMessage);
          }),
      Row<apl::io::BitOutputInfo>(
          "BinaryOrUM2", [](auto&) {},
          [](auto& c) {
            return C{Make<BinaryOrUM2>("State mode", "State", "On", "Off", c.m_valueSel, c.m_output)};
          },
          {"State mode: combo Selection {Selection|UM|UM indirect}", "State: combo On {On|Off}"},
          [](ParamFixture& f) { f.Choose(1, "Off"); }, {}, true,
          [](const auto& r) {
            EXPECT_EQ("0", r.m_output.m_input);
            EXPECT_EQ(0, r.m_valueSel);
          }),
      Row<apl::io::BitOutputInfo>(
          "BinaryOrUM2: a stored kind out of range is kept", [](auto& r) { r.m_valueSel = 7; },
          [](auto& c) {
            return C{Make<BinaryOrUM2>("State mode", "State", "On", "Off", c.m_valueSel, c.m_output)};
          },
          {"State mode: combo () {Selection|UM|UM indirect}", "State: combo On {On|Off}"}, Nothing, {}, false,
          [](const auto& r) {
            EXPECT_EQ(7, r.m_valueSel);
            EXPECT_EQ("1", r.m_output.m_input);
          }),
      Row<apl::other::TimerOperationInfo>(
          "ComboRow0 through a map", [](auto& r) { r.m_operation = 0; },
          [](auto& c) {
            return C{Make<ComboRow0>("Action", std::vector<std::string>{"Start", "Stop", "Pause"},
                                     std::map<int, int>{{1, 0}, {0, 1}, {2, 2}}, c.m_operation)};
          },
          {"Action: combo Stop {Start|Stop|Pause}"}, [](ParamFixture& f) { f.Choose(0, "Pause"); }, {}, true,
          [](const auto& r) { EXPECT_EQ(2, r.m_operation); }),
      Row<apl::ad::ADValueInfo>(
          "ComboRow0: a text among no items leaves the field", [](auto& r) { r.m_judge = 4; },
          [](auto& c) { return C{Make<ComboRow0>("Judge", kSignItems, c.m_judge)}; },
          {"Judge: combo <" + kSigns},
          [](ParamFixture& f) { f.Grid().Cell(0, 1)->SetValue(std::string("~")); },
          {"Judge: combo ~" + kSigns}, false, [](const auto& r) { EXPECT_EQ(4, r.m_judge); }),
      Row<apl::ad::ADValueInfo>(
          "ComboRow0: an index with no item is kept", [](auto& r) { r.m_judge = 9; },
          [](auto& c) { return C{Make<ComboRow0>("Judge", kSignItems, c.m_judge)}; },
          {"Judge: combo ()" + kSigns}, Nothing, {}, false, [](const auto& r) { EXPECT_EQ(9, r.m_judge); }),
      Row<apl::other::SubroutineInfo>(
          "ComboRow1", [](auto& r) { r.m_name = "sub1"; },
          [](auto& c) {
            return C{Make<ComboRow1>("Program", std::vector<std::string>{"sub1", "sub2"}, c.m_name)};
          },
          {"Program: combo sub1 {sub1|sub2}"}, [](ParamFixture& f) { f.Choose(0, "sub2"); }, {}, true,
          [](const auto& r) { EXPECT_EQ("sub2", r.m_name); }),
      Row<apl::axis::AxisPositionGetInfo>(
          "ComboRow2", [](auto&) {},
          [](auto& c) { return C{Make<ComboRow2>("Counter", "Command", "Feedback", c.m_counter_sel)}; },
          {"Counter: combo Command {Command|Feedback}"}, [](ParamFixture& f) { f.Choose(0, "Feedback"); }, {},
          true, [](const auto& r) { EXPECT_TRUE(r.m_counter_sel); }),
      Row<apl::io::BitOutputInfo>(
          "InputComboRow", [](auto& r) { r.m_bit = ParamFixture::Entry("IO_1_1", "out_bit00Name", "Lamp"); },
          [](auto& c) { return C{Make<InputComboRow>("Bit", InputType::OUTPUT_BIT, c.m_bit)}; },
          {"Bit: combo Lamp {Lamp|Buzzer}"}, [](ParamFixture& f) { f.Choose(0, "Buzzer"); }, {}, true,
          [](const auto& r) {
            EXPECT_FALSE(r.m_bit != ParamFixture::Entry("IO_1_1", "out_bit01Name", "Buzzer"));
          }),
      Row<apl::io::InputportGetInfo>(
          "InputComboRow: a memory input.txt no longer names survives an apply",
          [](auto& r) {
            r.m_um = kGone;
            r.m_sel = 1;
          },
          [](auto& c) { return C{Make<InputComboRow>("Stored", InputType::USER_MEMORY, c.m_um)}; },
          {"Stored: combo [0000099]gone {[0000001]Count|[0000002]Total|[0000005]Speed|[0000099]gone}"},
          [](ParamFixture& f) {
            f.m_main->parameter_form->part_control->textBox_comment->SetText("new note");
          },
          {}, true,
          [](const auto& r) {
            EXPECT_FALSE(r.m_um != kGone);
            EXPECT_EQ("new note", r.m_comment);
          }),
      Row<apl::io::InputportGetInfo>(
          "InputComboRow: the item after its bracket is the current one",
          [](auto& r) {
            r.m_um = ParamFixture::Entry("UM", "um00002Name", "Total");
            r.m_sel = 1;
          },
          [](auto& c) { return C{Make<InputComboRow>("Stored", InputType::USER_MEMORY, c.m_um)}; },
          {"Stored: combo [0000002]Total" + kUMs}, Nothing, {}, false,
          [](const auto& r) { EXPECT_EQ("Total", r.m_um.m_value); }),
      Row<apl::axis::AxisPositionGetInfo>(
          "InputComboRow of axes fills the axis lists",
          [](auto& r) { r.m_axis = ParamFixture::Entry("Axis_1_1_2", "Name", "Y axis"); },
          [](auto& c) { return C{Make<InputComboRow>("Axis", InputType::AXIS_NAME, c.m_axis)}; },
          {"Axis: combo Y axis {X axis|Y axis}"},
          [](ParamFixture& f) {
            EXPECT_EQ((std::vector<std::string>{"X axis", "Y axis"}), f.Detail().comboBox1->Items());
            EXPECT_EQ(1, f.Detail().comboBox1->SelectedIndex());
            EXPECT_EQ((std::vector<std::string>{"mm", "deg"}), f.Detail().comboBox2->Items());
            f.Choose(0, "X axis");
          },
          {}, true,
          [](const auto& r) {
            EXPECT_FALSE(r.m_axis != ParamFixture::Entry("Axis_1_1_1", "Name", "X axis"));
          }),
      Row<apl::io::InputportGetInfo>(
          "InputComboRow2: kind 0 shows UM and becomes 1", [](auto& r) { r.m_sel = 0; },
          [](auto& c) { return C{Make<InputComboRow2>("Mode", InputType::USER_MEMORY, c.m_sel)}; },
          {"Mode: combo UM {UM|UM indirect}"}, Nothing, {}, true,
          [](const auto& r) { EXPECT_EQ(1, r.m_sel); }),
      Row<apl::io::InputportGetInfo>(
          "InputComboRow2: UM indirect", [](auto& r) { r.m_sel = 1; },
          [](auto& c) { return C{Make<InputComboRow2>("Mode", InputType::USER_MEMORY, c.m_sel)}; },
          {"Mode: combo UM {UM|UM indirect}"}, [](ParamFixture& f) { f.Choose(0, "UM indirect"); }, {}, true,
          [](const auto& r) { EXPECT_EQ(2, r.m_sel); }),
      Row<apl::string::AppendInfo>(
          "InputComboRowMM and InputComboRowMM2: UM indirect switches the names",
          [](auto& r) {
            r.m_sel = 1;
            r.m_mm = kMessage;
          },
          [](auto& c) {
            return C{Make<InputComboRowMM>("Mode", InputType::STRING_MEMORY, c.m_sel),
                     Make<InputComboRowMM2>("Stored", InputType::STRING_MEMORY, c.m_mm)};
          },
          {"Mode: combo MM {MM|UM indirect}", "Stored: combo [0000001]Message" + kUSMs},
          [](ParamFixture& f) {
            f.Choose(0, "UM indirect");
            EXPECT_EQ("Stored: combo ()" + kUMs, f.Rows()[1]);
            f.Choose(1, "[0000001]Count");
          },
          {}, true,
          [](const auto& r) {
            EXPECT_EQ(2, r.m_sel);
            EXPECT_FALSE(r.m_mm != kCount);
          }),
      Row<apl::string::AppendInfo>(
          "InputComboRowMM: kind 0 shows MM, lists the string memories and becomes 1",
          [](auto& r) { r.m_sel = 0; },
          [](auto& c) {
            return C{Make<InputComboRowMM>("Mode", InputType::STRING_MEMORY, c.m_sel),
                     Make<InputComboRowMM2>("Stored", InputType::STRING_MEMORY, c.m_mm)};
          },
          {"Mode: combo MM {MM|UM indirect}", "Stored: combo ()" + kUSMs}, Nothing, {}, true,
          [](const auto& r) { EXPECT_EQ(1, r.m_sel); }),
      Row<apl::other::TPDataWriteInfo>(
          "TPMemory: a new panel refills its memories",
          [](auto& r) {
            r.m_tp = kPanel1;
            r.m_memory = kTarget;
          },
          [](auto& c) { return C{Make<TPMemory>("Panel", "Memory", c.m_tp, c.m_memory)}; },
          {"Panel: combo Panel 1 {Panel 1|Panel 2}", "Memory: combo [00000]Target {[00000]Target}"},
          [](ParamFixture& f) {
            f.Choose(0, "Panel 2");
            EXPECT_EQ("Memory: combo () {[00003]Mode}", f.Rows()[1]);
            f.Choose(1, "[00003]Mode");
          },
          {}, true,
          [](const auto& r) {
            EXPECT_FALSE(r.m_tp != kPanel2);
            EXPECT_FALSE(r.m_memory != ParamFixture::Entry("TP_1_2", "mem00003Name", "[00003]Mode"));
          }),
      Row<apl::other::TPDataGetInfo>(
          "TPMemory2: memories for reading, the current one kept",
          [](auto& r) {
            r.m_tp = kPanel1;
            r.m_sel = 2;
            r.m_um = kCount;
            r.m_memory = ParamFixture::Entry("TP_1_1", "mem00007Name", "[00007]Old");
          },
          [](auto& c) {
            return C{Make<TPMemory2>(std::array<std::string, 4>{"Panel", "Mode", "Stored", "Memory"}, c.m_tp,
                                     c.m_sel, c.m_um, c.m_memory)};
          },
          {"Panel: combo Panel 1 {Panel 1|Panel 2}", "Mode: combo UM indirect {UM|UM indirect}",
           "Stored: combo [0000001]Count" + kUMs,
           "Memory: combo [00007]Old {[00000]Target|[00001]Actual|[00007]Old}"},
          [](ParamFixture& f) { f.Choose(3, "[00001]Actual"); }, {}, true,
          [](const auto& r) {
            EXPECT_FALSE(r.m_tp != kPanel1);
            EXPECT_EQ(2, r.m_sel);
            EXPECT_FALSE(r.m_um != kCount);
            EXPECT_FALSE(r.m_memory != ParamFixture::Entry("TP_1_1", "mem00001Name", "[00001]Actual"));
          }),
  };
}

class GridComponentsTest : public ParamFixture {};

TEST_F(GridComponentsTest, EachComponentKind) {
  for (const ComponentCase& row : Cases()) {
    SCOPED_TRACE(row.name);
    const boost::shared_ptr<tavix::apl::Part> part = AddPart(row.record());
    const boost::shared_ptr<ParamBase> editor = row.editor(m_main->parameter_form, part.get());
    Activate(editor);
    editor->UpdateControl();
    EXPECT_EQ(row.rows, Rows());
    row.action(*this);
    if (!row.rows_after.empty()) {
      EXPECT_EQ(row.rows_after, Rows());
    }
    EXPECT_EQ(row.changed, editor->UpdateValue());
    EXPECT_EQ(row.changed ? 1 : 0, Manager()->GetSessionCommandCount());
    row.check(*part->GetPartInfo());
    Manager()->CommitCommand();
    Settle(m_view);
    if (m_editor)
      m_editor->Dispose();
    m_editor.reset();
  }
}

}  // namespace

// The multi-axis drives: per-axis records, their archive form and older versions, the abort record's
// selector, clones, renames that prune records, and Find.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <boost/serialization/extended_type_info.hpp>

#include "AxisFixture.h"
#include "tavix/apl/axis/AxisInfos.h"

namespace tavix {
namespace test {
namespace axis {
namespace {

namespace ax = tavix::apl::axis;
using ax::AbortInfo;
using ax::ABSDriveInfo;
using ax::InchDriveInfo;
using ax::JogDriveInfo;
using ax::MultiAxisInfo;
using ax::ORGDriveInfo;

// The first value of each drive record: direction, distance or position; its selector is m_dirSel.
IUMValue& First(JogDriveInfo::Single& s) {
  return s.m_dir;
}
IUMValue& First(InchDriveInfo::Single& s) {
  return s.m_distance;
}
IUMValue& First(ABSDriveInfo::Single& s) {
  return s.m_position;
}
IUMValue& First(ORGDriveInfo::Single& s) {
  return s.m_dir;
}
const char* FirstName(const JogDriveInfo::Single&) {
  return "m_dir";
}
const char* FirstName(const InchDriveInfo::Single&) {
  return "m_distance";
}
const char* FirstName(const ABSDriveInfo::Single&) {
  return "m_position";
}
const char* FirstName(const ORGDriveInfo::Single&) {
  return "m_dir";
}

// Each drive's key, part type and number of value records per axis record.
template <class D>
struct Drive;
template <>
struct Drive<JogDriveInfo> {
  static constexpr const char* kName = "tavix::apl::axis::JogDriveInfo";
  static constexpr PartType::Value kType = PartType::PT_AXIS_JOG_DRIVE;
  static constexpr int kValues = 4;
};
template <>
struct Drive<InchDriveInfo> {
  static constexpr const char* kName = "tavix::apl::axis::InchDriveInfo";
  static constexpr PartType::Value kType = PartType::PT_AXIS_INCH_DRIVE;
  static constexpr int kValues = 4;
};
template <>
struct Drive<ABSDriveInfo> {
  static constexpr const char* kName = "tavix::apl::axis::ABSDriveInfo";
  static constexpr PartType::Value kType = PartType::PT_AXIS_ABS_DRIVE;
  static constexpr int kValues = 4;
};
template <>
struct Drive<ORGDriveInfo> {
  static constexpr const char* kName = "tavix::apl::axis::ORGDriveInfo";
  static constexpr PartType::Value kType = PartType::PT_AXIS_ORG_DRIVE;
  static constexpr int kValues = 4;
};
template <>
struct Drive<AbortInfo> {
  static constexpr const char* kName = "tavix::apl::axis::AbortInfo";
  static constexpr PartType::Value kType = PartType::PT_AXIS_ABORT;
  static constexpr int kValues = 1;
};

// The members of axis record s, named with the prefix p.
template <class S>
void AddRecordMembers(Members& m, S& s, const std::string& p) {
  const int rate = static_cast<int>(m.values.size());
  m.entries.push_back(&s.m_axis);
  m.values.insert(m.values.end(), {&s.m_accel_rate, &First(s), &s.m_initSpeed, &s.m_speed});
  m.codes.push_back({&s.m_accel_rateSel, p + "m_accel_rateSel", rate});
  m.codes.push_back({&s.m_dirSel, p + "m_dirSel", rate + 1, 2});
  m.codes.push_back({&s.m_speedSel, p + "m_speedSel", rate + 3, 2});
  m.codes.push_back({&s.m_initSpeedSel, p + "m_initSpeedSel", rate + 2, 2});
  m.flags.push_back({&s.m_is_valid, p + "m_is_valid"});
  m.flags.push_back({&s.m_accel_mode, p + "m_accel_mode"});
  m.flags.push_back({&s.m_accel_set_mode, p + "m_accel_set_mode"});
}

void AddRecordMembers(Members& m, AbortInfo::Single& s, const std::string& p) {
  m.entries.push_back(&s.m_axis);
  m.values.push_back(&s.m_accel_rate);
  m.flags.push_back({&s.m_is_valid, p + "m_is_valid"});
  m.flags.push_back({&s.m_stop_kind, p + "m_stop_kind"});
  m.flags.push_back({&s.m_accel_set_mode, p + "m_accel_set_mode"});
  // Not stored: saving and loading set it to 1 for the memory rate that the fill gives.
  m.others.push_back({p + "m_accel_rateSel", [&s](int) { s.m_accel_rateSel = 1; },
                      [&s] { return Text(s.m_accel_rateSel); }});
}

// The index, the number of records and the members of each record there is.
template <class D>
Members DriveMembers(PartInfo& p) {
  D& info = dynamic_cast<D&>(p);
  Members m;
  m.codes.push_back({&info.m_active_single_index, "m_active_single_index", -1, 0, -1});
  m.others.push_back(
      {"records", [](int) {}, [&info] { return Text(static_cast<int>(info.m_singles.size())); }});
  for (std::size_t i = 0; i < info.m_singles.size(); ++i)
    AddRecordMembers(m, info.m_singles[i], "record " + std::to_string(i) + " ");
  return m;
}

// The PartInfo fields, and two new records for the members to fill.
template <class D>
void DriveHeader(PartInfo& p) {
  D& info = dynamic_cast<D&>(p);
  FillPartInfo(info, Drive<D>::kType, CategoryType::CT_AXIS, ImageType::IT_PROCESS);
  info.m_singles.assign(2, typename D::Single());
}

template <class D>
std::string Golden(int version, int item_version);

// Filled, a drive has two records: record n (1, 2) on axis n "An", its values memories 10n+1 (rate), +2
// (first), +3 (start speed), +4 (speed); the index is 2 and the selectors follow from 3 in archive order,
// distinct so that a swap shows.
template <class D>
RecordClass DriveRecord(int version, int item_version) {
  RecordClass c = MembersRecord(
      Drive<D>::kName, [] { return boost::shared_ptr<PartInfo>(new D); }, &DriveMembers<D>, &DriveHeader<D>,
      {[](int i) { return AxisEntry(i + 1, "A" + std::to_string(i + 1)); },
       [](int i) { return MemoryValue(10 * (i / Drive<D>::kValues + 1) + i % Drive<D>::kValues + 1); },
       nullptr},
      Golden<D>(version, item_version));
  c.fill_sets_every_field = false;  // a new drive has no records
  return c;
}

const std::vector<RecordClass>& Records() {
  static const std::vector<RecordClass> s_records = {
      DriveRecord<JogDriveInfo>(0, 2), DriveRecord<InchDriveInfo>(0, 2), DriveRecord<ABSDriveInfo>(0, 2),
      DriveRecord<ORGDriveInfo>(0, 2), DriveRecord<AbortInfo>(1, 0)};
  return s_records;
}

template <class D>
const RecordClass& Row() {
  return FindRecord(Records(), Drive<D>::kName);
}

template <class D>
Fields DriveFields(const D& info) {
  return Row<D>().fields(info);
}

// The drive as its row fills it.
template <class D>
boost::shared_ptr<D> Filled() {
  return boost::dynamic_pointer_cast<D>(tavix::test::Filled(Row<D>()));
}

// Record 1 of the filled drive, moved to axis n "An".
template <class D>
typename D::Single OnAxis(int n) {
  typename D::Single s = Filled<D>()->m_singles[0];
  s.m_axis = AxisEntry(n, "A" + std::to_string(n));
  return s;
}

std::string AxisGolden(int n) {
  return "<m_axis><m_section>AXIS</m_section><m_key>axis0" + std::to_string(n) + "Name</m_key><m_value>A" +
         std::to_string(n) + "</m_value></m_axis>";
}

// Record n of the filled drive, with its selectors of the rate, the first value, the speed and the start
// speed; the first record carries the class versions.
template <class S>
std::string RecordGolden(int n, bool first, int rate_sel, int first_sel, int speed_sel, int init_sel) {
  const S s;
  const std::string v = first ? " version=\"2\"" : "";
  return "<item" + v + "><AccelSingleInMulti" + (first ? " version=\"1\"" : "") + "><SingleInMulti" +
         (first ? " version=\"0\"" : "") + "><m_is_valid>1</m_is_valid>" + AxisGolden(n) +
         "</SingleInMulti><m_accel_mode>1</m_accel_mode><m_accel_set_mode>1</m_accel_set_mode>" +
         Xml("m_accel_rate", MemoryValue(10 * n + 1)) + Leaf("m_accel_rateSel", rate_sel) +
         "</AccelSingleInMulti>" + Xml(FirstName(s), MemoryValue(10 * n + 2)) +
         Xml("m_initSpeed", MemoryValue(10 * n + 3)) + Xml("m_speed", MemoryValue(10 * n + 4)) +
         Leaf("m_dirSel", first_sel) + Leaf("m_speedSel", speed_sel) + Leaf("m_initSpeedSel", init_sel) +
         "</item>";
}

std::string AbortRecordGolden(int n, bool first) {
  return std::string("<item") + (first ? " version=\"0\"" : "") + "><SingleInMulti" +
         (first ? " version=\"0\"" : "") + "><m_is_valid>1</m_is_valid>" + AxisGolden(n) +
         "</SingleInMulti><m_stop_kind>1</m_stop_kind><m_accel_set_mode>1</m_accel_set_mode>" +
         Xml("m_accel_rate", MemoryValue(10 * n + 1)) + "</item>";
}

template <class D>
std::string RecordsGolden() {
  typedef typename D::Single S;
  return RecordGolden<S>(1, true, 3, 4, 5, 6) + RecordGolden<S>(2, false, 7, 8, 9, 10);
}

template <>
std::string RecordsGolden<AbortInfo>() {
  return AbortRecordGolden(1, true) + AbortRecordGolden(2, false);
}

template <class D>
std::string Golden(int version, int item_version) {
  return std::string("<px class_name=\"") + Drive<D>::kName + "\" version=\"" + std::to_string(version) +
         "\"><MultiAxisInfo version=\"0\">" + PartInfoGolden(Drive<D>::kType, 1) +
         "<m_active_single_index>2</m_active_single_index></MultiAxisInfo>"
         "<m_singles><count>2</count><item_version>" +
         std::to_string(item_version) + "</item_version>" + RecordsGolden<D>() + "</m_singles></px>";
}

TEST(MultiAxisInfo, GoldenFragments) {
  // Written out once in full: the index comes before the vector.
  boost::shared_ptr<AbortInfo> abort(new AbortInfo);
  AbortInfo::Single single;
  single.m_axis = AxisEntry(3, "Z");
  abort->m_singles.push_back(single);
  abort->m_active_single_index = 0;
  EXPECT_TRUE(MatchesGolden(abort, R"(<px class_name="tavix::apl::axis::AbortInfo" version="1">
      <MultiAxisInfo version="0">
        <PartInfo version="0"><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype><m_itype>-1</m_itype>
          <m_tag></m_tag><m_comment></m_comment></PartInfo>
        <m_active_single_index>0</m_active_single_index>
      </MultiAxisInfo>
      <m_singles version="0">
        <count>1</count><item_version>0</item_version>
        <item version="0">
          <SingleInMulti version="0"><m_is_valid>0</m_is_valid>
            <m_axis><m_section>AXIS</m_section><m_key>axis03Name</m_key><m_value>Z</m_value></m_axis>
          </SingleInMulti>
          <m_stop_kind>0</m_stop_kind><m_accel_set_mode>0</m_accel_set_mode>
          <m_accel_rate><m_is_um>0</m_is_um><m_input>0</m_input>
            <m_um><m_section></m_section><m_key></m_key><m_value></m_value></m_um></m_accel_rate>
        </item>
      </m_singles>
    </px>)"));
}

template <class D>
void CheckDefaults() {
  const D info;
  const std::string what = Drive<D>::kName;
  EXPECT_EQ(-1, info.m_active_single_index) << what;
  EXPECT_TRUE(info.m_singles.empty()) << what;
  EXPECT_EQ(PartType::PT_UNKNOWN, info.m_ptype) << what;
  const typename D::Single s;
  EXPECT_FALSE(s.m_is_valid) << what;
  EXPECT_EQ(Text(IniValue()), Text(s.m_axis)) << what;
  EXPECT_FALSE(s.m_accel_set_mode) << what;
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(s.m_accel_rate)) << what;
  EXPECT_EQ(0, s.m_accel_rateSel) << what;
}

TEST(MultiAxisInfo, Defaults) {
  CheckDefaults<JogDriveInfo>();
  CheckDefaults<InchDriveInfo>();
  CheckDefaults<ABSDriveInfo>();
  CheckDefaults<ORGDriveInfo>();
  CheckDefaults<AbortInfo>();
  // Directions start at "1", distances and positions at "0"; every speed at "0", every selector at 0.
  const struct {
    const char* name;
    IUMValue first, speed, init_speed;
    int sels, accel_mode;
  } cases[] = {
      {"jog", JogDriveInfo::Single().m_dir, JogDriveInfo::Single().m_speed,
       JogDriveInfo::Single().m_initSpeed,
       JogDriveInfo::Single().m_dirSel + JogDriveInfo::Single().m_speedSel +
           JogDriveInfo::Single().m_initSpeedSel,
       JogDriveInfo::Single().m_accel_mode},
      {"inch", InchDriveInfo::Single().m_distance, InchDriveInfo::Single().m_speed,
       InchDriveInfo::Single().m_initSpeed,
       InchDriveInfo::Single().m_dirSel + InchDriveInfo::Single().m_speedSel +
           InchDriveInfo::Single().m_initSpeedSel,
       InchDriveInfo::Single().m_accel_mode},
      {"abs", ABSDriveInfo::Single().m_position, ABSDriveInfo::Single().m_speed,
       ABSDriveInfo::Single().m_initSpeed,
       ABSDriveInfo::Single().m_dirSel + ABSDriveInfo::Single().m_speedSel +
           ABSDriveInfo::Single().m_initSpeedSel,
       ABSDriveInfo::Single().m_accel_mode},
      {"org", ORGDriveInfo::Single().m_dir, ORGDriveInfo::Single().m_speed,
       ORGDriveInfo::Single().m_initSpeed,
       ORGDriveInfo::Single().m_dirSel + ORGDriveInfo::Single().m_speedSel +
           ORGDriveInfo::Single().m_initSpeedSel,
       ORGDriveInfo::Single().m_accel_mode},
  };
  for (const auto& c : cases) {
    const bool direction = std::string(c.name) == "jog" || std::string(c.name) == "org";
    EXPECT_EQ(Text(IUMValue(std::string(direction ? "1" : "0"))), Text(c.first)) << c.name;
    EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(c.speed)) << c.name;
    EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(c.init_speed)) << c.name;
    EXPECT_EQ(0, c.sels) << c.name;
    EXPECT_EQ(0, c.accel_mode) << c.name;
  }
  EXPECT_FALSE(AbortInfo::Single().m_stop_kind);
}

template <class D>
void CheckRoundTrip() {
  for (int index : {1, -1, 7, -5}) {
    const std::string what = std::string(Drive<D>::kName) + " index " + std::to_string(index);
    const boost::shared_ptr<D> info = Filled<D>();
    info->m_active_single_index = index;
    const boost::shared_ptr<D> loaded = RoundTrip(*info);
    ASSERT_TRUE(loaded) << what;
    ExpectSameFields(DriveFields(*info), DriveFields(*loaded), what);
  }
  // No records: "count" 0, and back empty.
  const boost::shared_ptr<D> empty(new D);
  const XmlNode singles = SavedRecord(empty).Child("m_singles");
  EXPECT_EQ("0", singles.Child("count").text) << Drive<D>::kName;
  EXPECT_EQ(2u, singles.children.size()) << Drive<D>::kName;
  const boost::shared_ptr<D> loaded = RoundTrip(*empty);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->m_singles.empty()) << Drive<D>::kName;
  EXPECT_EQ(-1, loaded->m_active_single_index) << Drive<D>::kName;
}

TEST(MultiAxisInfo, RoundTripKeepsEveryFieldAndAnyIndex) {
  CheckRoundTrip<JogDriveInfo>();
  CheckRoundTrip<InchDriveInfo>();
  CheckRoundTrip<ABSDriveInfo>();
  CheckRoundTrip<ORGDriveInfo>();
  CheckRoundTrip<AbortInfo>();
}

TEST(MultiAxisInfo, RecordCountsThatTheFileDoesNotHold) {
  const std::string good = SaveInfo(Filled<JogDriveInfo>());
  for (const char* count : {"3", "1000000000", "18446744073709551615", "1"}) {
    bool refused = false;
    try {
      LoadInfo(WithElementText(good, "count", count));
    } catch (const std::exception&) {
      refused = true;
    }
    EXPECT_TRUE(refused) << "count " << count;
  }
}

// Selectors expected after loading an older record; kSaved: the one saved, as the record was filled.
constexpr int kSaved = -1;
struct Sels {
  int accel_rate, first, speed, init_speed;
};

template <class D>
OlderArchive Older(const char* name, int item_version, int accel_version, bool first_um, bool speed_um,
                   bool init_um, bool rate_um, Sels expected) {
  typedef typename D::Single S;
  OlderArchive a;
  a.name = name;
  a.cls = &Row<D>();
  a.adjust = [first_um, speed_um, init_um, rate_um](PartInfo& info) {
    for (S& s : dynamic_cast<D&>(info).m_singles) {
      if (!first_um)
        First(s) = LiteralValue(5);
      if (!speed_um)
        s.m_speed = LiteralValue(6);
      if (!init_um)
        s.m_initSpeed = LiteralValue(7);
      if (!rate_um)
        s.m_accel_rate = LiteralValue(8);
    }
  };
  if (item_version != 2)
    a.versions.push_back({"item", item_version});
  if (item_version < 2) {
    a.absent = {"m_dirSel", "m_speedSel", "m_initSpeedSel"};
    a.edit = [item_version](const std::string& xml) {
      return WithElementText(xml, "item_version", std::to_string(item_version));
    };
  }
  if (accel_version < 1) {
    a.versions.push_back({"AccelSingleInMulti", accel_version});
    a.absent.push_back("m_accel_rateSel");
  }
  for (int i = 0; i < 2; ++i) {
    const std::string p = "record " + std::to_string(i) + " ";
    const std::pair<const char*, int> sels[] = {{"m_accel_rateSel", expected.accel_rate},
                                                {"m_dirSel", expected.first},
                                                {"m_speedSel", expected.speed},
                                                {"m_initSpeedSel", expected.init_speed}};
    for (const auto& sel : sels)
      if (sel.second != kSaved)
        a.changes.emplace_back(p + sel.first, Text(sel.second));
  }
  return a;
}

const std::vector<OlderArchive>& MultiAxisArchives() {
  // name, record version, AccelSingleInMulti version, memory: first, speed, start speed, rate; selectors.
  static const std::vector<OlderArchive> s_archives = {
      Older<JogDriveInfo>("v1, speed in memory", 1, 1, false, true, false, true, {kSaved, 0, 1, 0}),
      Older<JogDriveInfo>("v1, all in memory", 1, 1, true, true, true, true, {kSaved, 1, 1, 1}),
      Older<JogDriveInfo>("v0 on accel v0, all literal", 0, 0, false, false, false, false, {0, 0, 0, 0}),
      Older<InchDriveInfo>("v1, distance in memory", 1, 1, true, false, false, true, {kSaved, 1, 0, 0}),
      Older<InchDriveInfo>("v0 on accel v0, all in memory", 0, 0, true, true, true, true, {1, 1, 1, 1}),
      Older<ABSDriveInfo>("v1, position and start speed in memory", 1, 1, true, false, true, true,
                          {kSaved, 1, 0, 1}),
      Older<ABSDriveInfo>("v1, all literal", 1, 1, false, false, false, false, {kSaved, 0, 0, 0}),
      Older<ORGDriveInfo>("v1, direction in memory", 1, 1, true, false, false, false, {kSaved, 1, 0, 0}),
      Older<ORGDriveInfo>("v0, start speed in memory", 0, 1, false, false, true, false, {kSaved, 0, 0, 1}),
      Older<JogDriveInfo>("accel v0, rate in memory", 2, 0, true, true, true, true,
                          {1, kSaved, kSaved, kSaved}),
      Older<ORGDriveInfo>("accel v0, literal rate", 2, 0, true, true, true, false,
                          {0, kSaved, kSaved, kSaved}),
      Older<ABSDriveInfo>("newer record version reads the current elements", 5, 1, true, true, true, true,
                          {kSaved, kSaved, kSaved, kSaved}),
  };
  return s_archives;
}

TEST(MultiAxisInfo, AbortSelectorFollowsTheRateAfterLoadAndSave) {
  const struct {
    const char* name;
    bool memory;
    int after_save, after_load;
  } cases[] = {
      {"memory rate", true, 1, 1},
      {"literal rate", false, 2, 0},
  };
  for (const auto& c : cases) {
    boost::shared_ptr<AbortInfo> info = Filled<AbortInfo>();
    for (AbortInfo::Single& s : info->m_singles) {
      s.m_accel_rate = c.memory ? MemoryValue(4) : LiteralValue(4);
      s.m_accel_rateSel = 2;
    }
    const std::string xml = SaveInfo(info);
    for (const AbortInfo::Single& s : info->m_singles)
      EXPECT_EQ(c.after_save, s.m_accel_rateSel) << c.name << " after saving";
    for (int version : {1, 0}) {
      const boost::shared_ptr<AbortInfo> loaded =
          boost::dynamic_pointer_cast<AbortInfo>(LoadInfo(WithClassVersion(xml, "px", version)));
      ASSERT_TRUE(loaded) << c.name;
      ASSERT_EQ(2u, loaded->m_singles.size()) << c.name;
      for (const AbortInfo::Single& s : loaded->m_singles) {
        EXPECT_EQ(c.after_load, s.m_accel_rateSel) << c.name << ", class version " << version;
        EXPECT_EQ(Text(c.memory ? MemoryValue(4) : LiteralValue(4)), Text(s.m_accel_rate)) << c.name;
        EXPECT_TRUE(s.m_stop_kind) << c.name;
      }
    }
  }
}

// Besides the fixture's changes of every field, records of the clone are removed.
template <class D>
void CheckRecordRemovalInAClone() {
  const boost::shared_ptr<D> info = Filled<D>();
  const boost::shared_ptr<PartInfo> clone = info->Clone();
  D& copy = dynamic_cast<D&>(*clone);
  copy.m_singles.pop_back();
  copy.m_active_single_index = 0;
  ExpectSameFields(DriveFields(*Filled<D>()), DriveFields(*info), Drive<D>::kName);
}

TEST(MultiAxisInfo, CloneIsADeepIndependentCopy) {
  CheckRecordRemovalInAClone<JogDriveInfo>();
  CheckRecordRemovalInAClone<InchDriveInfo>();
  CheckRecordRemovalInAClone<ABSDriveInfo>();
  CheckRecordRemovalInAClone<ORGDriveInfo>();
  CheckRecordRemovalInAClone<AbortInfo>();
}

// Records by axis number; 0 stands for a ticked record whose axis value is empty.
struct PruneCase {
  const char* name;
  std::vector<int> axes;
  int index;
  PartInfo::EditInputArg arg;
  std::vector<std::string> remaining;  // axis values afterwards, in order
  int index_after;
};

template <class D>
void CheckPruning(const PruneCase& c) {
  const std::string what = std::string(Drive<D>::kName) + ": " + c.name;
  D info;
  info.m_active_single_index = c.index;
  for (int n : c.axes) {
    typename D::Single s = OnAxis<D>(n == 0 ? 9 : n);
    if (n == 0)
      s.m_axis.m_value.clear();
    info.m_singles.push_back(s);
  }
  info.OnEditInput(c.arg);
  std::vector<std::string> remaining;
  for (const auto& s : info.m_singles)
    remaining.push_back(s.m_axis.m_value);
  EXPECT_EQ(c.remaining, remaining) << what;
  EXPECT_EQ(c.index_after, info.m_active_single_index) << what;
}

TEST(MultiAxisInfo, RenamesPruneRecordsWhoseAxisBecameEmpty) {
  const PruneCase cases[] = {
      {"second of three emptied", {1, 2, 3}, 1, Rename("AXIS", "axis02Name", "", ""), {"A1", "A3"}, -1},
      {"two neighbours emptied", {1, 2, 2, 3}, 0, Rename("AXIS", "axis02Name", "", ""), {"A1", "A3"}, -1},
      {"first and last emptied", {1, 2, 1}, 2, Rename("AXIS", "axis01Name", "", ""), {"A2"}, -1},
      {"every record emptied", {1, 1}, 0, Rename("AXIS", "axis01Name", "", ""), {}, -1},
      {"renamed, nothing removed", {1, 2, 3}, 2, Rename("AXIS", "axis02Name", "", "Q"), {"A1", "Q", "A3"}, 2},
      {"index out of range stays", {1, 2}, 9, Rename("AXIS", "axis02Name", "", "Q"), {"A1", "Q"}, 9},
      {"empty axis removed by any rename", {0, 2}, 1, Rename("UM", "um99999Name", "", "x"), {"A2"}, -1},
      {"no records", {}, 3, Rename("AXIS", "axis01Name", "", ""), {}, 3},
  };
  for (const PruneCase& c : cases) {
    CheckPruning<JogDriveInfo>(c);
    CheckPruning<InchDriveInfo>(c);
    CheckPruning<ABSDriveInfo>(c);
    CheckPruning<ORGDriveInfo>(c);
    CheckPruning<AbortInfo>(c);
  }
  // A record counts as valid by its axis value, not by its tick.
  JogDriveInfo::Single unticked = OnAxis<JogDriveInfo>(1);
  unticked.m_is_valid = false;
  EXPECT_TRUE(unticked.IsValid());
  JogDriveInfo info;
  info.m_active_single_index = 0;
  info.m_singles.push_back(unticked);
  info.OnEditInput(Rename("UM", "um00011Name", "", "Rate"));
  ASSERT_EQ(1u, info.m_singles.size());
  EXPECT_EQ(0, info.m_active_single_index);
  unticked.m_axis.m_value.clear();
  EXPECT_FALSE(unticked.IsValid());
}

// Renames each memory of record 1 in turn and checks that exactly the named member changed.
template <class D>
void CheckRecordRenames(const std::vector<std::function<IUMValue&(typename D::Single&)>>& renamed) {
  typedef typename D::Single S;
  const std::string what = Drive<D>::kName;
  for (int memory = 1; memory <= 4; ++memory) {
    D info;
    info.m_singles.push_back(OnAxis<D>(1));
    const std::string key = "um0000" + std::to_string(10 + memory) + "Name";
    info.OnEditInput(Rename("UM", key, "um00099Name", "New"));
    S expected = OnAxis<D>(1);
    if (memory <= static_cast<int>(renamed.size()))
      renamed[memory - 1](expected).m_um = Entry("UM", "um00099Name", "[0000099]New");
    ASSERT_EQ(1u, info.m_singles.size()) << what;
    EXPECT_FALSE(expected != info.m_singles[0]) << what << ", memory " << memory;
  }
  D info;
  info.m_singles.push_back(OnAxis<D>(1));
  info.OnEditInput(Rename("AXIS", "axis01Name", "axis04Name", "Y"));
  S expected = OnAxis<D>(1);
  expected.m_axis = AxisEntry(4, "Y");
  ASSERT_EQ(1u, info.m_singles.size()) << what;
  EXPECT_FALSE(expected != info.m_singles[0]) << what << ", axis";
}

TEST(MultiAxisInfo, RecordRenamesReachTheAxisAndEveryValue) {
  // Memories 11 (rate), 12 (first), 13 (start speed), 14 (speed) of record 1.
  CheckRecordRenames<JogDriveInfo>({[](JogDriveInfo::Single& s) -> IUMValue& { return s.m_accel_rate; },
                                    [](JogDriveInfo::Single& s) -> IUMValue& { return s.m_dir; },
                                    [](JogDriveInfo::Single& s) -> IUMValue& { return s.m_initSpeed; },
                                    [](JogDriveInfo::Single& s) -> IUMValue& { return s.m_speed; }});
  CheckRecordRenames<InchDriveInfo>({[](InchDriveInfo::Single& s) -> IUMValue& { return s.m_accel_rate; },
                                     [](InchDriveInfo::Single& s) -> IUMValue& { return s.m_distance; },
                                     [](InchDriveInfo::Single& s) -> IUMValue& { return s.m_initSpeed; },
                                     [](InchDriveInfo::Single& s) -> IUMValue& { return s.m_speed; }});
  CheckRecordRenames<ABSDriveInfo>({[](ABSDriveInfo::Single& s) -> IUMValue& { return s.m_accel_rate; },
                                    [](ABSDriveInfo::Single& s) -> IUMValue& { return s.m_position; },
                                    [](ABSDriveInfo::Single& s) -> IUMValue& { return s.m_initSpeed; },
                                    [](ABSDriveInfo::Single& s) -> IUMValue& { return s.m_speed; }});
  CheckRecordRenames<ORGDriveInfo>({[](ORGDriveInfo::Single& s) -> IUMValue& { return s.m_accel_rate; },
                                    [](ORGDriveInfo::Single& s) -> IUMValue& { return s.m_dir; },
                                    [](ORGDriveInfo::Single& s) -> IUMValue& { return s.m_initSpeed; },
                                    [](ORGDriveInfo::Single& s) -> IUMValue& { return s.m_speed; }});
  CheckRecordRenames<AbortInfo>({[](AbortInfo::Single& s) -> IUMValue& { return s.m_accel_rate; }});
}

TEST(MultiAxisInfo, RecordsDifferInAnyField) {
  typedef JogDriveInfo::Single S;
  const std::function<void(S&)> changes[] = {
      [](S& s) { s.m_is_valid = false; },
      [](S& s) { s.m_axis.m_key = "axis09Name"; },
      [](S& s) { s.m_accel_mode = false; },
      [](S& s) { s.m_accel_set_mode = false; },
      [](S& s) { s.m_accel_rate.m_is_um = false; },
      [](S& s) { s.m_accel_rateSel = 0; },
      [](S& s) { s.m_dir.m_input = "-1"; },
      [](S& s) { s.m_dirSel = 0; },
      [](S& s) { s.m_speed.m_um.m_value = "x"; },
      [](S& s) { s.m_speedSel = 0; },
      [](S& s) { s.m_initSpeed.m_um.m_section = "X"; },
      [](S& s) { s.m_initSpeedSel = 0; },
  };
  for (std::size_t i = 0; i < sizeof(changes) / sizeof(changes[0]); ++i) {
    S s = OnAxis<JogDriveInfo>(1);
    EXPECT_FALSE(s != OnAxis<JogDriveInfo>(1));
    changes[i](s);
    EXPECT_TRUE(s != OnAxis<JogDriveInfo>(1)) << "change " << i;
  }
  const auto differs = [](const auto& changed, const auto& original) { return changed != original; };
  InchDriveInfo::Single inch = OnAxis<InchDriveInfo>(1);
  inch.m_distance.m_input = "x";
  EXPECT_TRUE(differs(inch, OnAxis<InchDriveInfo>(1)));
  ABSDriveInfo::Single abs = OnAxis<ABSDriveInfo>(1);
  abs.m_position.m_input = "x";
  EXPECT_TRUE(differs(abs, OnAxis<ABSDriveInfo>(1)));
  ORGDriveInfo::Single org = OnAxis<ORGDriveInfo>(1);
  org.m_initSpeedSel = 0;
  EXPECT_TRUE(differs(org, OnAxis<ORGDriveInfo>(1)));
  const std::function<void(AbortInfo::Single&)> abort_changes[] = {
      [](AbortInfo::Single& s) { s.m_axis.m_value = "x"; },
      [](AbortInfo::Single& s) { s.m_stop_kind = false; },
      [](AbortInfo::Single& s) { s.m_accel_set_mode = false; },
      [](AbortInfo::Single& s) { s.m_accel_rate.m_input = "x"; },
      [](AbortInfo::Single& s) { s.m_accel_rateSel = 2; },
  };
  for (std::size_t i = 0; i < sizeof(abort_changes) / sizeof(abort_changes[0]); ++i) {
    AbortInfo::Single s = OnAxis<AbortInfo>(1);
    abort_changes[i](s);
    EXPECT_TRUE(s != OnAxis<AbortInfo>(1)) << "abort change " << i;
  }
}

TEST(MultiAxisInfo, FindTheFirstRecordOfAnAxis) {
  std::vector<JogDriveInfo::Single> singles = {OnAxis<JogDriveInfo>(1), OnAxis<JogDriveInfo>(2),
                                               OnAxis<JogDriveInfo>(2)};
  singles[2].m_speedSel = 0;
  EXPECT_EQ(&singles[1], MultiAxisInfo::Find(std::string("A2"), singles));
  EXPECT_EQ(&singles[0], MultiAxisInfo::Find(std::string("A1"), singles));
  EXPECT_EQ(nullptr, MultiAxisInfo::Find(std::string("A3"), singles));
  EXPECT_EQ(nullptr, MultiAxisInfo::Find(std::string("axis02Name"), singles))
      << "matches the value, not the key";
  std::vector<AbortInfo::Single> none;
  EXPECT_EQ(nullptr, MultiAxisInfo::Find(std::string(""), none));
}

TEST(MultiAxisInfo, ExportKeys) {
  EXPECT_FALSE(boost::serialization::extended_type_info::find("tavix::apl::axis::MultiAxisInfo"));
  for (const char* key : {Drive<JogDriveInfo>::kName, Drive<InchDriveInfo>::kName, Drive<ABSDriveInfo>::kName,
                          Drive<ORGDriveInfo>::kName, Drive<AbortInfo>::kName})
    EXPECT_TRUE(boost::serialization::extended_type_info::find(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(MultiAxisInfo, RecordChecks, ::testing::ValuesIn(Records()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(MultiAxisInfo, OlderArchiveChecks, ::testing::ValuesIn(MultiAxisArchives()),
                         ArchiveRowName);

}  // namespace
}  // namespace axis
}  // namespace test
}  // namespace tavix

// The controller program of whole charts: step numbers, successors along connectors, and the file.
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "ConnectorFixture.h"
#include "DocumentFiles.h"
#include "DocumentFixture.h"
#include "fixtures/ProbeEntity.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/OutputGenerator.h"
#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/other/ClearEmergencyInfo.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/core/Repository.h"
#include "tavix/os/File.h"

namespace {

namespace apl = tavix::apl;
using apl::Connector;
using apl::Part;
using apl::PartInfo;
using apl::PartType;
using tavix::test::ReadFile;
using tavix::test::WriteFile;
using P = tavix::base::Point2<int>;
using Terminal = apl::ConnectorTerminal;

const char kHeader[] = "taskID=task-1\r\ntaskKind=0\r\nstartState=1\r\nemgState=0\r\n";

apl::TaskInfo Task() {
  apl::TaskInfo task;
  task.m_ttype = apl::TaskInfo::TT_NORMAL;
  task.m_sstate = apl::TaskInfo::SU_START;
  task.m_estate = apl::TaskInfo::EY_STOP;
  return task;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// Whether a line of the error log holds text.
bool Logged(const std::vector<std::string>& log, const std::string& text) {
  for (const std::string& line : log)
    if (line.find(text) != std::string::npos)
      return true;
  return false;
}

class OutputGeneratorTest : public tavix::test::ConnectorFixture {
 public:
  // The error log of this test's configuration directory is released for the next test.
  ~OutputGeneratorTest() override { tavix::base::Terminate(); }

  // A part of the kind with the tag; its numbers are left over from an earlier save.
  template <class Info>
  boost::shared_ptr<Part> Put(PartType::Value type, const std::string& tag) {
    const boost::shared_ptr<PartInfo> info = boost::make_shared<Info>();
    info->m_ptype = type;
    info->m_ctype = apl::CategoryType::CT_OTHER;
    info->m_itype = apl::ImageType::IT_PROCESS;
    info->m_tag = tag;
    info->m_export_data = {97, 98, 99};
    const boost::shared_ptr<Part> part = MakePart(info, P(100 * m_parts, 100));
    ++m_parts;
    m_repository->Add(part);
    return part;
  }
  boost::shared_ptr<Part> Start() { return Put<apl::other::StartInfo>(PartType::PT_OTHER_START, "Start"); }
  boost::shared_ptr<Part> End() { return Put<apl::other::EndInfo>(PartType::PT_OTHER_END, "End"); }
  // A step that writes no parameter line: part number 108.
  boost::shared_ptr<Part> Step(const std::string& tag) {
    return Put<apl::other::ClearEmergencyInfo>(PartType::PT_OTHER_CLEAR_EMERGENCY, tag);
  }

  static Terminal At(const boost::shared_ptr<Part>& part) {
    return Terminal(Terminal::JOINT_CENTER_TOP, part);
  }
  static Terminal On(const boost::shared_ptr<Connector>& target, double param) {
    return OnConnector(target, 0, param);
  }

  // A connector from the part (or from a free point when from is empty), added to the repository.
  boost::shared_ptr<Connector> Link(Connector::Type type, const boost::shared_ptr<Part>& from,
                                    const Terminal& to) {
    const boost::shared_ptr<Connector> c =
        Connector::New(type, from ? At(from) : Terminal(P(7, 7)), to, MakeDesign(5), nullptr);
    m_repository->Add(c);
    return c;
  }

  void Fill(int entities) {
    for (int i = 0; i < entities; ++i)
      m_repository->Add(boost::make_shared<tavix::test::ProbeEntity>(i));
  }

  bool Write(const std::string& path) {
    apl::OutputGenerator generator(path, m_repository.get());
    return generator.Write("task-1", Task());
  }

  tavix::test::DocumentFiles m_files;
  boost::shared_ptr<tavix::core::Repository> m_repository = tavix::core::Repository::New();
  int m_parts = 0;
};

struct ChartCase {
  const char* name;
  std::function<void(OutputGeneratorTest&)> build;
  std::vector<std::string> blocks;  // the lines after the header
  const char* error;                // the logged assertion of a failed write, else null
};

void PrintTo(const ChartCase& c, std::ostream* os) {
  *os << c.name;
}

class OutputChartTest : public OutputGeneratorTest, public ::testing::WithParamInterface<ChartCase> {};

const ChartCase kCharts[] = {
    {"AnEmptyChartIsTheHeader", [](OutputGeneratorTest&) {}, {}, nullptr},
    {"ConnectorsAndOtherEntitiesWriteNoBlock",
     [](OutputGeneratorTest& t) {
       t.Fill(2);
       t.Link(Connector::TYPE_NORMAL, nullptr, Terminal(P(300, 300)));
     },
     {},
     nullptr},
    {"StartHasNoStepEndHasNoSuccessors",
     [](OutputGeneratorTest& t) {
       auto start = t.Start(), end = t.End();
       t.Link(Connector::TYPE_NORMAL, start, t.At(end));
     },
     {"partsNo=0", "comment=Start", "next_t=1", "next_f=-1",  //
      "partsNo=999", "stepID=1", "comment=End"},
     nullptr},
    {"ALineLeavingTheEndIsNotFollowedAndNoLineIsMinusOne",
     [](OutputGeneratorTest& t) {
       auto end = t.End(), a = t.Step("A");
       t.Link(Connector::TYPE_NORMAL, end, t.At(a));
     },
     {"partsNo=999", "stepID=0", "comment=End",  //
      "partsNo=108", "stepID=1", "comment=A", "next_t=-1", "next_f=-1"},
     nullptr},
    {"SuccessorsOfHigherAndLowerIds",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B"), c = t.Step("C");
       t.Link(Connector::TYPE_NORMAL, a, t.At(c));
       t.Link(Connector::TYPE_FALSE, c, t.At(b));
     },
     {"partsNo=108", "stepID=0", "comment=A", "next_t=2", "next_f=-1",   //
      "partsNo=108", "stepID=1", "comment=B", "next_t=-1", "next_f=-1",  //
      "partsNo=108", "stepID=2", "comment=C", "next_t=-1", "next_f=1"},
     nullptr},
    {"ATrueLineIntoTheMiddleOfAnotherLine",
     [](OutputGeneratorTest& t) {
       auto d = t.Step("D"), a = t.Step("A"), b = t.Step("B");
       auto x = t.Link(Connector::TYPE_NORMAL, a, t.At(b));
       t.Link(Connector::TYPE_TRUE, d, t.On(x, 0.5));
       t.Link(Connector::TYPE_FALSE, d, t.At(a));
     },
     {"partsNo=108", "stepID=0", "comment=D", "next_t=2", "next_f=1",   //
      "partsNo=108", "stepID=1", "comment=A", "next_t=2", "next_f=-1",  //
      "partsNo=108", "stepID=2", "comment=B", "next_t=-1", "next_f=-1"},
     nullptr},
    {"AChainOfLinesOnLinesFromAFreePoint",
     [](OutputGeneratorTest& t) {
       auto d = t.Step("D"), b = t.Step("B");
       auto x = t.Link(Connector::TYPE_NORMAL, nullptr, t.At(b));
       auto y = t.Link(Connector::TYPE_NORMAL, nullptr, t.On(x, 0.5));
       t.Link(Connector::TYPE_FALSE, d, t.On(y, 0.25));
     },
     {"partsNo=108", "stepID=0", "comment=D", "next_t=-1", "next_f=1",  //
      "partsNo=108", "stepID=1", "comment=B", "next_t=-1", "next_f=-1"},
     nullptr},
    {"TheHigherIdWinsOnEachBranch",
     [](OutputGeneratorTest& t) {
       auto d = t.Step("D"), p = t.Step("P"), q = t.Step("Q");
       t.Link(Connector::TYPE_TRUE, d, t.At(q));
       t.Link(Connector::TYPE_FALSE, d, t.At(p));
       t.Link(Connector::TYPE_TRUE, d, t.At(p));
       t.Link(Connector::TYPE_FALSE, d, t.At(q));
     },
     {"partsNo=108", "stepID=0", "comment=D", "next_t=1", "next_f=2",    //
      "partsNo=108", "stepID=1", "comment=P", "next_t=-1", "next_f=-1",  //
      "partsNo=108", "stepID=2", "comment=Q", "next_t=-1", "next_f=-1"},
     nullptr},
    {"ATrueLineAfterANormalOneReplacesIt",
     [](OutputGeneratorTest& t) {
       auto d = t.Step("D"), p = t.Step("P"), q = t.Step("Q");
       t.Link(Connector::TYPE_NORMAL, d, t.At(p));
       t.Link(Connector::TYPE_TRUE, d, t.At(q));
     },
     {"partsNo=108", "stepID=0", "comment=D", "next_t=2", "next_f=-1",   //
      "partsNo=108", "stepID=1", "comment=P", "next_t=-1", "next_f=-1",  //
      "partsNo=108", "stepID=2", "comment=Q", "next_t=-1", "next_f=-1"},
     nullptr},
    {"ATrueLineToAFreePointFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       t.Link(Connector::TYPE_FALSE, a, t.At(b));
       t.Link(Connector::TYPE_TRUE, a, Terminal(P(500, 500)));
     },
     {},
     "[ next_t ]"},
    {"AFalseLineToAFreePointFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       t.Link(Connector::TYPE_TRUE, a, t.At(b));
       t.Link(Connector::TYPE_FALSE, a, Terminal(P(500, 500)));
     },
     {},
     "[ next_f ]"},
    {"ALineOnALineToAFreePointFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A");
       auto x = t.Link(Connector::TYPE_NORMAL, nullptr, Terminal(P(500, 500)));
       t.Link(Connector::TYPE_NORMAL, a, t.On(x, 0.5));
     },
     {},
     "[ next_t ]"},
    {"ALineThroughALineThatIsGoneFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       auto x = t.Link(Connector::TYPE_NORMAL, nullptr, t.At(b));
       t.Link(Connector::TYPE_NORMAL, a, t.On(x, 0.5));
       t.m_repository->Remove(x.get());
     },
     {},
     "[ next_t ]"},
    {"ALineToAPartThatIsGoneFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       t.Link(Connector::TYPE_FALSE, a, t.At(b));
       t.m_repository->Remove(b.get());
     },
     {},
     "[ next_f ]"},
    {"ALoopOfLinesOnLinesFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A");
       auto x = t.Link(Connector::TYPE_NORMAL, nullptr, Terminal(P(500, 500)));
       auto y = t.Link(Connector::TYPE_NORMAL, nullptr, t.On(x, 0.5));
       x->SetDstTerminal(t.On(y, 0.5));
       t.Link(Connector::TYPE_TRUE, a, t.On(x, 0.5));
     },
     {},
     "[ next_t ]"},
    {"TwoNormalLinesFromOnePartFail",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       t.Link(Connector::TYPE_NORMAL, a, t.At(b));
       t.Link(Connector::TYPE_NORMAL, a, t.At(b));
     },
     {},
     "[ 0 ]"},
    {"ANormalLineAfterATrueOneFails",
     [](OutputGeneratorTest& t) {
       auto a = t.Step("A"), b = t.Step("B");
       t.Link(Connector::TYPE_TRUE, a, t.At(b));
       t.Link(Connector::TYPE_NORMAL, a, t.At(b));
     },
     {},
     "[ 0 ]"},
};

TEST_P(OutputChartTest, WritesTheChartOrLeavesTheOldFile) {
  const ChartCase& c = GetParam();
  c.build(*this);
  const std::string path = m_files.Output("chart");
  WriteFile(path, "old\r\n");
  const bool written = Write(path);
  if (c.error) {
    EXPECT_FALSE(written);
    EXPECT_EQ(100, tavix::base::detail::GetLastExceptionCode());
    EXPECT_TRUE(Logged(m_files.LogLines(), std::string("TAVIX GENERAL ERROR           : ") + c.error));
    EXPECT_EQ("old\r\n", ReadFile(path));
  } else {
    EXPECT_TRUE(written);
    EXPECT_EQ(kHeader + Lines(c.blocks), ReadFile(path));
  }
  EXPECT_EQ(std::vector<std::string>{"chart.output"}, m_files.ProjectFiles());  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(Table, OutputChartTest, ::testing::ValuesIn(kCharts),
                         [](const ::testing::TestParamInfo<ChartCase>& info) {
                           return std::string(info.param.name);
                         });

// Groups digits by three with a comma.
struct Grouping : std::numpunct<char> {
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(OutputGeneratorTest, StepsFrom1000IgnoreAGroupingLocale) {
  Fill(1000);
  auto a = Step("A"), b = Step("B");
  Link(Connector::TYPE_NORMAL, a, At(b));
  Link(Connector::TYPE_FALSE, b, At(a));
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  const std::string path = m_files.Output("grouped");
  const bool written = Write(path);
  std::locale::global(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(kHeader + Lines({"partsNo=108", "stepID=1000", "comment=A", "next_t=1001", "next_f=-1",  //
                             "partsNo=108", "stepID=1001", "comment=B", "next_t=-1", "next_f=1000"}),
            ReadFile(path));
}

TEST_F(OutputGeneratorTest, PartsKeepTheirNumberedCopiesAlsoWhenTheWriteFails) {
  auto a = Step("A"), b = Step("B"), c = Step("C");
  Link(Connector::TYPE_NORMAL, a, At(c));
  Link(Connector::TYPE_NORMAL, b, Terminal(P(500, 500)));
  const boost::shared_ptr<PartInfo> before = a->GetPartInfo();
  EXPECT_FALSE(Write(m_files.Output("numbered")));

  // A copy, not the record itself, carries the numbers.
  ASSERT_NE(before, a->GetPartInfo());
  EXPECT_EQ(97, before->m_export_data.m_step_id);
  EXPECT_EQ("A", a->GetPartInfo()->m_comment);
  // Every part was numbered; successors were filled up to the part that failed.
  struct Numbers {
    boost::shared_ptr<Part> part;
    int step, next_t, next_f;
  };
  for (const Numbers& n : {Numbers{a, 0, 2, -1}, Numbers{b, 1, -1, -1}, Numbers{c, 2, -1, -1}}) {
    const PartInfo::ExportData& data = n.part->GetPartInfo()->m_export_data;
    EXPECT_EQ(n.step, data.m_step_id) << n.part->GetPartInfo()->m_tag;
    EXPECT_EQ(n.next_t, data.m_next_t) << n.part->GetPartInfo()->m_tag;
    EXPECT_EQ(n.next_f, data.m_next_f) << n.part->GetPartInfo()->m_tag;
  }
}

TEST_F(OutputGeneratorTest, AFileThatCannotBeWrittenFailsTheWrite) {
  Start();
  const std::string held = m_files.Output("held");
  WriteFile(held, "old\r\n");
  tavix::os::File lock;
  ASSERT_EQ(0, tavix::os::OpenFile(held, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, lock));
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"a missing directory", m_files.m_project / "missing/a.output"},
      {"a directory", m_files.m_project.path()},
      {"a file held deny-write", held},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Write(c.path));
    EXPECT_NE(0, tavix::base::detail::GetLastExceptionCode());
  }
  EXPECT_EQ("old\r\n", ReadFile(held));
  EXPECT_EQ(std::vector<std::string>{"held.output"}, m_files.ProjectFiles());
}

}  // namespace

namespace {

// A program saved through its document: the controller program goes with the design file.
class OutputSaveTest : public OutputGeneratorTest {
 public:
  OutputSaveTest() {
    EXPECT_TRUE(m_document->Open(m_files.Design("prog"), nullptr));
    m_document->SetTaskInfo(Task());
    m_repository = m_document->GetRepository();
  }

  tavix::test::ManagerScope m_scope;
  boost::shared_ptr<apl::Document> m_document = apl::Document::New();
};

TEST_F(OutputSaveTest, TheExampleProgram) {
  auto start = Start();
  auto bit = Put<apl::io::BitOutputInfo>(PartType::PT_IO_BIT_OUTPUT, "Bit output");
  auto& info = dynamic_cast<apl::io::BitOutputInfo&>(*bit->GetPartInfo());
  info.m_ctype = apl::CategoryType::CT_IO;
  info.m_bit.m_section = "BIT";
  info.m_bit.m_key = "bit0Name";
  info.m_bit.m_value = "[OUT 0] lamp relay";
  info.m_output = apl::IUMValue(std::string("1"));
  info.m_valueSel = 0;
  info.m_comment = "lamp";
  Link(Connector::TYPE_NORMAL, start, At(bit));
  auto end = End();
  Link(Connector::TYPE_NORMAL, bit, At(end));
  m_document->SetModifiedCount(1);
  ASSERT_TRUE(m_document->Save());

  EXPECT_EQ("taskID=" + m_document->GetTaskID() +
                "\r\n"
                "taskKind=0\r\n"
                "startState=1\r\n"
                "emgState=0\r\n"
                "partsNo=0\r\n"
                "comment=Start\r\n"
                "next_t=1\r\n"
                "next_f=-1\r\n"
                "partsNo=1\r\n"
                "stepID=1\r\n"
                "bitName=[OUT 0] lamp relay\r\n"
                "kind=0\r\n"
                "outPut=1\r\n"
                "comment=lamp\r\n"
                "next_t=3\r\n"
                "next_f=-1\r\n"
                "partsNo=999\r\n"
                "stepID=3\r\n"
                "comment=End\r\n",
            ReadFile(m_files.Output("prog")));
  // Numbering is no edit.
  EXPECT_EQ(0, m_document->GetModifiedCount());
  EXPECT_EQ(0, apl::DocumentManager::Instance()->GetSessionCommandCount());
  EXPECT_FALSE(apl::DocumentManager::Instance()->CanUndo());
}

TEST_F(OutputSaveTest, ALineToAFreePointFailsTheSaveAndLeavesBothFiles) {
  auto a = Step("A"), b = Step("B");
  Link(Connector::TYPE_NORMAL, a, At(b));
  m_document->SetModifiedCount(1);
  ASSERT_TRUE(m_document->Save());
  const std::string design = ReadFile(m_files.Design("prog")), output = ReadFile(m_files.Output("prog"));
  const std::string task_id = m_document->GetTaskID();

  auto loose = Link(Connector::TYPE_FALSE, b, Terminal(P(900, 900)));
  m_document->SetModifiedCount(2);
  EXPECT_FALSE(m_document->Save());
  EXPECT_EQ(design, ReadFile(m_files.Design("prog")));
  EXPECT_EQ(output, ReadFile(m_files.Output("prog")));
  EXPECT_EQ((std::vector<std::string>{"prog.design", "prog.output"}), m_files.ProjectFiles());
  EXPECT_TRUE(Logged(m_files.LogLines(), "TAVIX GENERAL ERROR           : [ next_f ]"));
  EXPECT_TRUE(Logged(m_files.LogLines(), "outgenerator.Write("));
  EXPECT_EQ(task_id, m_document->GetTaskID());
  EXPECT_EQ(2, m_document->GetModifiedCount());
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(m_files.Output("prog")));
  // The numbered copies stay on the parts, and numbering them is no edit.
  EXPECT_EQ(1, b->GetPartInfo()->m_export_data.m_step_id);
  EXPECT_EQ(0, apl::DocumentManager::Instance()->GetSessionCommandCount());
  EXPECT_FALSE(apl::DocumentManager::Instance()->CanUndo());

  m_repository->Remove(loose.get());
  ASSERT_TRUE(m_document->Save());
  EXPECT_EQ("taskID=" + m_document->GetTaskID() + "\r\n" +
                Lines({"taskKind=0", "startState=1", "emgState=0",                       //
                       "partsNo=108", "stepID=0", "comment=A", "next_t=1", "next_f=-1",  //
                       "partsNo=108", "stepID=1", "comment=B", "next_t=-1", "next_f=-1"}),
            ReadFile(m_files.Output("prog")));
}

}  // namespace

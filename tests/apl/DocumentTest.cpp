#include <gtest/gtest.h>

#include <errno.h>

#include <functional>
#include <locale>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "DocumentFiles.h"
#include "DocumentFixture.h"

#include "fixtures/CatchException.h"
#include "fixtures/HeldElsewhere.h"
#include "fixtures/ProbeEntity.h"
#include "fixtures/XmlTree.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace {

// "xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx" in lower-case hexadecimal, Y one of 8, 9, a, b.
bool IsRandomUuidText(const std::string& text) {
  const std::string pattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  if (text.size() != pattern.size())
    return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (pattern[i] == 'x'   ? !hex
        : pattern[i] == 'y' ? std::string("89ab").find(c) == std::string::npos
                            : c != pattern[i])
      return false;
  }
  return true;
}

using tavix::apl::Document;
using tavix::apl::TaskInfo;
using tavix::test::DocumentFiles;
using tavix::test::Exists;
using tavix::test::ReadFile;
using tavix::test::WriteFile;

bool Locked(const std::string& path) {
  return tavix::os::IsHeldDenyWrite(path);
}

TaskInfo Normal() {
  TaskInfo info;
  info.m_ttype = TaskInfo::TT_NORMAL;
  info.m_sstate = TaskInfo::SU_START;
  info.m_estate = TaskInfo::EY_CONTINUE;
  return info;
}

// Lines of the log that contain text.
int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines)
    count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// The text of the first element of that name in an XML text.
std::string ElementText(const std::string& xml, const std::string& name) {
  const std::string open = "<" + name + ">";
  const std::string::size_type begin = xml.find(open);
  if (begin == std::string::npos)
    return "(missing " + name + ")";
  const std::string::size_type end = xml.find("</" + name + ">", begin);
  return xml.substr(begin + open.size(), end - begin - open.size());
}

class DocumentTest : public ::testing::Test {
 public:
  // An open program saved once with a normal task type.
  boost::shared_ptr<Document> Saved(const std::string& name) {
    boost::shared_ptr<Document> document = Document::New();
    EXPECT_TRUE(document->Open(m_files.Design(name), nullptr));
    document->SetTaskInfo(Normal());
    EXPECT_TRUE(document->Save());
    return document;
  }

  // Opens name into a new document; the error code, or 1 on success.
  int OpenCode(const std::string& path, boost::shared_ptr<Document>* out = nullptr) {
    boost::shared_ptr<Document> document = Document::New();
    Document::ErrorCode ec = static_cast<Document::ErrorCode>(42);
    const bool ok = document->Open(path, &ec);
    if (out)
      *out = document;
    return ok ? 1 : static_cast<int>(ec);
  }

  tavix::test::ManagerScope m_scope;
  DocumentFiles m_files;
};

TEST_F(DocumentTest, ANewDocument) {
  boost::shared_ptr<Document> document = Document::New();
  EXPECT_TRUE(IsRandomUuidText(document->GetTaskID())) << document->GetTaskID();
  EXPECT_NE(document->GetTaskID(), Document::New()->GetTaskID());
  EXPECT_FALSE(document->GetTaskInfo() != TaskInfo());
  EXPECT_EQ(TaskInfo::TT_UNKNOWN, document->GetTaskInfo().m_ttype);
  EXPECT_EQ(-1, static_cast<int>(document->GetTaskInfo().m_sstate));
  EXPECT_EQ(-1, static_cast<int>(document->GetTaskInfo().m_estate));
  EXPECT_FALSE(document->GetViewingInfo().m_is_valid);
  EXPECT_EQ("", document->GetPathName());
  EXPECT_EQ(Document::CF_NONE, document->GetCommandFlag());
  EXPECT_EQ(0, document->GetModifiedCount());
  ASSERT_TRUE(document->GetRepository());
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  document->GetRepository()->GetAll(entities);
  EXPECT_TRUE(entities.empty());
  EXPECT_EQ("design", Document::GetExtentionName());
  EXPECT_EQ("output", Document::GetOutputExtentionName());

  tavix::apl::Version version;
  EXPECT_EQ(-1, version.m_major);
  EXPECT_TRUE(tavix::apl::GetVersion(version));
  EXPECT_EQ(1, version.m_major);
  EXPECT_EQ(0, version.m_minor);
  EXPECT_EQ(0, version.m_build);
  EXPECT_EQ(0, version.m_revision);
}

TEST_F(DocumentTest, SetTaskInfoRefusesAnUnsetTaskTypeAndStatesThatOpenWouldRefuse) {
  boost::shared_ptr<Document> document = Document::New();
  document->SetTaskInfo(Normal());
  TaskInfo unset;
  unset.m_sstate = TaskInfo::SU_STOP;
  const tavix::base::Exception e = tavix::test::CatchException([&] { document->SetTaskInfo(unset); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ TaskInfo::TT_UNKNOWN != ci.m_ttype ]", e.message);
  EXPECT_EQ("src/Document.cpp", e.file);
  EXPECT_FALSE(document->GetTaskInfo() != Normal());
  // A start-up or emergency value outside -1..1 is refused too, and nothing changes.
  const struct { int sstate, estate; } refused[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
  for (const auto& c : refused) {
    TaskInfo bad = Normal();
    bad.m_sstate = static_cast<TaskInfo::Startup>(c.sstate);
    bad.m_estate = static_cast<TaskInfo::EmergencyStop>(c.estate);
    try {
      document->SetTaskInfo(bad);
      ADD_FAILURE() << "no exception for " << c.sstate << "/" << c.estate;
    } catch (const tavix::base::Exception& e) {
      EXPECT_EQ(100, e.code);
      EXPECT_EQ("TAVIX GENERAL ERROR           : [ IsStoredTaskInfo(ci) ]", e.message);
    }
    EXPECT_FALSE(document->GetTaskInfo() != Normal());
  }
  // -1 (not set) is a stored value and is taken.
  TaskInfo unset_states = Normal();
  unset_states.m_sstate = static_cast<TaskInfo::Startup>(-1);
  unset_states.m_estate = static_cast<TaskInfo::EmergencyStop>(-1);
  document->SetTaskInfo(unset_states);
  EXPECT_EQ(-1, document->GetTaskInfo().m_sstate);
  EXPECT_EQ(-1, document->GetTaskInfo().m_estate);
  document->SetTaskInfo(Normal());
  TaskInfo other = Normal();
  other.m_estate = TaskInfo::EY_STOP;
  EXPECT_TRUE(other != Normal());
}

TEST_F(DocumentTest, OpenSetsTheCodeOnlyOnFailureAndSaveNeedsAPath) {
  Document::ErrorCode ec = Document::EC_VERSION;
  boost::shared_ptr<Document> document = Document::New();
  ASSERT_TRUE(document->Open(m_files.Design("fresh"), &ec));
  EXPECT_EQ(Document::EC_VERSION, ec);

  boost::shared_ptr<Document> unopened = Document::New();
  unopened->SetTaskInfo(Normal());
  EXPECT_FALSE(unopened->Save());
  EXPECT_EQ(-50, tavix::base::detail::GetLastExceptionCode());
  EXPECT_EQ("", unopened->GetPathName());
}

TEST_F(DocumentTest, SavedProgramRoundTrips) {
  const std::string path = m_files.Design("task");
  std::string task_id;
  {
    boost::shared_ptr<Document> document = Document::New();
    ASSERT_TRUE(document->Open(path, nullptr));
    TaskInfo info;
    info.m_ttype = TaskInfo::TT_SUBROUTINE;
    document->SetTaskInfo(info);
    Document::ViewingInfo viewing;
    viewing.m_is_valid = true;
    viewing.m_setting = tavix::core::View::Setting(tavix::base::Size2<int>(640, 480), 250.5);
    viewing.m_setting.viewing_pos.m_o = tavix::base::Point3<double>(12.25, -3.5, 0);
    document->SetViewingInfo(viewing);
    document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("first", 7));
    document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("second", -8));
    document->GetRepository()->Remove(document->GetRepository()->Get(0).get());
    document->SetModifiedCount(3);
    ASSERT_TRUE(document->Save());
    EXPECT_EQ(0, document->GetModifiedCount());
    EXPECT_EQ(path, document->GetPathName());
    EXPECT_TRUE(Locked(path));
    EXPECT_TRUE(Locked(m_files.Output("task")));
    task_id = document->GetTaskID();
  }
  // Both files stay once written.
  ASSERT_TRUE(Exists(path));
  EXPECT_EQ("taskID=" + task_id + "\r\ntaskKind=2\r\nstartState=-1\r\nemgState=-1\r\n",
            ReadFile(m_files.Output("task")));

  boost::shared_ptr<Document> loaded = Document::New();
  ASSERT_TRUE(loaded->Open(path, nullptr));
  EXPECT_EQ(task_id, loaded->GetTaskID());
  EXPECT_EQ(TaskInfo::TT_SUBROUTINE, loaded->GetTaskInfo().m_ttype);
  EXPECT_EQ(-1, static_cast<int>(loaded->GetTaskInfo().m_sstate));
  const Document::ViewingInfo viewing = loaded->GetViewingInfo();
  EXPECT_TRUE(viewing.m_is_valid);
  EXPECT_EQ(640, viewing.m_setting.screen_size.x);
  EXPECT_EQ(480, viewing.m_setting.screen_size.y);
  EXPECT_EQ(250.5, viewing.m_setting.viewing_size);
  EXPECT_EQ(250.5, viewing.m_setting.std_viewing_size);
  EXPECT_EQ(12.25, viewing.m_setting.viewing_pos.m_o.x);
  EXPECT_EQ(-3.5, viewing.m_setting.viewing_pos.m_o.y);
  EXPECT_EQ(0, loaded->GetModifiedCount());
  EXPECT_EQ(nullptr, loaded->GetRepository()->Get(0));
  auto second = boost::dynamic_pointer_cast<tavix::test::NoteEntity>(loaded->GetRepository()->Get(1));
  ASSERT_TRUE(second);
  EXPECT_EQ("second", second->m_text);
  EXPECT_EQ(-8, second->m_number);
  // The freed id is handed out again.
  EXPECT_EQ(0, loaded->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>()));
}

TEST_F(DocumentTest, TheDesignFileHoldsItsElementsInOrder) {
  boost::shared_ptr<Document> document = Saved("order");
  const tavix::test::XmlNode root = tavix::test::ParseXml(ReadFile(m_files.Design("order")));
  const tavix::test::XmlNode& impl = root.Child("DocumentImpl");
  EXPECT_EQ("10", impl.attributes.at("version"));
  std::vector<std::string> names;
  for (const tavix::test::XmlNode& child : impl.children)
    names.push_back(child.name);
  EXPECT_EQ(
      (std::vector<std::string>{
          "m_uuid", "m_version.m_major", "m_version.m_minor", "m_version.m_build", "m_version.m_revision",
          "m_file_name", "m_task_info", "m_viewing_info.m_is_valid", "m_viewing_info.m_setting.screen_size",
          "m_viewing_info.m_setting.viewing_pos", "m_viewing_info.m_setting.viewing_size",
          "m_viewing_info.m_setting.std_viewing_size", "m_repository"}),
      names);
  EXPECT_EQ(document->GetTaskID(), impl.Child("m_uuid").text);
  EXPECT_EQ("1", impl.Child("m_version.m_major").text);
  EXPECT_EQ("0", impl.Path("m_task_info/m_ttype").text);
  EXPECT_EQ("1", impl.Path("m_task_info/m_sstate").text);
  EXPECT_EQ("1", impl.Path("m_task_info/m_estate").text);
  EXPECT_EQ("0", impl.Path("m_viewing_info.m_setting.screen_size/x").text);
  EXPECT_EQ("0", impl.Path("m_viewing_info.m_setting.viewing_pos/m_r/q/x").text.substr(0, 1));
  EXPECT_EQ("tavix::core::RepositoryImpl", impl.Path("m_repository/px").attributes.at("class_name"));
}

// Each case of the table works on a scratch project of its own.
struct EdgeCase {
  const char* name;
  std::function<void(DocumentTest&, DocumentFiles&)> run;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class DocumentEdgeTest : public DocumentTest, public ::testing::WithParamInterface<EdgeCase> {
 public:
  void Run() { GetParam().run(*this, m_files); }
};

TEST_P(DocumentEdgeTest, Case) {
  Run();
}

// A copy of a saved design file whose DocumentImpl class version is replaced.
std::string WithClassVersion(const std::string& xml, const std::string& version) {
  const std::string key = "<DocumentImpl class_id=\"0\" tracking_level=\"0\" version=\"10\">";
  std::string changed = xml;
  const std::string::size_type at = changed.find(key);
  if (at == std::string::npos)
    return "(no DocumentImpl element)";
  changed.replace(at, key.size(),
                  "<DocumentImpl class_id=\"0\" tracking_level=\"0\" version=\"" + version + "\">");
  return changed;
}

const EdgeCase kEdgeCases[] = {
    {"MissingPathGivesTwoLockedEmptyFilesRemovedWithTheDocument",
     [](DocumentTest&, DocumentFiles& files) {
       const std::string design = files.Design("new");
       const std::string output = files.Output("new");
       {
         boost::shared_ptr<Document> document = Document::New();
         ASSERT_TRUE(document->Open(design, nullptr));
         EXPECT_EQ(design, document->GetPathName());
         EXPECT_TRUE(Exists(design) && Exists(output));
         EXPECT_EQ("", ReadFile(design));
         EXPECT_EQ("", ReadFile(output));
         EXPECT_TRUE(Locked(design));
         EXPECT_TRUE(Locked(output));
         EXPECT_FALSE(tavix::base::FileIsWritable(design));
       }
       EXPECT_FALSE(Exists(design));
       EXPECT_FALSE(Exists(output));
     }},
    {"ASecondDocumentOnTheSameFilesFailsAndChangesNeither",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> first = test.Saved("held");
       const std::string task_id = first->GetTaskID();
       const std::string bytes = ReadFile(files.Design("held"));
       boost::shared_ptr<Document> second;
       EXPECT_EQ(Document::EC_UNKNOWN, test.OpenCode(files.Design("held"), &second));
       EXPECT_EQ("", second->GetPathName());
       EXPECT_EQ(TaskInfo::TT_UNKNOWN, second->GetTaskInfo().m_ttype);
       EXPECT_NE(task_id, second->GetTaskID());
       second.reset();
       EXPECT_EQ(task_id, first->GetTaskID());
       EXPECT_TRUE(Locked(files.Design("held")));
       EXPECT_TRUE(Locked(files.Output("held")));
       EXPECT_EQ(bytes, ReadFile(files.Design("held")));
     }},
    {"OtherClassVersionsGiveTheVersionCodeAndOneLogLine",
     [](DocumentTest& test, DocumentFiles& files) {
       const std::string saved = ReadFile(test.Saved("v")->GetPathName());
       for (const char* version : {"9", "11"}) {
         SCOPED_TRACE(version);
         const std::string path = files.Design(std::string("v") + version);
         WriteFile(path, WithClassVersion(saved, version));
         const std::vector<std::string> before = files.LogLines();
         boost::shared_ptr<Document> document;
         EXPECT_EQ(Document::EC_VERSION, test.OpenCode(path, &document));
         const std::vector<std::string> after = files.LogLines();
         // One entry, and it is the version exception.
         EXPECT_EQ(1, CountLines(after, "Caught at") - CountLines(before, "Caught at"));
         EXPECT_EQ(1, CountLines(after, "version exception!") - CountLines(before, "version exception!"));
         EXPECT_EQ("", document->GetPathName());
         EXPECT_FALSE(Locked(path));
       }
     }},
    {"ATruncatedFileGivesTheUnknownCodeAndChangesNothing",
     [](DocumentTest& test, DocumentFiles& files) {
       const std::string saved = ReadFile(test.Saved("whole")->GetPathName());
       for (std::string::size_type size : {saved.size() / 2, saved.size() - 40, std::string::size_type(10)}) {
         const std::string path = files.Design("cut");
         WriteFile(path, saved.substr(0, size));
         boost::shared_ptr<Document> document = Document::New();
         const std::string task_id = document->GetTaskID();
         Document::ErrorCode ec = Document::EC_VERSION;
         EXPECT_FALSE(document->Open(path, &ec));
         EXPECT_EQ(Document::EC_UNKNOWN, ec);
         EXPECT_EQ(task_id, document->GetTaskID());
         EXPECT_EQ(TaskInfo::TT_UNKNOWN, document->GetTaskInfo().m_ttype);
         EXPECT_FALSE(document->GetViewingInfo().m_is_valid);
         EXPECT_EQ("", document->GetPathName());
         std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
         document->GetRepository()->GetAll(entities);
         EXPECT_TRUE(entities.empty());
         EXPECT_FALSE(Locked(path));
       }
     }},
    {"AnUnsetTaskTypeWritesNothingAndStaysLocked",
     [](DocumentTest&, DocumentFiles& files) {
       boost::shared_ptr<Document> document = Document::New();
       ASSERT_TRUE(document->Open(files.Design("unset"), nullptr));
       document->SetModifiedCount(2);
       const std::string task_id = document->GetTaskID();
       EXPECT_FALSE(document->Save());
       EXPECT_EQ(1, CountLines(files.LogLines(), "TaskInfo::TT_UNKNOWN != m_task_info.m_ttype"));
       EXPECT_EQ(100, tavix::base::detail::GetLastExceptionCode());
       EXPECT_EQ("", ReadFile(files.Design("unset")));
       EXPECT_EQ("", ReadFile(files.Output("unset")));
       EXPECT_TRUE(Locked(files.Design("unset")));
       EXPECT_TRUE(Locked(files.Output("unset")));
       EXPECT_EQ(task_id, document->GetTaskID());
       EXPECT_EQ(2, document->GetModifiedCount());
       EXPECT_FALSE(document->SaveAs(files.Design("elsewhere")));
       EXPECT_FALSE(Exists(files.Design("elsewhere")));
       EXPECT_EQ(files.Design("unset"), document->GetPathName());
       EXPECT_EQ(2, document->GetModifiedCount());
     }},
    {"TheTaskIdChangesOnlyWithAChangeOrANewPath",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> document = test.Saved("ids");
       const std::string first = document->GetTaskID();
       ASSERT_TRUE(document->Save());
       EXPECT_EQ(first, document->GetTaskID());
       EXPECT_EQ(first, ElementText(ReadFile(files.Design("ids")), "m_uuid"));
       std::string last = first;
       for (int count : {1, -1}) {
         document->SetModifiedCount(count);
         ASSERT_TRUE(document->Save());
         EXPECT_NE(last, document->GetTaskID());
         last = document->GetTaskID();
         EXPECT_EQ(last, ElementText(ReadFile(files.Design("ids")), "m_uuid"));
         EXPECT_EQ("taskID=" + last, ReadFile(files.Output("ids")).substr(0, 43));
       }
       ASSERT_TRUE(document->SaveAs(files.Design("copy")));
       EXPECT_NE(last, document->GetTaskID());
       EXPECT_EQ(files.Design("copy"), document->GetPathName());
       EXPECT_EQ(0, document->GetModifiedCount());
       EXPECT_TRUE(Locked(files.Design("copy")));
       EXPECT_TRUE(Locked(files.Output("copy")));
       // The old program is released and kept as last saved.
       EXPECT_FALSE(Locked(files.Design("ids")));
       EXPECT_FALSE(Locked(files.Output("ids")));
       EXPECT_EQ(last, ElementText(ReadFile(files.Design("ids")), "m_uuid"));
     }},
    {"UnlockAndLockWithOneHandleOpen",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> document = test.Saved("one");
       const std::string design = files.Design("one");
       const std::string output = files.Output("one");
       document->Unlock();
       EXPECT_FALSE(Locked(design));
       EXPECT_FALSE(Locked(output));
       {
         // Someone else holds the design file while the document locks again: only the output is taken.
         tavix::os::File other;
         ASSERT_EQ(
             0, tavix::os::OpenFile(design, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, other));
         document->Lock();
         EXPECT_TRUE(Locked(output));
       }
       EXPECT_FALSE(Locked(design));
       document->Unlock();  // the design handle is closed: the output handle stays
       EXPECT_TRUE(Locked(output));
       document->Lock();
       EXPECT_TRUE(Locked(design));
       document->Unlock();
       {
         tavix::os::File other;
         ASSERT_EQ(
             0, tavix::os::OpenFile(output, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, other));
         document->Lock();
         EXPECT_TRUE(Locked(design));
       }
       EXPECT_FALSE(Locked(output));
       document->Lock();  // the design handle is open: nothing happens
       EXPECT_FALSE(Locked(output));
     }},
    {"AFailedOutputLockKeepsTheDesignLockAndASaveWritesBoth",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> document;
       {
         tavix::test::WriteFile(files.Output("half"), "");
         tavix::os::File other;
         ASSERT_EQ(0, tavix::os::OpenFile(files.Output("half"), tavix::os::OpenMode::Read,
                                          tavix::os::Share::DenyWrite, other));
         EXPECT_EQ(Document::EC_UNKNOWN, test.OpenCode(files.Design("half"), &document));
       }
       EXPECT_EQ(files.Design("half"), document->GetPathName());
       EXPECT_TRUE(Locked(files.Design("half")));
       EXPECT_FALSE(Locked(files.Output("half")));
       document->SetTaskInfo(Normal());
       ASSERT_TRUE(document->Save());
       EXPECT_EQ("taskID=" + document->GetTaskID(), ReadFile(files.Output("half")).substr(0, 43));
       EXPECT_TRUE(Locked(files.Output("half")));
     }},
    {"LockAfterAFailedOutputLockTakesTheOutputBesideTheDesignAndReportsAFailure",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> document;
       tavix::test::WriteFile(files.Output("later"), "");
       {
         tavix::os::File other;
         ASSERT_EQ(0, tavix::os::OpenFile(files.Output("later"), tavix::os::OpenMode::Read,
                                          tavix::os::Share::DenyWrite, other));
         EXPECT_EQ(Document::EC_UNKNOWN, test.OpenCode(files.Design("later"), &document));
       }
       document->Unlock();
       EXPECT_TRUE(document->Lock());
       EXPECT_TRUE(Locked(files.Design("later")));
       EXPECT_TRUE(Locked(files.Output("later")));
       document->Unlock();
       const std::vector<std::string> before = files.LogLines();
       {
         tavix::os::File other;
         ASSERT_EQ(0, tavix::os::OpenFile(files.Output("later"), tavix::os::OpenMode::Read,
                                          tavix::os::Share::DenyWrite, other));
         EXPECT_FALSE(document->Lock());
       }
       EXPECT_EQ(EBUSY, tavix::base::detail::GetLastExceptionCode());
       EXPECT_EQ(CountLines(before, "Caught at") + 1, CountLines(files.LogLines(), "Caught at"));
       EXPECT_TRUE(Locked(files.Design("later")));
     }},
    {"ASaveAsOfANeverSavedProgramLeavesNoEmptyFilesBehind",
     [](DocumentTest&, DocumentFiles& files) {
       boost::shared_ptr<Document> document = Document::New();
       ASSERT_TRUE(document->Open(files.Design("blank"), nullptr));
       document->SetTaskInfo(Normal());
       ASSERT_TRUE(document->SaveAs(files.Design("named")));
       EXPECT_EQ((std::vector<std::string>{"named.design", "named.output"}), files.ProjectFiles());
       EXPECT_TRUE(Locked(files.Design("named")));
       EXPECT_TRUE(Locked(files.Output("named")));
       // A saved program stays where it was.
       ASSERT_TRUE(document->SaveAs(files.Design("again")));
       EXPECT_EQ((std::vector<std::string>{"again.design", "again.output", "named.design", "named.output"}),
                 files.ProjectFiles());
     }},
    {"TheStoredFileNameIsWrittenButNeverUsed",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> document = test.Saved("origin");
       EXPECT_EQ(files.Design("origin"), ElementText(ReadFile(files.Design("origin")), "m_file_name"));
       ASSERT_TRUE(document->SaveAs(files.Design("moved")));
       EXPECT_EQ(files.Design("origin"), ElementText(ReadFile(files.Design("moved")), "m_file_name"));
       document.reset();

       // A file naming another path: that path is neither taken nor removed nor written.
       const std::string victim = files.Design("victim");
       const std::string victim_output = files.Output("victim");
       WriteFile(victim, "");
       WriteFile(victim_output, "");
       std::string forged = ReadFile(files.Design("moved"));
       const std::string stored = "<m_file_name>" + files.Design("origin") + "</m_file_name>";
       forged.replace(forged.find(stored), stored.size(), "<m_file_name>" + victim + "</m_file_name>");
       WriteFile(files.Design("forged"), forged);
       {
         boost::shared_ptr<Document> opened = Document::New();
         ASSERT_TRUE(opened->Open(files.Design("forged"), nullptr));
         EXPECT_EQ(files.Design("forged"), opened->GetPathName());
         EXPECT_FALSE(Locked(victim));
         opened->SetModifiedCount(1);
         ASSERT_TRUE(opened->Save());
         EXPECT_EQ(files.Design("forged"), ElementText(ReadFile(files.Design("forged")), "m_file_name"));
       }
       EXPECT_TRUE(Exists(victim));
       EXPECT_TRUE(Exists(victim_output));
       EXPECT_EQ("", ReadFile(victim));
     }},
    {"SavingOntoFilesAnotherDocumentHoldsIsRefused",
     [](DocumentTest& test, DocumentFiles& files) {
       boost::shared_ptr<Document> holder = test.Saved("taken");
       const std::string design = ReadFile(files.Design("taken"));
       const std::string output = ReadFile(files.Output("taken"));
       boost::shared_ptr<Document> document = test.Saved("mine");
       const std::string task_id = document->GetTaskID();
       document->SetModifiedCount(1);
       EXPECT_FALSE(document->SaveAs(files.Design("taken")));
       EXPECT_EQ(EBUSY, tavix::base::detail::GetLastExceptionCode());
       EXPECT_EQ(design, ReadFile(files.Design("taken")));
       EXPECT_EQ(output, ReadFile(files.Output("taken")));
       EXPECT_EQ(task_id, document->GetTaskID());
       EXPECT_EQ(files.Design("mine"), document->GetPathName());
       EXPECT_EQ(1, document->GetModifiedCount());
       EXPECT_TRUE(Locked(files.Design("mine")));
       EXPECT_TRUE(Locked(files.Output("mine")));
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, DocumentEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

// A failure forced at one step of the save, for one of the two files.
struct FaultCase {
  tavix::os::SaveStep step;
  bool design;  // the design file, else the controller program
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  static const char* const kSteps[] = {"write", "flush", "rename"};
  *os << kSteps[static_cast<int>(c.step)]
      << (c.design ? " of the design file" : " of the controller program");
}

FaultCase s_fault;
int s_faults = 0;

int ForceFault(tavix::os::SaveStep step, const std::string& path) {
  const bool design = path.size() > 7 && path.compare(path.size() - 7, 7, ".design") == 0;
  if (step != s_fault.step || design != s_fault.design)
    return 0;
  ++s_faults;
  return EIO;
}

class DocumentFaultTest : public DocumentTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  ~DocumentFaultTest() override { tavix::os::SetSaveFaultHook(nullptr); }
};

TEST_P(DocumentFaultTest, AFailedSaveLeavesFilesLockAndTaskIdAsTheyWere) {
  boost::shared_ptr<Document> document = Saved("faulty");
  const std::string design = ReadFile(m_files.Design("faulty"));
  const std::string output = ReadFile(m_files.Output("faulty"));
  const std::vector<std::string> listing = m_files.ProjectFiles();
  const std::string task_id = document->GetTaskID();
  document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("changed", 1));
  document->SetModifiedCount(1);

  s_fault = GetParam();
  s_faults = 0;
  tavix::os::SetSaveFaultHook(ForceFault);
  EXPECT_FALSE(document->Save());
  EXPECT_EQ(1, s_faults);
  EXPECT_FALSE(document->SaveAs(m_files.Design("other")));
  EXPECT_EQ(2, s_faults);
  tavix::os::SetSaveFaultHook(nullptr);

  EXPECT_EQ(design, ReadFile(m_files.Design("faulty")));
  EXPECT_EQ(output, ReadFile(m_files.Output("faulty")));
  EXPECT_EQ(listing, m_files.ProjectFiles());  // no temporary file and no half-saved other program
  EXPECT_TRUE(Locked(m_files.Design("faulty")));
  EXPECT_TRUE(Locked(m_files.Output("faulty")));
  EXPECT_EQ(task_id, document->GetTaskID());
  EXPECT_EQ(m_files.Design("faulty"), document->GetPathName());
  EXPECT_EQ(1, document->GetModifiedCount());

  ASSERT_TRUE(document->Save());
  EXPECT_NE(task_id, document->GetTaskID());
  EXPECT_EQ(document->GetTaskID(), ElementText(ReadFile(m_files.Design("faulty")), "m_uuid"));
  EXPECT_EQ(0, document->GetModifiedCount());
  EXPECT_TRUE(Locked(m_files.Design("faulty")));
}

std::string FaultName(const ::testing::TestParamInfo<FaultCase>& info) {
  static const char* const kSteps[] = {"Write", "Flush", "Rename"};
  return std::string(kSteps[static_cast<int>(info.param.step)]) + (info.param.design ? "Design" : "Output");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, DocumentFaultTest,
                         ::testing::Values(FaultCase{tavix::os::SaveStep::Write, false},
                                           FaultCase{tavix::os::SaveStep::Write, true},
                                           FaultCase{tavix::os::SaveStep::Flush, false},
                                           FaultCase{tavix::os::SaveStep::Flush, true},
                                           FaultCase{tavix::os::SaveStep::Rename, false},
                                           FaultCase{tavix::os::SaveStep::Rename, true}),
                         FaultName);

// Another document of this process (Open) and another process (a deny-write open) try the program's
// files at every step of a save and of a rename; the fault hook is the sync point.
std::vector<std::string>
    s_probed;  // design paths: the document tries them, the process them and their outputs
std::vector<std::string> s_opened;

int ProbeOpen(tavix::os::SaveStep step, const std::string& at) {
  for (const std::string& design : s_probed) {
    const std::string where = std::to_string(static_cast<int>(step)) + " " + at + ": ";
    if (Exists(design)) {
      boost::shared_ptr<Document> other = Document::New();
      if (other->Open(design, nullptr))
        s_opened.push_back(where + "a document opened " + design);
    }
    for (const std::string& path :
         {design, tavix::base::SplitDirectoryName(design) + tavix::base::SplitFileName(design) + ".output"}) {
      if (!Exists(path))
        continue;
      tavix::test::HeldElsewhere elsewhere(path);
      if (elsewhere.ok())
        s_opened.push_back(where + "a process opened " + path);
    }
  }
  return 0;
}

TEST_F(DocumentTest, NoOtherDocumentOrProcessOpensTheProgramWhileItIsSavedOrRenamed) {
  boost::shared_ptr<Document> document = Saved("held");
  struct Step {
    const char* what;
    std::function<bool()> run;
    std::vector<std::string> paths;
    std::string name;  // where the program is afterwards
  };
  const Step steps[] = {
      {"save", [&] { return document->Save(); }, {m_files.Design("held")}, "held"},
      {"save as",
       [&] { return document->SaveAs(m_files.Design("moved")); },
       {m_files.Design("held"), m_files.Design("moved")},
       "moved"},
      {"rename",
       [&] { return document->Rename(m_files.Design("renamed")); },
       {m_files.Design("moved"), m_files.Design("renamed")},
       "renamed"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>(step.what, 1));
    document->SetModifiedCount(1);
    s_probed = step.paths;
    s_opened.clear();
    tavix::os::SetSaveFaultHook(ProbeOpen);
    const bool done = step.run();
    tavix::os::SetSaveFaultHook(nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(std::vector<std::string>(), s_opened);
    EXPECT_EQ(m_files.Design(step.name), document->GetPathName());
    EXPECT_TRUE(Locked(m_files.Design(step.name)));
    EXPECT_TRUE(Locked(m_files.Output(step.name)));
  }
  // Nothing lost: the program saved last is the one renamed (the rename moves the stored program, not
  // the edit made since).
  boost::shared_ptr<Document> reopened = Document::New();
  document.reset();
  ASSERT_TRUE(reopened->Open(m_files.Design("renamed"), nullptr));
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  reopened->GetRepository()->GetAll(entities);
  EXPECT_EQ(2u, entities.size());
}

std::string s_fail_rename, s_fail_restore;

int FailRenameAndRestore(tavix::os::SaveStep step, const std::string& path) {
  if ((step == tavix::os::SaveStep::Rename && path == s_fail_rename) ||
      (step == tavix::os::SaveStep::Restore && path == s_fail_restore))
    return EIO;
  return 0;
}

// The design rename fails and then the restore of the old controller program: the program's files
// come back as a pair that belongs together, with the next save or the next Open.
TEST_F(DocumentTest, TwoFailuresInARowNeverLeaveAMixedPair) {
  for (int next = 0; next < 2; ++next) {
    SCOPED_TRACE(next == 0 ? "next save" : "next open");
    const std::string name = "mixed" + std::to_string(next);
    boost::shared_ptr<Document> document = Saved(name);
    const std::string old_id = document->GetTaskID();
    document->SetModifiedCount(1);
    s_fail_rename = m_files.Design(name);
    s_fail_restore = m_files.Output(name);
    tavix::os::SetSaveFaultHook(FailRenameAndRestore);
    EXPECT_FALSE(document->Save());
    tavix::os::SetSaveFaultHook(nullptr);
    EXPECT_EQ(old_id, document->GetTaskID());
    EXPECT_EQ(1, document->GetModifiedCount());
    // No one else takes the program meanwhile.
    EXPECT_NE(1, OpenCode(m_files.Design(name)));
    std::string id = old_id;
    if (next == 0) {
      ASSERT_TRUE(document->Save());
      id = document->GetTaskID();
      EXPECT_NE(old_id, id);
    } else {
      document.reset();
      document = Document::New();
      ASSERT_TRUE(document->Open(m_files.Design(name), nullptr));
    }
    EXPECT_EQ(id, document->GetTaskID());
    EXPECT_EQ(id, ElementText(ReadFile(m_files.Design(name)), "m_uuid"));
    EXPECT_EQ("taskID=" + id, ReadFile(m_files.Output(name)).substr(0, 43));
    EXPECT_TRUE(Locked(m_files.Design(name)));
    EXPECT_TRUE(Locked(m_files.Output(name)));
  }
  EXPECT_EQ((std::vector<std::string>{"mixed0.design", "mixed0.output", "mixed1.design", "mixed1.output"}),
            m_files.ProjectFiles());
}

TEST_F(DocumentTest, LineEndsAreStoredAsCrLfAndACommentsCrLfRoundTrips) {
  {
    boost::shared_ptr<Document> document = Saved("text");
    document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("line 1\r\nline 2", 5));
    document->SetModifiedCount(1);
    ASSERT_TRUE(document->Save());
  }
  const std::string stored = ReadFile(m_files.Design("text"));
  for (std::string::size_type at = stored.find('\n'); at != std::string::npos; at = stored.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && stored[at - 1] == '\r') << "a bare line feed at " << at;
  // As a text-mode stream stores it: the comment's CR, then CR LF for its line feed.
  EXPECT_NE(std::string::npos, stored.find("<m_text>line 1\r\r\nline 2</m_text>"));

  // The stored form, and the same file with bare line feeds, load the comment as it was.
  std::string bare;
  for (std::string::size_type i = 0; i < stored.size(); ++i)
    if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n'))
      bare += stored[i];
  WriteFile(m_files.Design("bare"), bare);
  for (const char* name : {"text", "bare"}) {
    SCOPED_TRACE(name);
    boost::shared_ptr<Document> document = Document::New();
    ASSERT_TRUE(document->Open(m_files.Design(name), nullptr));
    auto note = boost::dynamic_pointer_cast<tavix::test::NoteEntity>(document->GetRepository()->Get(0));
    ASSERT_TRUE(note);
    // A file with bare line feeds: the comment's stored CR LF reads as a line feed, as in text mode.
    EXPECT_EQ(std::string(name) == "text" ? "line 1\r\nline 2" : "line 1\nline 2", note->m_text);
  }
}

// A locale that groups digits by three with ",".
struct Grouping : public std::numpunct<char> {
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(DocumentTest, IdsAndNumbersIgnoreAGroupingGlobalLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  {
    std::ostringstream probe;
    probe << 1000;
    EXPECT_EQ("1,000", probe.str());  // the locale is in effect
  }
  {
    boost::shared_ptr<Document> document = Saved("grouped");
    for (int i = 0; i < 1002; ++i)
      document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("n", 1000 + i));
    document->SetModifiedCount(1);
    ASSERT_TRUE(document->Save());
  }
  const std::string stored = ReadFile(m_files.Design("grouped"));
  EXPECT_NE(std::string::npos, stored.find("<first>1001</first>"));
  EXPECT_NE(std::string::npos, stored.find("<m_number>2001</m_number>"));
  EXPECT_EQ(std::string::npos, stored.find("1,0"));
  {
    boost::shared_ptr<Document> document = Document::New();
    ASSERT_TRUE(document->Open(m_files.Design("grouped"), nullptr));
    for (int id : {999, 1000, 1001}) {
      auto note = boost::dynamic_pointer_cast<tavix::test::NoteEntity>(document->GetRepository()->Get(id));
      ASSERT_TRUE(note) << id;
      EXPECT_EQ(1000 + id, note->m_number);
    }
    EXPECT_EQ(1002, document->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>()));
  }
  std::locale::global(previous);
}

}  // namespace

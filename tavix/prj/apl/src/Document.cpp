#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/Document.h"

#include <cstring>
#include <istream>
#include <locale>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/version.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <boost/uuid/uuid_serialize.hpp>

#include "DocumentDetail.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/OutputGenerator.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/TextMode.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/Utility.h"
#include "tavix/base/ValueSerialization.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace boost {
namespace serialization {

// Class version 0.
template <class Archive>
void serialize(Archive& ar, tavix::apl::TaskInfo& info, const unsigned int) {
  ar& make_nvp("m_ttype", info.m_ttype);
  ar& make_nvp("m_sstate", info.m_sstate);
  ar& make_nvp("m_estate", info.m_estate);
}

}  // namespace serialization
}  // namespace boost

namespace tavix {
namespace apl {
namespace {
class DocumentImpl;
}  // namespace
}  // namespace apl
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::apl::DocumentImpl, 10)

namespace tavix {
namespace apl {

namespace {

const std::string kExtentionName = "design";
const std::string kOutputExtentionName = "output";
const unsigned int kClassVersion = 10;

// The controller program beside a design file: the same directory and name, extension "output".
std::string OutputPathOf(const std::string& design_path) {
  return tavix::base::SplitDirectoryName(design_path) + tavix::base::SplitFileName(design_path) + "." +
         kOutputExtentionName;
}

// A version-4 UUID from a generator made for this one draw.
boost::uuids::uuid NewTaskID() {
  boost::uuids::random_generator generate;
  return generate();
}

// Every field unset or one of its values.
bool IsStoredTaskInfo(const TaskInfo& info) {
  return TaskInfo::TT_UNKNOWN <= info.m_ttype && info.m_ttype <= TaskInfo::TT_SUBROUTINE &&
         -1 <= info.m_sstate && info.m_sstate <= TaskInfo::SU_START && -1 <= info.m_estate &&
         info.m_estate <= TaskInfo::EY_CONTINUE;
}

// Collects what the archive writes in its stored form, each line feed preceded by a carriage return,
// through a buffer of its own, so that the text is built once.
class StoredTextBuffer : public std::streambuf {
 public:
  StoredTextBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }
  // What was written, once the stream is flushed.
  std::string& Stored() {
    Drain();
    return m_stored;
  }

 protected:
  int_type overflow(int_type c) override {
    Drain();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    Drain();
    return 0;
  }

 private:
  void Drain() {
    const char* p = pbase();
    const char* const end = pptr();
    while (p < end) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!lf) {
        m_stored.append(p, end);
        break;
      }
      m_stored.append(p, lf);
      m_stored.append("\r\n", 2);
      p = lf + 1;
    }
    setp(m_buffer, m_buffer + sizeof m_buffer);
  }

  char m_buffer[1 << 16];
  std::string m_stored;
};

// Reads the bytes of a text in place (the text must outlive the buffer); positions can be told and
// sought, as the input archive does to measure what is left.
class TextInputBuffer : public std::streambuf {
 public:
  explicit TextInputBuffer(std::string& text) {
    char* begin = &text[0];
    setg(begin, begin, begin + text.size());
  }

 protected:
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
    if (!(which & std::ios_base::in))
      return pos_type(off_type(-1));
    const off_type size = egptr() - eback();
    off_type base = 0;
    if (dir == std::ios_base::cur)
      base = gptr() - eback();
    else if (dir == std::ios_base::end)
      base = size;
    const off_type target = base + off;
    if (target < 0 || target > size)
      return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

// One of the two files a document keeps locked: opened for appending, deny-write.
class LockedFile {
 public:
  // Locks path and makes it the file's path; on failure neither changes.
  bool Lock(const std::string& path) {
    tavix::os::File file;
    if (tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, file) != 0)
      return false;
    m_fp = std::move(file);
    m_file_name = path;
    return true;
  }
  bool Relock() { return Lock(m_file_name); }
  bool IsLocked() const { return m_fp.IsOpen(); }
  void Close() { m_fp.Close(); }
  // Closes the file and removes it when it exists and is empty.
  void CloseAndRemoveIfEmpty() {
    Close();
    if (!m_file_name.empty() && tavix::base::FileExists(m_file_name.c_str()) &&
        tavix::base::GetFileSize(m_file_name.c_str()) == 0)
      tavix::os::RemoveFile(m_file_name);
  }

  std::string m_file_name;
  tavix::os::File m_fp;
};

class DocumentImpl : public detail::LoadableDocument {
 public:
  DocumentImpl() : m_uuid(NewTaskID()), m_command_flag(CF_NONE), m_modified_count(0) {
    // The condition as written is the assertion's text.
    // clang-format off
    TAVIX_GENERAL_CHECK(GetVersion( m_version ));
    // clang-format on
    m_repository = tavix::core::Repository::New();
  }

  ~DocumentImpl() override {
    m_design_file.CloseAndRemoveIfEmpty();
    m_output_file.CloseAndRemoveIfEmpty();
  }

  TaskInfo GetTaskInfo() const override { return m_task_info; }

  // The files must be held by no one while they move; a failed rename holds them again where they are.
  bool Rename(const std::string& new_path) override {
    const std::string old_path = m_design_file.m_file_name;
    m_design_file.Close();
    m_output_file.Close();
    if (!Document::Rename(old_path, new_path)) {
      m_design_file.Relock();
      m_output_file.Relock();
      return false;
    }
    if (!m_design_file.Lock(new_path))
      return false;
    return m_output_file.Lock(OutputPathOf(new_path));
  }

  std::string GetPathName() const override { return m_design_file.m_file_name; }

  bool Open(const std::string& path, ErrorCode* ec) override {
    const auto fail = [ec] {
      if (ec)
        *ec = EC_UNKNOWN;
      return false;
    };
    if (!tavix::base::FileIsWritable(path))
      return fail();
    if (tavix::base::GetFileSize(path.c_str()) > 0 && !Load(path, ec))
      return false;  // with Load's code
    if (!m_design_file.Lock(path))
      return fail();
    return m_output_file.Lock(OutputPathOf(path)) || fail();
  }

  // The controller program is always the one beside the design file, also when its lock failed.
  bool Save() override {
    return SaveUnlocked(m_design_file.m_file_name, OutputPathOf(m_design_file.m_file_name));
  }

  bool SaveAs(const std::string& path) override {
    const int count = m_modified_count;
    m_modified_count = 1;
    if (SaveUnlocked(path, OutputPathOf(path)))
      return true;
    m_modified_count = count;
    return false;
  }

  boost::shared_ptr<tavix::core::Repository> GetRepository() const override { return m_repository; }
  void SetCommandFlag(CommandFlag flag) override { m_command_flag = flag; }
  CommandFlag GetCommandFlag() const override { return m_command_flag; }
  void SetModifiedCount(int count) override { m_modified_count = count; }
  int GetModifiedCount() const override { return m_modified_count; }

  void SetTaskInfo(const TaskInfo& ci) override {
    TAVIX_GENERAL_CHECK(TaskInfo::TT_UNKNOWN != ci.m_ttype);
    m_task_info = ci;
  }

  ViewingInfo GetViewingInfo() const override { return m_viewing_info; }
  void SetViewingInfo(const ViewingInfo& info) override { m_viewing_info = info; }

  void Lock() override {
    if (m_design_file.IsLocked())
      return;
    m_design_file.Relock();
    m_output_file.Relock();
  }

  void Unlock() override {
    if (!m_design_file.IsLocked())
      return;
    m_design_file.Close();
    m_output_file.Close();
  }

  std::string GetTaskID() const override { return boost::uuids::to_string(m_uuid); }

  // Reads the design file at path; on failure the document is as it was and ec (may be null) tells why.
  bool Load(const std::string& path, ErrorCode* ec) override {
    TAVIX_TRY {
      tavix::os::File file;
      std::string stored;
      TAVIX_RC_CHECK(tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file));
      TAVIX_RC_CHECK(file.ReadAll(stored));
      file.Close();
      std::string text = FromTextMode(std::move(stored));
      TextInputBuffer buffer(text);
      std::istream in(&buffer);
      in.imbue(std::locale::classic());
      DocumentImpl loaded;
      {
        tavix::base::XmlIArchive ar(in);
        ar >> boost::serialization::make_nvp("DocumentImpl", loaded);
      }
      TAVIX_GENERAL_CHECK(loaded.m_repository);
      Take(loaded);

      std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
      m_repository->GetAll(entities);
      WinView* view = DocumentManager::Instance()->GetWinView(this);
      if (!view)
        return true;
      AttachToView(entities, *view);
      return true;
    }
    catch (VersionException& e) {
      tavix::base::detail::ExceptionProc(e, __FILE__, __LINE__);
      if (ec)
        *ec = EC_VERSION;
      return false;
    }
    // clang-format off
    TAVIX_CATCH(if (ec) *ec = EC_UNKNOWN; return false)
    // clang-format on
  }

  void SaveDesign(const std::string& path) override {
    TAVIX_RC_CHECK(tavix::os::SaveFileAtomically(path, StoredDesign(m_uuid)));
  }

  // Writes the controller program and the design file to the two paths, both or neither, and locks
  // them. The document keeps its task id and paths unless the files were written.
  virtual bool SaveTo(const std::string& design_path, const std::string& output_path) {
    TAVIX_TRY {
      TAVIX_GENERAL_CHECK(TaskInfo::TT_UNKNOWN != m_task_info.m_ttype);
      TAVIX_PRE_CONDITION(!design_path.empty());
      if (WinView* view = DocumentManager::Instance()->GetWinView(this)) {
        ViewingInfo viewing;
        viewing.m_is_valid = true;
        view->GetCore()->GetSetting(viewing.m_setting);
        SetViewingInfo(viewing);
        SaveTaskImage(view, design_path);
      }
      const boost::uuids::uuid task_id = m_modified_count != 0 ? NewTaskID() : m_uuid;
      // The controller program numbers the parts; its text is saved together with the design file.
      OutputGenerator outgenerator(output_path, m_repository.get());
      std::string output;
      // clang-format off
      TAVIX_GENERAL_CHECK(outgenerator.Write( boost::lexical_cast<std::string>( task_id ), m_task_info, output ));
      // clang-format on
      const std::string design = StoredDesign(task_id);
      TAVIX_RC_CHECK(tavix::os::SaveFilePairAtomically(output_path, output, design_path,
                                                       design));
      m_uuid = task_id;
      if (!m_design_file.Lock(design_path) || !m_output_file.Lock(output_path))
        return false;
      m_modified_count = 0;
      return true;
    }
    TAVIX_CATCH(return false)
  }

 private:
  friend class boost::serialization::access;

  // Closes both locks, saves, and takes back the locks that were held when the save fails.
  bool SaveUnlocked(const std::string& design_path, const std::string& output_path) {
    const bool design_locked = m_design_file.IsLocked();
    const bool output_locked = m_output_file.IsLocked();
    m_design_file.Close();
    m_output_file.Close();
    if (SaveTo(design_path, output_path))
      return true;
    if (design_locked && !m_design_file.IsLocked())
      m_design_file.Relock();
    if (output_locked && !m_output_file.IsLocked())
      m_output_file.Relock();
    return false;
  }

  // The design file as stored (text mode) with the given task id.
  std::string StoredDesign(const boost::uuids::uuid& task_id) {
    StoredTextBuffer buffer;
    std::ostream out(&buffer);
    out.imbue(std::locale::classic());
    const boost::uuids::uuid kept = m_uuid;
    m_uuid = task_id;
    try {
      boost::archive::xml_oarchive ar(out);
      const DocumentImpl& self = *this;
      ar << boost::serialization::make_nvp("DocumentImpl", self);
    } catch (...) {
      m_uuid = kept;
      throw;
    }
    m_uuid = kept;
    out.flush();
    TAVIX_GENERAL_CHECK(out.good());
    return std::move(buffer.Stored());
  }

  // The loaded sheet, parts and foreground layer join the view, each kind in id order.
  static void AttachToView(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities, WinView& view) {
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<SketchPlane> plane = boost::dynamic_pointer_cast<SketchPlane>(entity)) {
        plane->SetView(view.GetCore());
        view.SetSketchPlane(plane);
        view.GetVEScenes()->Add(plane);
      }
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(entity)) {
        part->AttachSketchPlane(view.GetSketchPlane());
        view.GetVEScenes()->Add(part);
      }
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(entity)) {
        connector->Attach(view.GetSketchPlane());
        view.GetVEScenes()->Add(connector);
      }
    // Each route after the route of the connector its end lies on; a chain of ends that loops is
    // left as attached.
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (Connector* connector = dynamic_cast<Connector*>(entity.get()))
        RefreshChain(*connector, static_cast<int>(entities.size()), 0);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<ForegroundLayer> layer = boost::dynamic_pointer_cast<ForegroundLayer>(entity)) {
        layer->SetSketchPlane(view.GetSketchPlane());
        view.SetForegroundLayer(layer);
        view.GetVEScenes()->Add(layer);
      }
  }

  static bool RefreshChain(Connector& connector, int limit, int depth) {
    if (depth > limit)
      return false;
    const ConnectorTerminal dst = connector.GetDstTerminal();
    if (dst.m_type == ConnectorTerminal::TYPE_CONNECTOR)
      if (boost::shared_ptr<Connector> target = dst.m_connector_data.m_ptr.lock())
        if (!RefreshChain(*target, limit, depth + 1))
          return false;
    connector.Update();
    return true;
  }

  // The stored state of a loaded document.
  void Take(DocumentImpl& loaded) {
    m_uuid = loaded.m_uuid;
    m_version = loaded.m_version;
    m_task_info = loaded.m_task_info;
    m_viewing_info = loaded.m_viewing_info;
    m_repository.swap(loaded.m_repository);
  }

  template <class Archive>
  void save(Archive& ar, const unsigned int) const {
    using boost::serialization::make_nvp;
    ar << make_nvp("m_uuid", m_uuid);
    ar << make_nvp("m_version.m_major", m_version.m_major);
    ar << make_nvp("m_version.m_minor", m_version.m_minor);
    ar << make_nvp("m_version.m_build", m_version.m_build);
    ar << make_nvp("m_version.m_revision", m_version.m_revision);
    ar << make_nvp("m_file_name", m_design_file.m_file_name);
    ar << make_nvp("m_task_info", m_task_info);
    SerializeViewingInfo(ar, const_cast<ViewingInfo&>(m_viewing_info));
    ar << make_nvp("m_repository", m_repository);
  }

  template <class Archive>
  void load(Archive& ar, const unsigned int version) {
    using boost::serialization::make_nvp;
    if (version != kClassVersion)
      throw VersionException();
    ar >> make_nvp("m_uuid", m_uuid);
    ar >> make_nvp("m_version.m_major", m_version.m_major);
    ar >> make_nvp("m_version.m_minor", m_version.m_minor);
    ar >> make_nvp("m_version.m_build", m_version.m_build);
    ar >> make_nvp("m_version.m_revision", m_version.m_revision);
    // The stored path is where the file was once written; the document's path is where it is opened.
    std::string stored_path;
    ar >> make_nvp("m_file_name", stored_path);
    ar >> make_nvp("m_task_info", m_task_info);
    TAVIX_GENERAL_CHECK(IsStoredTaskInfo(m_task_info));
    SerializeViewingInfo(ar, m_viewing_info);
    ar >> make_nvp("m_repository", m_repository);
  }
  BOOST_SERIALIZATION_SPLIT_MEMBER()

  template <class Archive>
  static void SerializeViewingInfo(Archive& ar, ViewingInfo& info) {
    using boost::serialization::make_nvp;
    ar& make_nvp("m_viewing_info.m_is_valid", info.m_is_valid);
    ar& make_nvp("m_viewing_info.m_setting.screen_size", info.m_setting.screen_size);
    ar& make_nvp("m_viewing_info.m_setting.viewing_pos", info.m_setting.viewing_pos);
    ar& make_nvp("m_viewing_info.m_setting.viewing_size", info.m_setting.viewing_size);
    ar& make_nvp("m_viewing_info.m_setting.std_viewing_size", info.m_setting.std_viewing_size);
  }

  boost::uuids::uuid m_uuid;
  Version m_version;
  TaskInfo m_task_info;
  ViewingInfo m_viewing_info;
  LockedFile m_output_file;
  LockedFile m_design_file;
  boost::shared_ptr<tavix::core::Repository> m_repository;
  CommandFlag m_command_flag;
  int m_modified_count;
};

}  // namespace

const char* VersionException::what() const noexcept {
  return "version exception!";
}

Document::ViewingInfo::ViewingInfo() : m_is_valid(false) {}

Document::Document() = default;

Document::~Document() = default;

boost::shared_ptr<Document> Document::New() {
  return boost::shared_ptr<Document>(new DocumentImpl);
}

std::string Document::GetExtentionName() {
  return kExtentionName;
}

std::string Document::GetOutputExtentionName() {
  return kOutputExtentionName;
}

namespace detail {

boost::shared_ptr<LoadableDocument> NewLoadableDocument() {
  return boost::shared_ptr<LoadableDocument>(new DocumentImpl);
}

std::string OutputPathName(const std::string& design_path) {
  return OutputPathOf(design_path);
}

}  // namespace detail

}  // namespace apl
}  // namespace tavix

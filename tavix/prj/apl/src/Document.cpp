#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/Document.h"

#include <sys/stat.h>

#include <istream>
#include <locale>
#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/version.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <boost/uuid/uuid_serialize.hpp>

#include "DocumentDetail.h"
#include "LockedFile.h"
#include "TextStreams.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/OutputGenerator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/TextMode.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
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

using detail::IsEmptyFile;
using detail::LockedFile;
using detail::OpenLocked;
using detail::StoredTextBuffer;
using detail::TextInputBuffer;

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

// The controller program written into a text that is saved with the design file.
class ProgramText {
 public:
  ProgramText(const std::string& path, tavix::core::Repository* repository) : m_generator(path, repository) {}
  bool Write(const std::string& task_id, const TaskInfo& info) {
    return m_generator.Write(task_id, info, m_text);
  }
  const std::string& Text() const { return m_text; }

 private:
  OutputGenerator m_generator;
  std::string m_text;
};

bool IsSymbolicLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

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

  // The files move and are rewritten while the document keeps holding them (a lock follows its file),
  // so no one else can open the program meanwhile. The document takes the task id that the rewrite
  // wrote, so that its next save agrees with the stored files. True when both are locked under the new
  // name.
  bool Rename(const std::string& new_path) override {
    const detail::HeldFiles held{&m_design_file.m_fp, &m_output_file.m_fp};
    std::string written_id;
    if (!detail::RenameProgram(m_design_file.m_file_name, new_path, &held, &written_id))
      return false;
    if (!written_id.empty())
      m_uuid = boost::uuids::string_generator()(written_id);
    m_design_file.m_file_name = new_path;
    m_output_file.m_file_name = OutputPathOf(new_path);
    if (!m_design_file.IsLocked() && m_design_file.Relock() != 0)
      return false;
    return m_output_file.IsLocked() || m_output_file.Relock() == 0;
  }

  std::string GetPathName() const override { return m_design_file.m_file_name; }

  bool Open(const std::string& path, ErrorCode* ec) override {
    const auto fail = [ec] {
      if (ec)
        *ec = EC_UNKNOWN;
      return false;
    };
    const std::string output_path = OutputPathOf(path);
    if (!RefuseLinks(path, output_path))
      return fail();
    // A save that could neither finish nor undo its renames kept the old pair aside: it comes back.
    tavix::os::RecoverFilePair(output_path, path);
    tavix::os::File probe;
    if (OpenLocked(path, probe) != 0)
      return fail();
    probe.Close();
    if (tavix::base::GetFileSize(path.c_str()) > 0 && !Load(path, ec))
      return false;  // with Load's code
    if (m_design_file.Lock(path) != 0)
      return fail();
    return m_output_file.Lock(output_path) == 0 || fail();
  }

  // The controller program is always the one beside the design file, also when its lock failed.
  bool Save() override { return SaveTo(m_design_file.m_file_name, OutputPathOf(m_design_file.m_file_name)); }

  bool SaveAs(const std::string& path) override {
    const int count = m_modified_count;
    m_modified_count = 1;
    if (SaveTo(path, OutputPathOf(path)))
      return true;
    m_modified_count = count;
    return false;
  }

  bool SaveAsHolding(const std::string& path, const detail::HeldFiles& held) override {
    m_design_file.m_fp = std::move(*held.design);
    m_output_file.m_fp = std::move(*held.output);
    m_design_file.m_file_name = path;
    m_output_file.m_file_name = OutputPathOf(path);
    const bool saved = SaveAs(path);
    *held.design = std::move(m_design_file.m_fp);
    *held.output = std::move(m_output_file.m_fp);
    m_design_file.m_file_name.clear();
    m_output_file.m_file_name.clear();
    return saved;
  }

  boost::shared_ptr<tavix::core::Repository> GetRepository() const override { return m_repository; }
  void SetCommandFlag(CommandFlag flag) override { m_command_flag = flag; }
  CommandFlag GetCommandFlag() const override { return m_command_flag; }
  void SetModifiedCount(int count) override { m_modified_count = count; }
  int GetModifiedCount() const override { return m_modified_count; }

  void SetTaskInfo(const TaskInfo& ci) override {
    TAVIX_GENERAL_CHECK(TaskInfo::TT_UNKNOWN != ci.m_ttype);
    // A value that Open would refuse is never taken.
    TAVIX_GENERAL_CHECK(IsStoredTaskInfo(ci));
    m_task_info = ci;
  }

  ViewingInfo GetViewingInfo() const override { return m_viewing_info; }
  void SetViewingInfo(const ViewingInfo& info) override { m_viewing_info = info; }

  // The output path is always the one beside the design path, also when an earlier output lock failed.
  bool Lock() override {
    if (m_design_file.IsLocked())
      return m_output_file.IsLocked();
    TAVIX_TRY {
      const int design_rc = m_design_file.Relock();
      const int output_rc = m_output_file.Lock(OutputPathOf(m_design_file.m_file_name));
      TAVIX_RC_CHECK(design_rc);
      TAVIX_RC_CHECK(output_rc);
      return true;
    }
    TAVIX_CATCH(return false);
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
      // The view takes the loaded entities before the document does, so that a failure changes neither.
      if (WinView* view = DocumentManager::Instance()->GetWinView(this)) {
        std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
        loaded.m_repository->GetAll(entities);
        AttachToView(entities, *view);
      }
      Take(loaded);
      return true;
    }
    catch (VersionException& e) {
      tavix::base::detail::ExceptionProc(e, __FILE__, __LINE__);
      if (ec)
        *ec = EC_VERSION;
      return false;
    }
    // clang-format off
    TAVIX_CATCH(if (ec) *ec = EC_UNKNOWN; return false);
    // clang-format on
  }

  void SaveDesign(const std::string& path) override {
    TAVIX_RC_CHECK(tavix::os::SaveFileAtomically(path, StoredDesign()));
  }

  // Writes the controller program and the design file to the two paths, both or neither; the new files
  // are locked before they take their names and the old ones stay locked until then. The document keeps
  // its task id, paths and locks unless the files were written. A never-saved program saved to another
  // path leaves no empty files behind.
  virtual bool SaveTo(const std::string& design_path, const std::string& output_path) {
    const boost::uuids::uuid kept_id = m_uuid;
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
      if (m_modified_count != 0)
        m_uuid = NewTaskID();
      // The controller program numbers the parts; its text is saved together with the design file.
      ProgramText outgenerator(output_path, m_repository.get());
      // clang-format off
      TAVIX_GENERAL_CHECK(outgenerator.Write( boost::lexical_cast<std::string>( m_uuid ), m_task_info ));
      // clang-format on
      const std::string design = StoredDesign();
      const std::string old_design = m_design_file.m_file_name, old_output = m_output_file.m_file_name;
      // The files of a never-saved program that this save moves elsewhere (held, and empty).
      const bool drop_design =
          old_design != design_path && m_design_file.IsLocked() && IsEmptyFile(old_design);
      const bool drop_output =
          drop_design && old_output != output_path && m_output_file.IsLocked() && IsEmptyFile(old_output);
      TAVIX_RC_CHECK(tavix::os::SaveFilePairLocked(output_path, outgenerator.Text(), m_output_file.m_fp,
                                                   design_path, design, m_design_file.m_fp));
      m_design_file.m_file_name = design_path;
      m_output_file.m_file_name = output_path;
      m_modified_count = 0;
      if (drop_design && IsEmptyFile(old_design))
        tavix::os::RemoveFile(old_design);
      if (drop_output && IsEmptyFile(old_output))
        tavix::os::RemoveFile(old_output);
      return true;
    }
    TAVIX_CATCH(m_uuid = kept_id; return false);
  }

 private:
  friend class boost::serialization::access;

  // Refuses (logged) a program whose files are symbolic links: nothing is opened or created through one.
  static bool RefuseLinks(const std::string& design_path, const std::string& output_path) {
    TAVIX_TRY {
      TAVIX_PRE_CONDITION(!IsSymbolicLink(design_path));
      TAVIX_PRE_CONDITION(!IsSymbolicLink(output_path));
      return true;
    }
    TAVIX_CATCH(return false);
  }

  // The design file as stored (text mode).
  std::string StoredDesign() const {
    StoredTextBuffer buffer;
    std::ostream out(&buffer);
    out.imbue(std::locale::classic());
    {
      boost::archive::xml_oarchive ar(out);
      const DocumentImpl& self = *this;
      ar << boost::serialization::make_nvp("DocumentImpl", self);
    }
    out.flush();
    TAVIX_GENERAL_CHECK(out.good());
    return std::move(buffer.Stored());
  }

  // The loaded sheet, parts, connectors and foreground layer join the view, each kind in id order.
  // Everything that can fail is done on the loaded entities first; the view changes only after that.
  static void AttachToView(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities,
                           WinView& view) {
    std::vector<boost::shared_ptr<SketchPlane> > planes;
    std::vector<boost::shared_ptr<tavix::core::VisibleEntity> > scenes;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<SketchPlane> plane = boost::dynamic_pointer_cast<SketchPlane>(entity)) {
        plane->SetView(view.GetCore());
        planes.push_back(plane);
        scenes.push_back(plane);
      }
    // The view's sheet once the loaded ones are set: the last of them.
    SketchPlane* const sheet = planes.empty() ? view.GetSketchPlane() : planes.back().get();
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(entity)) {
        part->AttachSketchPlane(sheet);
        scenes.push_back(part);
      }
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(entity)) {
        connector->Attach(sheet);
        scenes.push_back(connector);
      }
    // Each route after the route of the connector its end lies on; a chain of ends that loops is
    // left as attached.
    std::unordered_map<const Connector*, bool> refreshed;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(entity))
        RefreshChain(connector, refreshed);
    std::vector<boost::shared_ptr<ForegroundLayer> > layers;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<ForegroundLayer> layer = boost::dynamic_pointer_cast<ForegroundLayer>(entity)) {
        layer->SetSketchPlane(sheet);
        layers.push_back(layer);
        scenes.push_back(layer);
      }
    for (const boost::shared_ptr<SketchPlane>& plane : planes)
      view.SetSketchPlane(plane);
    for (const boost::shared_ptr<ForegroundLayer>& layer : layers)
      view.SetForegroundLayer(layer);
    for (const boost::shared_ptr<tavix::core::VisibleEntity>& scene : scenes)
      view.GetVEScenes()->Add(scene);
  }

  // Refreshes the routes of the chain of connectors that starts at connector, the last one (whose end
  // lies on a part, a point or a connector already refreshed) first. A chain that loops is refreshed
  // nowhere. refreshed holds every connector a walk reached: true once its route is refreshed, false
  // when its chain loops.
  static void RefreshChain(const boost::shared_ptr<Connector>& connector,
                           std::unordered_map<const Connector*, bool>& refreshed) {
    std::vector<boost::shared_ptr<Connector> > chain;
    std::unordered_set<const Connector*> on_chain;
    bool loops = false;
    for (boost::shared_ptr<Connector> at = connector; at;) {
      const auto known = refreshed.find(at.get());
      if (known != refreshed.end()) {
        loops = !known->second;
        break;
      }
      if (!on_chain.insert(at.get()).second) {
        loops = true;
        break;
      }
      chain.push_back(at);
      const ConnectorTerminal dst = at->GetDstTerminal();
      at = dst.m_type == ConnectorTerminal::TYPE_CONNECTOR ? dst.m_connector_data.m_ptr.lock()
                                                           : boost::shared_ptr<Connector>();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (!loops)
        (*it)->Update();
      refreshed[it->get()] = !loops;
    }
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

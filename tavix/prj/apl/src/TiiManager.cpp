#include "tavix/apl/TiiManager.h"

#include <algorithm>
#include <filesystem>
#include <locale>
#include <sstream>
#include <utility>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include "FileStepFault.h"
#include "tavix/apl/CodePage.h"
#include "tavix/apl/TextMode.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/SplitPath.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

const char* const TiiManager::kFileName = "task_image_infos.xml";
const char* const TiiManager::kDamagedSuffix = ".bad";

namespace {

// The archive's root object "TiiManager".
struct IndexRoot {
  std::vector<TaskImageInfo>* m_image_infos;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("m_image_infos", *m_image_infos);
  }
};

// A name that stays inside the index's directory: not empty, not "." or "..", no separator.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

template <class Convert>
void ConvertNames(std::vector<TaskImageInfo>& infos, Convert convert) {
  for (TaskImageInfo& info : infos) {
    info.m_design_filename = convert(info.m_design_filename);
    for (TaskImageInfo::ImageData& image : info.m_image_datas)
      image.m_image_name = convert(image.m_image_name);
  }
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool SameDirectory(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, ec);
}

void RemoveIgnoringResult(const std::string& path) {
  (void)tavix::os::RemoveFile(path);
}

}  // namespace

TiiManager::TiiManager(const std::string& path) : m_path(path) {}

std::vector<TaskImageInfo> TiiManager::Parse(const std::string& content) {
  std::istringstream in(FromTextMode(content));
  in.imbue(std::locale::classic());
  std::vector<TaskImageInfo> infos;
  {
    tavix::base::XmlIArchive ar(in);
    IndexRoot root{&infos};
    ar >> boost::serialization::make_nvp("TiiManager", root);
  }
  ConvertNames(infos, [](const std::string& name) { return ConvertUtf8ToSjis(name); });
  for (const TaskImageInfo& info : infos) {
    TAVIX_GENERAL_CHECK(IsPlainName(info.m_design_filename));
    for (const TaskImageInfo::ImageData& image : info.m_image_datas)
      TAVIX_GENERAL_CHECK(IsPlainName(image.m_image_name));
  }
  return infos;
}

std::string TiiManager::Serialize(const std::vector<TaskImageInfo>& image_infos) {
  std::vector<TaskImageInfo> utf8 = image_infos;
  ConvertNames(utf8, [](const std::string& name) { return ConvertSjisToUtf8(name); });
  std::ostringstream out;
  out.imbue(std::locale::classic());
  {
    boost::archive::xml_oarchive ar(out);
    const IndexRoot root{&utf8};
    ar << boost::serialization::make_nvp("TiiManager", root);
  }
  return ToTextMode(out.str());
}

bool TiiManager::Load() {
  std::string content;
  try {
    tavix::os::File file;
    TAVIX_GENERAL_CHECK(
        0 == tavix::os::OpenFile(m_path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file));
    TAVIX_GENERAL_CHECK(0 == file.ReadAll(content));
  }
  TAVIX_CATCH(return false);
  try {
    m_image_infos = Parse(content);
    return true;
  }
  TAVIX_CATCH(;)
  // Damaged: keep it aside and start an empty index, so that it blocks nothing in the directory.
  try {
    TAVIX_GENERAL_CHECK(0 == tavix::os::RenameReplace(m_path, m_path + kDamagedSuffix));
  }
  TAVIX_CATCH(return false);
  m_image_infos.clear();
  try {
    TAVIX_GENERAL_CHECK(0 == tavix::os::SaveFileAtomically(m_path, Serialize(m_image_infos)));
  }
  TAVIX_CATCH(;)
  return true;
}

bool TiiManager::Save() {
  return SaveSparing(nullptr);
}

bool TiiManager::SaveKeeping(const std::string& design_filename) {
  return SaveSparing(&design_filename);
}

bool TiiManager::SaveSparing(const std::string* kept) {
  try {
    PruneSparing(kept);
    const std::string content = Serialize(m_image_infos);
    TAVIX_GENERAL_CHECK(!detail::StepFails());
    TAVIX_GENERAL_CHECK(0 == tavix::os::SaveFileAtomically(m_path, content));
    return true;
  }
  TAVIX_CATCH(return false);
}

TaskImageInfo* TiiManager::Find(const std::string& design_filename) {
  for (TaskImageInfo& info : m_image_infos)
    if (info.m_design_filename == design_filename)
      return &info;
  return nullptr;
}

void TiiManager::Insert(const TaskImageInfo& ii) {
  // clang-format off
  TAVIX_PRE_CONDITION(!this->Find( ii.m_design_filename ));
  // clang-format on
  m_image_infos.push_back(ii);
}

void TiiManager::Set(const TaskImageInfo& ii) {
  if (TaskImageInfo* found = Find(ii.m_design_filename)) {
    if (found != &ii)
      *found = ii;
    return;
  }
  Insert(ii);
}

void TiiManager::Erase(const TaskImageInfo& tii) {
  const TaskImageInfo tii_backup = tii;
  // clang-format off
  TAVIX_PRE_CONDITION(this->Find( tii_backup.m_design_filename ));
  // clang-format on
  const std::string dir = tavix::base::SplitDirectoryName(m_path);
  for (const TaskImageInfo& info : m_image_infos)
    if (info.m_design_filename == tii_backup.m_design_filename)
      for (const TaskImageInfo::ImageData& image : info.m_image_datas)
        if (IsPlainName(image.m_image_name))
          RemoveIgnoringResult(dir + image.m_image_name);
  EraseEntries(tii_backup.m_design_filename);
}

void TiiManager::EraseEntries(const std::string& design_filename) {
  m_image_infos.erase(
      std::remove_if(m_image_infos.begin(), m_image_infos.end(),
                     [&](const TaskImageInfo& info) { return info.m_design_filename == design_filename; }),
      m_image_infos.end());
}

void TiiManager::Replace(const TaskImageInfo& tii, const std::string& old_path, const std::string& new_path) {
  std::vector<std::pair<std::string, std::string> > renamed;
  ReplaceTracked(tii, old_path, new_path, renamed);
}

void TiiManager::ReplaceTracked(const TaskImageInfo& tii, const std::string& old_path,
                                const std::string& new_path,
                                std::vector<std::pair<std::string, std::string> >& renamed) {
  // clang-format off
  TAVIX_PRE_CONDITION(this->Find( tii.m_design_filename ));
  // clang-format on
  TaskImageInfo* const entry = Find(tii.m_design_filename);
  const std::string old_name = tavix::base::SplitFileName(old_path);
  const std::string new_name = tavix::base::SplitFileName(new_path);
  const std::string dir = tavix::base::SplitDirectoryName(m_path);
  entry->m_design_filename = tavix::base::SplitFileNameEx(new_path);
  if (old_name == new_name)
    return;
  // Image names are the program name, "_" and the tile's numbers: only that leading name changes.
  const std::string prefix = old_name + "_";
  for (TaskImageInfo::ImageData& image : entry->m_image_datas) {
    if (image.m_image_name.compare(0, prefix.size(), prefix) != 0 || !IsPlainName(image.m_image_name))
      continue;
    const std::string new_image = new_name + "_" + image.m_image_name.substr(prefix.size());
    if (!IsPlainName(new_image))
      continue;
    const std::string from = dir + image.m_image_name;
    const std::string to = dir + new_image;
    if (tavix::os::RenameNoReplace(from, to) == 0) {
      image.m_image_name = new_image;
      renamed.emplace_back(from, to);
    }
  }
}

void TiiManager::PruneMissingDesigns() {
  PruneSparing(nullptr);
}

void TiiManager::PruneSparing(const std::string* kept) {
  const std::string dir = tavix::base::SplitDirectoryName(m_path);
  m_image_infos.erase(
      std::remove_if(m_image_infos.begin(), m_image_infos.end(),
                     [&](const TaskImageInfo& info) {
                       return !(kept && info.m_design_filename == *kept) &&
                              !tavix::base::FileExists((dir + info.m_design_filename).c_str());
                     }),
      m_image_infos.end());
}

bool TiiManager::Remove(const std::string& design_path) {
  TAVIX_TRY {
    const std::string dir = tavix::base::SplitDirectoryName(design_path);
    const std::string tii_path_name = dir + kFileName;
    if (tavix::base::FileExists(tii_path_name.c_str())) {
      TiiManager tiir(tii_path_name);
      TAVIX_GENERAL_CHECK(tiir.Load());
      const std::string key = tavix::base::SplitFileNameEx(design_path);
      if (tiir.Find(key)) {
        // The shortened index is saved before any image goes, so a failed save deletes nothing.
        std::vector<std::string> images;
        for (const TaskImageInfo& info : tiir.m_image_infos)
          if (info.m_design_filename == key)
            for (const TaskImageInfo::ImageData& image : info.m_image_datas)
              if (IsPlainName(image.m_image_name))
                images.push_back(dir + image.m_image_name);
        tiir.EraseEntries(key);
        TAVIX_GENERAL_CHECK(tiir.Save());
        for (const std::string& image : images)
          RemoveIgnoringResult(image);
      }
    }
    RemoveLegacyFiles(design_path);
    return true;
  }
  TAVIX_CATCH(return false);
}

void TiiManager::RemoveLegacyFiles(const std::string& design_path) {
  const std::string base =
      tavix::base::SplitDirectoryName(design_path) + tavix::base::SplitFileName(design_path) + ".";
  for (const char* extension : {"bmp", "partCoord"}) {
    const std::string legacy = base + extension;
    if (IsRegularFile(legacy))
      RemoveIgnoringResult(legacy);
  }
}

bool TiiManager::Rename(const std::string& old_design_path, const std::string& new_design_path) {
  TAVIX_TRY {
    const std::string tii_path_name = tavix::base::SplitDirectoryName(old_design_path) + kFileName;
    if (!tavix::base::FileExists(tii_path_name.c_str()))
      return true;
    TiiManager tiir(tii_path_name);
    TAVIX_GENERAL_CHECK(tiir.Load());
    TaskImageInfo* const entry = tiir.Find(tavix::base::SplitFileNameEx(old_design_path));
    if (!entry)
      return true;
    std::vector<std::pair<std::string, std::string> > renamed;
    try {
      tiir.ReplaceTracked(*entry, old_design_path, new_design_path, renamed);
      TAVIX_GENERAL_CHECK(tiir.Save());
    } catch (...) {
      for (auto it = renamed.rbegin(); it != renamed.rend(); ++it)
        (void)tavix::os::RenameNoReplace(it->second, it->first);
      throw;
    }
    return true;
  }
  TAVIX_CATCH(return false);
}

bool TiiManager::Copy(const std::string& src_design_path, const std::string& dst_design_path) {
  TAVIX_TRY {
    const std::string src_dir = tavix::base::SplitDirectoryName(src_design_path);
    const std::string src_tii_path = src_dir + kFileName;
    if (!tavix::base::FileExists(src_tii_path.c_str()))
      return true;
    const boost::shared_ptr<TiiManager> src_tiim(new TiiManager(src_tii_path));
    TAVIX_GENERAL_CHECK(src_tiim->Load());
    const TaskImageInfo* const src_tii = src_tiim->Find(tavix::base::SplitFileNameEx(src_design_path));
    if (!src_tii)
      return true;
    // The entry and its images keep their names: within one directory they are already there.
    const std::string dst_dir = tavix::base::SplitDirectoryName(dst_design_path);
    if (SameDirectory(src_dir, dst_dir))
      return true;
    const std::string dst_tii_path = dst_dir + kFileName;
    const boost::shared_ptr<TiiManager> dst_tiim(new TiiManager(dst_tii_path));
    if (tavix::base::FileExists(dst_tii_path.c_str()))
      TAVIX_GENERAL_CHECK(dst_tiim->Load());
    TaskImageInfo tii;
    tii.m_design_filename = src_tii->m_design_filename;
    std::vector<std::string> created;
    try {
      for (const TaskImageInfo::ImageData& image : src_tii->m_image_datas) {
        if (!IsPlainName(image.m_image_name))
          continue;
        tii.m_image_datas.push_back(image);
        const std::string src_image_path = src_dir + image.m_image_name;
        const std::string dst_image_path = dst_dir + image.m_image_name;
        if (!tavix::base::FileExists(dst_image_path.c_str()))
          created.push_back(dst_image_path);
        TAVIX_GENERAL_CHECK(!detail::StepFails());
        // clang-format off
        TAVIX_GENERAL_CHECK(0 == tavix::os::CopyOver( src_image_path, dst_image_path ));
        // clang-format on
      }
      dst_tiim->Set(tii);
      TAVIX_GENERAL_CHECK(dst_tiim->Save());
    } catch (...) {
      for (const std::string& path : created)
        RemoveIgnoringResult(path);
      throw;
    }
    return true;
  }
  TAVIX_CATCH(return false);
}

}  // namespace apl
}  // namespace tavix

#pragma once

// The task-image index "task_image_infos.xml" of a program directory, and the operations that keep it
// and the image files in step with the program files.

#include <string>
#include <vector>

#include "tavix/apl/TaskImageInfo.h"

namespace tavix {
namespace apl {

class TiiManager {
 public:
  // The index file's name in every program directory.
  static const char* const kFileName;
  // What a damaged index is kept as (beside it) before an empty one replaces it.
  static const char* const kDamagedSuffix;

  // path: the index file; its directory holds the programs and images. Nothing is read.
  explicit TiiManager(const std::string& path);

  // Reads the whole file. False (logged, nothing changed) when it is missing or cannot be read. A
  // damaged index (not an archive of the index, or naming a file outside its directory) is logged,
  // kept as path + kDamagedSuffix and replaced by an empty index; the list is then empty and the
  // result true.
  bool Load();
  // Drops entries of missing design files, then replaces the file atomically; false (logged) on failure.
  bool Save();
  // Save, keeping the entry of that design file while the file is still missing (a program saved under
  // a new name gets its design file after its images and index).
  bool SaveKeeping(const std::string& design_filename);

  // The first entry with exactly that design file name, or null.
  TaskImageInfo* Find(const std::string& design_filename);
  // Appends a copy; pre-condition: the name is not listed.
  void Insert(const TaskImageInfo& ii);
  // Overwrites the entry of the same name, or inserts.
  void Set(const TaskImageInfo& ii);
  // Deletes the images of every entry of that name from the directory and removes the entries;
  // pre-condition: the name is listed. The file is not saved.
  void Erase(const TaskImageInfo& tii);
  // Gives the listed entry the file name of new_path and renames its images whose names begin with the
  // old program name and "_" to begin with the new one; an image that cannot be renamed keeps its
  // name. Pre-condition: the name is listed. The file is not saved.
  void Replace(const TaskImageInfo& tii, const std::string& old_path, const std::string& new_path);
  // Removes every entry whose design file is missing from the directory; images are not touched.
  void PruneMissingDesigns();

  const std::vector<TaskImageInfo>& GetImageInfos() const { return m_image_infos; }
  const std::string& GetPath() const { return m_path; }

  // The program's entry and images, and its legacy ".bmp" and ".partCoord" files, are deleted. True
  // without an index. Never throws: failures are logged and give false.
  static bool Remove(const std::string& design_path);
  // Deletes the program's legacy ".bmp" and ".partCoord" files where they are regular files; failures
  // are ignored.
  static void RemoveLegacyFiles(const std::string& design_path);
  // The entry and its images follow the program's new name (same directory). True without an index
  // or an entry; a failure renames the images back. Never throws.
  static bool Rename(const std::string& old_design_path, const std::string& new_design_path);
  // The entry and its images are copied under their names into the destination directory's index.
  // True without a source index or entry, and within one directory. A failure deletes the images it
  // added. Never throws.
  static bool Copy(const std::string& src_design_path, const std::string& dst_design_path);

  // The entries of an index file's content, names in the system code page. Throws on a damaged index.
  // The file is text: CR LF reads as a line feed.
  static std::vector<TaskImageInfo> Parse(const std::string& content);
  // The index file's content for the entries (names written as UTF-8, lines ending in CR LF).
  static std::string Serialize(const std::vector<TaskImageInfo>& image_infos);

 private:
  // Save and PruneMissingDesigns, sparing the entries named kept when it is given.
  bool SaveSparing(const std::string* kept);
  void PruneSparing(const std::string* kept);
  // Removes every entry of that name from the list only.
  void EraseEntries(const std::string& design_filename);
  // Replace, appending each image renamed as (old file, new file).
  void ReplaceTracked(const TaskImageInfo& tii, const std::string& old_path, const std::string& new_path,
                      std::vector<std::pair<std::string, std::string> >& renamed);

  std::vector<TaskImageInfo> m_image_infos;
  std::string m_path;
};

}  // namespace apl
}  // namespace tavix

#pragma once

// The walk over the project's programs, and the removal and renaming of programs with every reference
// to them in the other programs.

#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace tavix {
namespace apl {
class Document;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {

// Walks the programs of the project directory (the program listing, in name order) and gives, for
// each, a copy loaded from its stored files and the view of the task window that shows it, if any.
// While an item lives, the files of the program that its view shows are unlocked so that the copy can
// read and write them; they are locked again when the item ends (with the iterator).
class DocumentIterator {
 public:
  class Item {
   public:
    explicit Item(const std::string& path);
    // Releases the copy, then locks the shown document's files again; a lock that is not taken again
    // is logged, never thrown.
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Loads the copy on the first call: unlocks the shown document's files, then opens the stored
    // program. False (the copy stays empty) for a design file of another version or one that is gone
    // since the listing; any other failure throws the general error.
    bool Load();
    // Releases the copy; the next Load loads it again.
    void Release();

    // The design path.
    std::string m_path;
    // The view of the task window that shows the program; null when none. Not owned.
    tavix::apl::WinView* m_view = nullptr;
    // The copy loaded from the stored files; empty until loaded or when it cannot be.
    boost::shared_ptr<tavix::apl::Document> m_file;

   private:
    bool m_tried = false;
    // The shown document whose files this item unlocked.
    tavix::apl::Document* m_unlocked = nullptr;
  };

  // One program of the project: its design path and its task id.
  struct Info {
    std::string m_path;
    std::string m_task_id;
  };

  DocumentIterator() = default;
  DocumentIterator(const DocumentIterator&) = delete;
  DocumentIterator& operator=(const DocumentIterator&) = delete;

  // Collects the programs and moves to the first one whose copy can be loaded. The paths in excluded
  // are left out of the walk (neither loaded nor unlocked).
  void First();
  void First(const std::set<std::string>& excluded);
  bool IsDone() const;
  // The current item, its copy loaded on first access; empty when the copy cannot be loaded.
  boost::shared_ptr<Item> GetItem();
  // Moves on to the next item whose copy can be loaded.
  void Next();

  // Appends one Info per program of the walk, with the task id of its controller program.
  static void GetInfos(std::vector<Info>& infos);

 private:
  void SkipUnloadable();

  int m_position = 0;
  std::vector<boost::shared_ptr<Item> > m_items;
};

bool RemoveDocument(const std::string& design_path);
bool RemoveDocument2(const std::vector<std::string>& design_paths);
bool RenameDocument(const std::string& old_design_path, const std::string& new_design_path,
                    bool clear_history);

}  // namespace gui

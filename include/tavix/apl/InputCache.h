#pragma once

// The process-wide cache of "input.txt", the names of the controller's resources, in the project
// directory of the document manager. Before a lookup it merges a pending "input_diff.txt" through the
// registered merge hook (MergeInput) and reads "input.txt" again.

#include <string>
#include <utility>
#include <vector>

#include <boost/noncopyable.hpp>
#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>

namespace tavix {
namespace apl {

class InputCache : private boost::noncopyable {
 public:
  // (name in the system code page, number of its key)
  typedef std::vector<std::pair<std::string, int> > NumberedList;

  // The cache, created empty on the first call.
  static InputCache* Instance();
  // Deletes the cache (Terminate); the next Instance makes a new, empty one.
  static void Destroy();

  // When "input_diff.txt" is pending (HasPendingDiff), runs the merge hook and empties the cache;
  // then, when the cache is empty, Load. A diff that is still there after the merge is logged and not
  // pending again until its size or modification time changes.
  void Refresh();
  // True when "input_diff.txt" exists and is not one that a merge already left behind unchanged.
  bool HasPendingDiff();
  // Reads "input.txt" into the cache (an ini file; a leading UTF-8 byte-order mark is skipped). A file
  // that is missing, unreadable or refused (for example a repeated section or key) is logged, leaves
  // the cache as it was, and throws code 100.
  void Load();
  // Reads the text of an "input.txt" into the cache; throws what the ini reader throws, leaving the
  // cache as it was.
  void LoadText(const std::string& text);
  // The value of the key of the section, in the system code page; none when either is missing.
  boost::optional<std::string> Get(const std::string& section, const std::string& key, bool refresh);
  // Appends (value, number) for every key of the section that contains "Name", in file order. The
  // number is the key's middle: the key without its first section-name-length characters, cut at
  // "Name"; a key whose middle is not a decimal number is skipped. A missing section throws.
  bool GetNumbered(const std::string& section, bool refresh, NumberedList& list);
  // True when the cache holds the section.
  bool HasSection(const std::string& section);
  void Clear();
  bool IsEmpty() const { return m_tree.empty(); }

 private:
  struct FileState {
    long long size = -1;
    long long mtime_sec = 0;
    long long mtime_nsec = 0;
    bool operator==(const FileState& o) const {
      return size == o.size && mtime_sec == o.mtime_sec && mtime_nsec == o.mtime_nsec;
    }
  };

  InputCache() = default;
  ~InputCache() = default;
  static bool StatFile(const std::string& path, FileState& state);

  boost::property_tree::ptree m_tree;
  bool m_left_diff = false;     // a merge left "input_diff.txt" behind
  FileState m_left_diff_state;  // its state then
};

}  // namespace apl
}  // namespace tavix

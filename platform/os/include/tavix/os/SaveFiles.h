#pragma once

#include <string>

namespace tavix {
namespace os {

class File;

// Replaces (or creates) two files together, so that either both hold their new contents or both are as
// they were: each content is written under a temporary name beside its file, flushed and checked, and
// only when both are complete are they renamed into place, first then second. The old files are kept
// aside ("<name>.kept", the name cut to fit as temporary names are) until the second is in place, and
// the old first file is restored when that rename fails. When the restore fails too, both stay kept
// and the next save of the pair (or RecoverFilePair) puts the old first file back, so the pair never
// stays mixed. Each path is checked as SaveFileAtomically checks it (EBUSY while a handle of this or
// another process holds it deny-write, EACCES for a read-only file, EISDIR or EINVAL for what is not a
// regular file), and a symbolic link is refused with ELOOP, before anything is written. 0 or errno; no
// temporary file is left behind.
int SaveFilePairAtomically(const std::string& first_path, const std::string& first_content,
                           const std::string& second_path, const std::string& second_content);

// SaveFilePairAtomically for a pair of files that the caller keeps locked: a file that first_lock or
// second_lock holds may be replaced, and each new file is locked deny-write before it takes its name
// (a lock follows its file), so the pair is never unlocked. On success the two locks hold the new files
// and the old files are released; on failure the locks are as they were.
int SaveFilePairLocked(const std::string& first_path, const std::string& first_content, File& first_lock,
                       const std::string& second_path, const std::string& second_content, File& second_lock);

// Puts back what a pair save left kept aside when it could neither finish nor undo (see above): the old
// first file returns unless the second was replaced too; the kept files are removed. 0 (also when
// nothing is kept) or errno; EBUSY while a handle holds either file deny-write.
int RecoverFilePair(const std::string& first_path, const std::string& second_path);

// The steps of the pair saves, for tests that force a failure at one of them. Restore is the putting
// back of the old first file (after a failed second rename, or in a recovery).
enum class SaveStep { Write, Flush, Rename, Restore };
// Called before every step with the path of the file it concerns (the final path); a non-zero result
// fails the step with that errno. Null (the default) for none.
typedef int (*SaveFaultHook)(SaveStep step, const std::string& path);
void SetSaveFaultHook(SaveFaultHook hook);

}  // namespace os
}  // namespace tavix

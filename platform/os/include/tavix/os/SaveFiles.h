#pragma once

#include <string>

namespace tavix {
namespace os {

// Replaces (or creates) two files together, so that either both hold their new contents or both are as
// they were: each content is written under a temporary name beside its file, flushed and checked, and
// only when both are complete are they renamed into place, first then second. The old first file is
// kept aside until the second is in place and restored when that rename fails. Each path is checked as
// SaveFileAtomically checks it (EBUSY while a handle of this or another process holds it deny-write,
// EACCES for a read-only file, EISDIR or EINVAL for what is not a regular file), before anything is
// written. 0 or errno; no temporary file is left behind.
int SaveFilePairAtomically(const std::string& first_path, const std::string& first_content,
                           const std::string& second_path, const std::string& second_content);

// The steps of SaveFilePairAtomically, for tests that force a failure at one of them.
enum class SaveStep { Write, Flush, Rename };
// Called before every step with the path of the file it concerns (the final path); a non-zero result
// fails the step with that errno. Null (the default) for none.
typedef int (*SaveFaultHook)(SaveStep step, const std::string& path);
void SetSaveFaultHook(SaveFaultHook hook);

}  // namespace os
}  // namespace tavix

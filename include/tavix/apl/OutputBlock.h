#pragma once

// Lines of the controller program file: each "key=value" ended by CR LF, text values in UTF-8 with no CR or
// LF left in them, integers in plain decimal digits whatever the locale.

#include <string>

#include "tavix/apl/PartInfo.h"
#include "tavix/apl/TaskInfo.h"

namespace tavix {
namespace apl {

// The four header lines: task id, task kind, start state, emergency state.
void AppendOutputHeader(const std::string& task_id, const TaskInfo& info, std::string& out);

// One part's block: part number, step, the parameter lines of its category and class, comment and
// successors, from the record's step numbers.
void AppendPartBlock(const PartInfo& info, std::string& out);

// A text value as written: code page to UTF-8, every CR LF, lone CR and lone LF as backslash r backslash n.
std::string OutputTextValue(const std::string& text);

}  // namespace apl
}  // namespace tavix

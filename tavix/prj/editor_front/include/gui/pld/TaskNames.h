#pragma once

// The task information of the project's programs and the names of the programs that the subroutine,
// flow-state and flow-operation parts can name. Paths and names are in the system code page.

#include <string>
#include <vector>

#include "tavix/apl/TaskInfo.h"

namespace gui {

// The task information of a program's design file: read from the file when it can be written now, else
// that of the open document of a task view whose design path is this one. False (info unchanged) when
// neither gives it.
bool GetTaskInfo(const std::string& path_name, tavix::apl::TaskInfo& info);

// Appends the names of the project's subroutine programs, in name order, leaving out the program of the
// active task view; nothing without an active view.
void GetSubroutineNames(std::vector<std::string>& names);

// Appends the names of the project's programs that are not subroutines, in name order.
void GetTaskNames(std::vector<std::string>& names);

}  // namespace gui

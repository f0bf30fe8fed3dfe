#pragma once

// The merge of "input_diff.txt" into "input.txt" and into every program of the project.

#include <list>
#include <string>
#include <vector>

#include "tavix/apl/PartInfo.h"

namespace gui {

// The registered merge; never throws.
void MergeInput();
// Applies the changes to every program (or to the named ones) and saves each stored program.
void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> args);
void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> args, const std::list<std::string>& names);
// Applies the changes to "input.txt".
void MergeIni(std::vector<tavix::apl::PartInfo::EditInputArg> args);

}  // namespace gui

#include "gui/MergeInput.h"

namespace gui {

void MergeInput() {}

void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> /*args*/) {}

void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> /*args*/,
                  const std::list<std::string>& /*names*/) {}

void MergeIni(std::vector<tavix::apl::PartInfo::EditInputArg> /*args*/) {}

}  // namespace gui

#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/CalcExpInfo.h"

#include <cstring>

namespace tavix {
namespace apl {
namespace operation {

namespace {

// Characters that may stand on either side of a name in an expression.
bool IsNameDelimiter(char c) {
  return c != '\0' && std::strchr("+-/*()$%^@ \r\n", c) != nullptr;
}

// Replaces every occurrence of old_name that has a delimiter (or the text's end) on both sides. The
// search resumes after the inserted text, so a new name that contains the old one is not renamed again;
// an occurrence that is not delimited is skipped and the next one is tried.
void RenameInFormula(std::string& formula, const std::string& old_name, const std::string& new_name) {
  if (old_name.empty())
    return;
  std::string::size_type from = 0;
  for (;;) {
    const std::string::size_type at = formula.find(old_name, from);
    if (at == std::string::npos)
      return;
    const std::string::size_type end = at + old_name.size();
    const bool starts = at == 0 || IsNameDelimiter(formula[at - 1]);
    const bool ends = end == formula.size() || IsNameDelimiter(formula[end]);
    if (starts && ends) {
      formula.replace(at, old_name.size(), new_name);
      from = at + new_name.size();
    } else {
      from = at + 1;
    }
  }
}

}  // namespace

boost::shared_ptr<PartInfo> CalcExpInfo::Clone() const {
  return CloneImpl<CalcExpInfo>();
}

void CalcExpInfo::OnEditInput(const EditInputArg& arg) {
  RenameInFormula(m_numFormula, arg.m_old_value, arg.m_new_value);
  ReplaceValue(arg, m_um);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::CalcExpInfo)

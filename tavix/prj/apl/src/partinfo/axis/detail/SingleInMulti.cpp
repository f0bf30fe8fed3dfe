#include "tavix/apl/axis/detail/SingleInMulti.h"

namespace tavix {
namespace apl {
namespace axis {
namespace detail {

bool SingleInMulti::IsValid() const {
  return !m_axis.GetValue().empty();
}

void SingleInMulti::OnEditInput(const PartInfo::EditInputArg& arg) {
  PartInfo::ReplaceValue(arg, m_axis);
}

bool SingleInMulti::operator!=(const SingleInMulti& other) const {
  return m_is_valid != other.m_is_valid || m_axis != other.m_axis;
}

}  // namespace detail
}  // namespace axis
}  // namespace apl
}  // namespace tavix

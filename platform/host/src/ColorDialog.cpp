#include "hst/Responder.h"

namespace hst {

boost::shared_ptr<ColorDialog> ColorDialog::New() {
  return boost::shared_ptr<ColorDialog>(new ColorDialog());
}

DialogResult ColorDialog::ShowDialog() {
  if (boost::shared_ptr<Responder> responder = GetResponder())
    return responder->ShowColorDialog(*this);
  return DialogResult::Cancel;
}

}  // namespace hst

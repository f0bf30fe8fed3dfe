#include "hst/Responder.h"

namespace hst {

boost::shared_ptr<FileDialog> FileDialog::New(bool save) {
  return boost::shared_ptr<FileDialog>(new FileDialog(save));
}

DialogResult FileDialog::ShowDialog() {
  if (boost::shared_ptr<Responder> responder = GetResponder())
    return responder->ShowFileDialog(*this);
  return DialogResult::Cancel;
}

}  // namespace hst

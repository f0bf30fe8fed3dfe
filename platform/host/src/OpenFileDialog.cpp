#include "hst/Responder.h"

namespace hst {

boost::shared_ptr<OpenFileDialog> OpenFileDialog::New() {
  return boost::shared_ptr<OpenFileDialog>(new OpenFileDialog());
}

}  // namespace hst

#include "tavix/apl/Terminate.h"

#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/Setting.h"
#include "tavix/base/LogTracer.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace apl {

void Terminate() {
  InputCache::Destroy();
  DocumentManager::Destroy();
  Setting::Destroy();
  tavix::glps::Terminate();
  tavix::base::Terminate();
}

}  // namespace apl
}  // namespace tavix

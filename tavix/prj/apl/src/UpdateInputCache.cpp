#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/PartInfoHooks.h"

namespace tavix {
namespace apl {

void UpdateInputCache() {
  DocumentManager* manager = DocumentManager::Instance();
  InputCache* cache = InputCache::Instance();
  if (!cache->HasPendingDiff())
    return;
  manager->ClearHistory();
  cache->Refresh();
}

}  // namespace apl
}  // namespace tavix

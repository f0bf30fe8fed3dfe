#include "tavix/core/VisibleEntity.h"

namespace tavix {
namespace core {

VisibleEntity::EScene::EScene() = default;

VisibleEntity::EScene::~EScene() = default;

VisibleEntity::VisibleEntity() = default;

VisibleEntity::~VisibleEntity() = default;

}  // namespace core
}  // namespace tavix

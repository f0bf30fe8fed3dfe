#include "tavix/core/Scene.h"

namespace tavix {
namespace core {

Scene::Scene() = default;

Scene::~Scene() = default;

void Scene::Pick(Context& context) {
  Draw(context);
}

}  // namespace core
}  // namespace tavix

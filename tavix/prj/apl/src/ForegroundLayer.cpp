#include "tavix/apl/ForegroundLayer.h"

#include "ForegroundLayerImpl.h"

namespace tavix {
namespace apl {

ForegroundLayer::ForegroundLayer() = default;

ForegroundLayer::~ForegroundLayer() = default;

boost::shared_ptr<ForegroundLayer> ForegroundLayer::New(const SketchPlane* plane) {
  boost::shared_ptr<ForegroundLayerImpl> layer(new ForegroundLayerImpl);
  layer->SetSketchPlane(plane);
  return layer;
}

}  // namespace apl
}  // namespace tavix

#include "components/Gift/GiftStarLayer.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftStarLayerLoader>("GiftStarLayer");
}  // namespace

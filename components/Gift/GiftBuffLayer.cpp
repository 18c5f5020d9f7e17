#include "components/Gift/GiftBuffLayer.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftBuffLayerLoader>("GiftBuffLayer");
}  // namespace

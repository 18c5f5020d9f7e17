#include "components/Gift/GiftCrownLayer.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GiftCrownLayerLoader>("GiftCrownLayer");
}  // namespace

#include "components/Gift/ScrapBookLayer.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ScrapBookLayerLoader>("ScrapBookLayer");
}  // namespace

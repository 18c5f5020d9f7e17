#include "components/Activity/JackPot/RouletteTickTime.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteTickTimeLoader>("RouletteTickTime");
}  // namespace

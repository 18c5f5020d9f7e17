#include "components/Activity/JackPot/RouletteUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteUILoader>("RouletteUI");
}  // namespace

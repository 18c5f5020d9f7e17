#include "components/Activity/JackPot/RouletteTipsUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteTipsUILoader>("RouletteTipsUI");
}  // namespace

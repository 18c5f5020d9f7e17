#include "components/GameUI/DailyReward.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<DailyRewardLayerLoader>("DailyReward");
}  // namespace

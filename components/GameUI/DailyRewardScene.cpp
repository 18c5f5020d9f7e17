#include "components/GameUI/DailyRewardScene.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<DailyRewardSceneLoader>("DailyRewardScene");
}  // namespace

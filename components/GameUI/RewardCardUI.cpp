#include "components/GameUI/RewardCardUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RewardCardUILoader>("RewardCardUI");
}  // namespace

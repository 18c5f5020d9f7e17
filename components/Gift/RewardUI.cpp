#include "components/Gift/RewardUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RewardUILoader>("RewardUI");
}  // namespace

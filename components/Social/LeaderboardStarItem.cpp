#include "components/Social/LeaderboardStarItem.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LeaderboardStarItemLoader>("LeaderboardStarItem");
}  // namespace

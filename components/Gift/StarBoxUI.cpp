/*
 * Gives TreasureBoxButton the star box's threshold, storage key, kind and tip, and registers the
 * screen loader.
 */
#include "components/Gift/StarBoxUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/RewardUI.h"

StarBoxUI::StarBoxUI()
    : TreasureBoxButton({20, kCountKey, TreasureBox_Star, "tips_starbox", "Collect 20 stars from levels to open!"}) {}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<StarBoxUILoder>("StarBoxUI");
}  // namespace

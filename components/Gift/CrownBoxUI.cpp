/*
 * Supplies the shared treasure box button with the crown box's goal, counter key and tip, and
 * registers its loader.
 */
#include "components/Gift/CrownBoxUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/RewardUI.h"

CrownBoxUI::CrownBoxUI()
    : TreasureBoxButton({10, kCountKey, TreasureBox_Crown, "tips_crownbox", "Collect 10 Crown from levels to open!"}) {}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<CrownBoxUILoder>("CrownBoxUI");
}  // namespace

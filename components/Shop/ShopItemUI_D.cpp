/*
 * Registers the loader under "ShopItemUI_D" during static initialisation.
 */
#include "components/Shop/ShopItemUI_D.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_DLoader>("ShopItemUI_D");
}  // namespace

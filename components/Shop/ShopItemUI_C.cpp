/*
 * Registers the loader under "ShopItemUI_C" during static initialisation.
 */
#include "components/Shop/ShopItemUI_C.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_CLoader>("ShopItemUI_C");
}  // namespace

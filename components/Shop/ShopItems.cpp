/*
 * Turns an item and its value into the label text and plays the timeline named after the item's
 * id.
 */
#include "components/Shop/ShopItems.h"

#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Label.h"

std::string ShopItems::countText(ItemProp item, int value) {
    if (item != kDurationItem) return "x" + std::to_string(value);
    // Leftover seconds are dropped: 5400 gives "1h30min", 3600 gives "1h" and 45 gives "0min".
    const int hours = value / 3600;
    const int minutes = (value % 3600) / 60;
    if (hours <= 0) return std::to_string(minutes) + "min";
    if (minutes > 0) return std::to_string(hours) + "h" + std::to_string(minutes) + "min";
    return std::to_string(hours) + "h";
}

void ShopItems::setItemInfo(ItemProp item, int value) {
    if (auto* label = getCcbVarByName<engine::Label>("lbl_cnt")) label->setString(countText(item, value));
    // The timeline's name is the id in decimal, such as "10".
    playAnim(std::to_string(item));
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemsLoader>("ShopItems");
}  // namespace

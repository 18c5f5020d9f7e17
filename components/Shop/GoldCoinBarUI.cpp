#include "components/Shop/GoldCoinBarUI.h"

#include <algorithm>

#include "core/gamedata/ItemModule.h"

void GoldCoinBarUI::addGold(int n) {
    _shown = std::min(_shown + n, ItemModule::getInstance()->getGoldCoins());
}

void GoldCoinBarUI::refreshUI() {
    _shown = ItemModule::getInstance()->getGoldCoins();
}

engine::Node* GoldCoinBarUI::getCoinNode() {
    const auto it = memberVariables.find("coin");
    engine::Node* member = it != memberVariables.end() ? it->second.get() : nullptr;
    return member ? member : this;
}

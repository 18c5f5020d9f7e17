#include "components/Shop/GoldButton.h"

#include <string>

#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"

void GoldButton::refreshForce() {
    _shownCoins = ItemModule::getInstance()->getGoldCoins();
    if (auto* label = dynamic_cast<engine::Label*>(getChildByName("lbGold")))
        label->setString(std::to_string(_shownCoins));
}

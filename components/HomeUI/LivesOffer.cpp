/*
 * Chooses what a player without lives is offered, trying the network before coins. canOffer()
 * tests the same two conditions as open(), so keep them in step.
 */
#include "components/HomeUI/LivesOffer.h"

#include "GameBridge.h"
#include "GetText.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Shop/ShopPopupUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"

bool LivesOffer::canOffer() {
    return IsNetwork() || ItemModule::getInstance()->getGoldCoins() > 0;
}

LivesOfferKind LivesOffer::open() {
    if (IsNetwork()) {
        MPlayerData::getInstance()->addLifeLayer();
        return LivesOffer_LuckyLives;
    }
    if (ItemModule::getInstance()->getGoldCoins() > 0) {
        // The return value names the choice, even when no popup instance exists.
        if (ShopPopupUI* shop = ShopPopupUI::getInstance()) shop->open(nullptr);
        return LivesOffer_Shop;
    }
    PromptBoxController::getController()->openWarnLayer(GetText::shared()->getStr("1112").c_str());
    return LivesOffer_Warning;
}

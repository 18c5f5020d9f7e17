/*
 * Keeps the home button's countdown in step with the stored offer window and decides whether the
 * offer may be shown at all. Entering the scene starts a tick each second through tick(), leaving
 * it stops the tick, and a window that runs out sets a lasting flag that makes isReady() false
 * from then on.
 */
#include "components/Activity/Lt_BestOfferBtn.h"

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Activity/OfferWidgets.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

bool Lt_BestOfferBtn::isReady() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    return TimeModule::getInstance()->isServerTimeOK() && store->getBoolForKey(kKeyUnlocked, false) &&
           ShopModule::getInstance()->getPurchaseCnt(kRow) == 0 && !store->getBoolForKey(kKeyRanOut, false);
}

// Answers true only on the call that sets the unlocked flag, and only if the offer is ready then;
// with the flag stored, later calls answer false. Level 79 is still locked, 80 unlocks.
bool Lt_BestOfferBtn::checkIsUnlock() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kKeyUnlocked, false) || MPlayerData::getInstance()->getLastLevel() <= kUnlockLevel)
        return false;
    store->setBoolForKey(kKeyUnlocked, true);
    return isReady();
}

void Lt_BestOfferBtn::reset() {
    if (TimeModule::getInstance()->isServerTimeOK()) _end = storeNewEnd();
}

void Lt_BestOfferBtn::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        resetButton();
        if (Lt_BestOffer* popup = Lt_BestOffer::getInstance()) {
            popup->open(nullptr);
            // Must follow open(), which starts "in1" itself.
            popup->playAnim("in2");
        }
    });
}

void Lt_BestOfferBtn::tick() {
    if (!isShow()) return;
    checkReset();
    if (hasStoredEnd())
        _end = storedEnd();
    else
        reset();
    timerTick();
    schedule([this](float) { timerTick(); }, 1.f, kScheduleKey);
}

void Lt_BestOfferBtn::timerTick() {
    checkReset();
    // Without a trusted server time the remaining seconds mean nothing, and a wrong value below 1
    // would end the offer for good.
    if (!TimeModule::getInstance()->isServerTimeOK()) return;
    const int64_t remaining = _end - TimeModule::getInstance()->getServerTime();
    if (remaining < 1) {
        // Stored before relocate(), so that isShow() already answers false when the page is laid
        // out again.
        engine::UserDefault::getInstance()->setBoolForKey(kKeyRanOut, true);
        unschedule(kScheduleKey);
        MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
        if (MHomeLayer* page = scene ? scene->getMHomeLayer() : nullptr) page->relocate();
        return;
    }
    OfferWidgets::writeCountdown(this, remaining, "lbl_h", "lbl_m", "lbl_s");
}

void Lt_BestOfferBtn::onEnter() {
    QCoreBtnScale::onEnter();
    tick();
}

void Lt_BestOfferBtn::onExit() {
    unschedule(kScheduleKey);
    QCoreBtnScale::onExit();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<Lt_BestOfferBtnLoader>("Lt_BestOfferBtn");
}  // namespace

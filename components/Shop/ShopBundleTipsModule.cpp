/*
 * Remembers which offers were made and puts two of them into the after-level chain. The
 * constructor reads the hard levels and the don't-miss time once, and each setter that changes
 * something writes and flushes at once. A step marks its offer as made, then hands next to the
 * popup as its close callback: true means the offer is showing and next runs when it closes, false
 * means nothing is showing and next was not run.
 */
#include "components/Shop/ShopBundleTipsModule.h"

#include <vector>

#include "ConfigUtils.h"
#include "TimeModule.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {
constexpr int kHardDifficulty = 1;
}

ShopBundleTipsModule::ShopBundleTipsModule() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::vector<int> levels;
    ConfigUtils::split2list(store->getStringForKey(kKeyHardLevels, ""), levels, ';');
    _hardOffered.insert(levels.begin(), levels.end());
    _lastDontMiss = store->getIntegerForKey(kKeyDontMissTime, 0);
}

// Levels that are not hard answer true as well, so difficultLevelStep, which offers on false,
// passes them by.
bool ShopBundleTipsModule::isDiffcultLevelTipsPoped(int level) const {
    return MMapData::getInstance()->getLevelOfDiffculty(level) != kHardDifficulty || _hardOffered.count(level) > 0;
}

void ShopBundleTipsModule::setDiffcultLevelTipsPoped(int level, bool popped) {
    if (MMapData::getInstance()->getLevelOfDiffculty(level) != kHardDifficulty) return;
    // Marking a level twice, or clearing one that was not marked, changes nothing and so writes
    // nothing.
    const bool changed = popped ? _hardOffered.insert(level).second : _hardOffered.erase(level) > 0;
    if (changed) writeHardLevels();
}

void ShopBundleTipsModule::writeHardLevels() const {
    const std::vector<int> levels(_hardOffered.begin(), _hardOffered.end());
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The separator must stay the one the constructor splits on.
    store->setStringForKey(kKeyHardLevels, ConfigUtils::list2str(levels, ';'));
    store->flush();
}

bool ShopBundleTipsModule::willFirstBundleTipsPopup() const {
    if (ShopModule::getInstance()->getPurchaseCnt(ShopItemId_FirstCoins) > 0) return false;
    if (MPlayerData::getInstance()->getLastLevel() != kFirstBundleLevel) return false;
    return !engine::UserDefault::getInstance()->getBoolForKey(kKeyFirstBundle, false);
}

void ShopBundleTipsModule::setFirstBundleTipsPoped(bool) {
    // Every caller passes true.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kKeyFirstBundle, true);
    store->flush();
}

bool ShopBundleTipsModule::whetherToPopupDontMiss() const {
    // With the last offer at 100000, the clock must reach 186400. A stored 0 passes the time test
    // at any clock value from 86400 on.
    return TimeModule::getLocalTime() - _lastDontMiss >= kDontMissInterval &&
           ItemModule::getInstance()->getItemCount(ShopModule::kPriceItem) == 0;
}

void ShopBundleTipsModule::setDontMissTipsPoped(bool popped) {
    _lastDontMiss = popped ? TimeModule::getLocalTime() : 0;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kKeyDontMissTime, static_cast<int>(_lastDontMiss));
    store->flush();
}

namespace {

// The difficult-level bundle, once for each last level.
bool difficultLevelStep(MHomeLayer&, const std::function<void()>& next) {
    const int last = MPlayerData::getInstance()->getLastLevel();
    ShopBundleTipsModule* offers = ShopBundleTipsModule::getInstance();
    if (!offers->isDiffcultLevelTipsPoped(last)) {
        // Marked before the popup is tried, so a failure to show still uses up this level's offer.
        offers->setDiffcultLevelTipsPoped(last, true);
        if (ShopBundleTips* bundle =
                AfterLevelChain::onHomeScene(ShopBundleTips::create(BundleType_SpecialOffer));
            bundle && bundle->popup(next))
            return true;
    }
    return false;
}

// The first bundle, when it is due.
bool firstBundleStep(MHomeLayer&, const std::function<void()>& next) {
    ShopBundleTipsModule* offers = ShopBundleTipsModule::getInstance();
    if (offers->willFirstBundleTipsPopup()) {
        offers->setFirstBundleTipsPoped(true);
        if (ShopBundleTips* bundle = AfterLevelChain::onHomeScene(ShopBundleTips::create(BundleType_Starter));
            bundle && bundle->popup(next))
            return true;
    }
    return false;
}

// Registered while static objects are initialised. The && adds the difficult-level step first, and
// the second step only when the first add returns true.
const bool kAfterLevelSteps =
    AfterLevelChain::add({"ShopBundleTipsModule::isDiffcultLevelTipsPoped", &difficultLevelStep}) &&
    AfterLevelChain::add({"ShopBundleTipsModule::willFirstBundleTipsPopup", &firstBundleStep});

}  // namespace

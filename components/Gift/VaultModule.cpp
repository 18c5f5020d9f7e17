/*
 * Holds the vault's saved state and keeps its opening count level with the paid openings the shop
 * counts. Two outside events drive it: a won level sets the collect flag and may unlock the vault,
 * and a purchase of the vault's row runs the same settling as the constructor. Apart from the
 * constructor's repairs, a change to the saved data is written before the method returns, and a
 * changed coin count is also announced through the dispatcher.
 */
#include "components/Gift/VaultModule.h"

#include <algorithm>

#include "app/CoreFunc.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

// Every won level says whether it was the player's last one, and one of index
// 40 or above unlocks the vault.
void onLevelWon(LevelEnd& end) {
    VaultModule* vault = VaultModule::getInstance();
    // The flag follows every win in both directions: winning any level other than the last one
    // clears it again.
    vault->enabledCollect(end.level == MPlayerData::getInstance()->getLastLevel());
    // Testing isUnlock first spares a save on every later win. Index 39 leaves the vault locked,
    // 40 unlocks it.
    if (!vault->isUnlock() && end.level >= vault->getUnlockLevel()) vault->setUnlockStatus(true);
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "VaultModule::enabledCollect", &onLevelWon}});

}  // namespace

VaultModule::VaultModule() {
    // A missing file is a fresh vault; a damaged one keeps the fields read
    // before the damage (the loader logs it and keeps the bytes aside).
    CoreFunc::protobufLoad(kSaveFileName, _data);
    const int coins = _data.collectedgoldcoins();
    if (coins < 0 || coins > kCapacity) {
        engine::log("vault file %s: coin count %d outside 0..%d; clamped", kSaveFileName, coins, kCapacity);
        // A stored 730 becomes 500 and a stored -5 becomes 0. The repair is in memory only until
        // something next saves.
        _data.set_collectedgoldcoins(std::clamp(coins, 0, kCapacity));
    }
    if (_data.openvaulttimes() < 0) {
        engine::log("vault file %s: opening count %d below 0; taken as 0", kSaveFileName,
                    _data.openvaulttimes());
        _data.set_openvaulttimes(0);
    }
    // Must follow the repairs above: with an opening count left at -1, zero purchases would look
    // like one owed opening and empty the vault.
    settlePaidOpenings();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    _events = events;
    _purchaseListener = events->addCustomEventListener(
        ShopModule::kPurchaseSuccessEvent, [this](engine::EventCustom* event) {
            const int* id = event ? static_cast<const int*>(event->getUserData()) : nullptr;
            if (id && *id == kOpenVaultRow) settlePaidOpenings();
        });
}

VaultModule::~VaultModule() {
    // The dispatcher releases its listeners when it goes.
    if (engine::EventDispatcher* events = _events.get()) events->removeEventListener(_purchaseListener);
}

void VaultModule::setUnlockStatus(bool unlocked) {
    _data.set_unlocked(unlocked);
    saveData();
}

void VaultModule::setCollectionGoldCoins(int n) {
    const int clamped = std::clamp(n, 0, kCapacity);
    // The clamped value is compared, so asking for 550 in a vault holding 500 neither saves nor
    // announces anything.
    if (clamped == _data.collectedgoldcoins()) return;
    _data.set_collectedgoldcoins(clamped);
    saveData();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kGoldcoinsChangedEvent);
}

void VaultModule::setDonotfulltips(bool value) {
    _data.set_donotfulltips(value);
    saveData();
}

void VaultModule::onVaultOpen() {
    // If coins were held, this already saves and announces the empty vault while the opening count
    // is still the old one. A stop before the save below therefore leaves the opening owed, to be
    // settled at the next load.
    setCollectionGoldCoins(0);
    _data.set_lastopentime(engine::Clock::getInstance().unixTimeSeconds());
    _data.set_openvaulttimes(_data.openvaulttimes() < INT32_MAX ? _data.openvaulttimes() + 1
                                                                    : INT32_MAX);
    saveData();
}

void VaultModule::settlePaidOpenings() {
    const int paid = ShopModule::getInstance()->getPurchaseCnt(kOpenVaultRow);
    if (paid <= _data.openvaulttimes()) return;
    engine::log("vault: %d paid opening(s), %d recorded; the vault opens", paid, _data.openvaulttimes());
    // Several owed openings collapse into one: with 3 paid and 1 recorded, the count is set to 2
    // and onVaultOpen raises it to 3.
    _data.set_openvaulttimes(paid - 1);
    onVaultOpen();
}

void VaultModule::wipe() {
    _data = ProtoCommon::VaultData();
    saveData();
}

bool VaultModule::saveData() const {
    return CoreFunc::protobufSave(kSaveFileName, _data);
}

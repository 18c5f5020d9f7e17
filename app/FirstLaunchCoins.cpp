#include "FirstLaunchCoins.h"

#include "core/gamedata/ItemModule.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

// The grant's usage report: placement 1, no item of its own, the coins as its goods.
constexpr IAPPlacement kPlacement = 1;
constexpr ItemProp kReportedItem = 0;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

FirstLaunchCoins::State FirstLaunchCoins::state() {
    const int stored = store()->getIntegerForKey(kStateKey, static_cast<int>(State::None));
    if (stored == static_cast<int>(State::Owed) || stored == static_cast<int>(State::Settled))
        return static_cast<State>(stored);
    return State::None;
}

bool FirstLaunchCoins::recordOwed() {
    switch (state()) {
        case State::Settled:
            engine::log("first launch coins: settled by an earlier launch; nothing owed again");
            return true;
        case State::Owed:  // read from the disk: a launch cut short recorded them
            return true;
        case State::None:
            break;
    }
    store()->setIntegerForKey(kStateKey, static_cast<int>(State::Owed));
    if (store()->flush()) return true;
    // Only a debt on disk is paid.
    store()->setIntegerForKey(kStateKey, static_cast<int>(State::None));
    engine::log(
        "first launch coins: the %d coins owed could not be written; the next launch is a first launch",
        kCoins);
    return false;
}

FirstLaunchCoins::Outcome FirstLaunchCoins::settle() {
    if (state() != State::Owed) return Outcome::NotOwed;
    ProtoCommon::PendingReward owed;
    owed.set_key(kRewardKey);
    owed.set_placement(kPlacement);
    ProtoCommon::ItemModuleProps* good = owed.add_goods();
    good->set_itemid(ItemProp_Gold);
    good->set_count(kCoins);
    const ItemModule::Settlement settled = ItemModule::getInstance()->settleOwedReward(owed, kReportedItem);
    if (settled == ItemModule::Settlement::NotSaved) return Outcome::NotSaved;
    // A settled state that is not written is settled again next time: the paid key answers then.
    store()->setIntegerForKey(kStateKey, static_cast<int>(State::Settled));
    if (!store()->flush()) engine::log("first launch coins: the settled state could not be written");
    return settled == ItemModule::Settlement::PaidNow ? Outcome::PaidNow : Outcome::PaidBefore;
}

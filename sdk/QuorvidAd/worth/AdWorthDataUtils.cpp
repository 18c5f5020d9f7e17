/*
 * Accumulates the worth and number of ads shown, per ad key and overall. The values are loaded
 * from the stored settings once, when the instance is created, and lookups then use memory alone.
 * Each recorded ad updates memory, writes all four values back and notifies the listeners along
 * the way.
 */
#include "QuorvidAd/worth/AdWorthDataUtils.h"

#include <limits>

#include "QuorvidAd/worth/AdWorthListeners.h"
#include "SingletonRegistry.h"
#include "analytics/UnityEventManager.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace ad {

namespace {
AdWorthDataUtils*& instanceSlot() {
    static AdWorthDataUtils* instance = nullptr;
    return instance;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
}  // namespace

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    AdWorthDataUtils*& slot = instanceSlot();
    if (!slot) {
        // The slot owns the initial reference, which resetForTest gives up with release().
        slot = new AdWorthDataUtils();
        REGISTER_SINGLETON_RESET(AdWorthDataUtils);
        slot->_readLocalData();
    }
    return slot;
}

void AdWorthDataUtils::resetForTest() {
    AdWorthDataUtils*& slot = instanceSlot();
    AdWorthDataUtils* old = slot;
    // Emptied before the release, so the slot does not point at a dying object while its
    // destructor runs.
    slot = nullptr;
    if (old) old->release();
}

// The four values are read independently: a refused map starts empty while the other map and both
// totals still load. The totals can therefore exceed the sum of their per-key entries. A key not
// stored yet reads as "{}", an empty map.
void AdWorthDataUtils::_readLocalData() {
    std::string reason;
    if (auto worths =
            AdWorthDocuments::readWorthMap(store()->getStringForKey(kWorthByAdKeyKey, "{}"), &reason))
        _worthByAdKey = std::move(*worths);
    else
        engine::log("ad worth totals: stored \"%s\" refused (%s); the per-key worth starts empty",
                    kWorthByAdKeyKey, reason.c_str());
    _totalWorth = store()->getFloatForKey(kTotalWorthKey, 0.f);
    if (auto shows =
            AdWorthDocuments::readShowCountMap(store()->getStringForKey(kShowsByAdKeyKey, "{}"), &reason))
        _showsByAdKey = std::move(*shows);
    else
        engine::log("ad worth totals: stored \"%s\" refused (%s); the per-key shows start empty",
                    kShowsByAdKeyKey, reason.c_str());
    _totalShows = store()->getIntegerForKey(kTotalShowsKey, 0);
}

// Counts one shown ad per call: a key at worth 0.5 with 2 shows, given 0.25, ends at 0.75 with 3
// shows. A new key starts from zero in both maps.
void AdWorthDataUtils::addUserTotalAdWorthForAdType(const std::string& adKey, float worth) {
    _worthByAdKey[adKey] += worth;
    store()->setStringForKey(kWorthByAdKeyKey, AdWorthDocuments::writeWorthMap(_worthByAdKey));
    _totalWorth += worth;
    store()->setFloatForKey(kTotalWorthKey, _totalWorth);
    const AdWorthListeners& listeners = AdWorthListeners::get();
    // Runs after the worth is stored but before the shows are counted, so a listener reading back
    // from here sees the new worth with the old count.
    if (listeners.addUserOldTotalAdWorthNum) listeners.addUserOldTotalAdWorthNum(worth);
    UnityEventManager::GetUnityEventManager()->UnityPurchaseEventCountEcpm(worth);
    // A count at its limit stays there rather than wrapping.
    int& shows = _showsByAdKey[adKey];
    if (shows < std::numeric_limits<int>::max()) ++shows;
    store()->setStringForKey(kShowsByAdKeyKey, AdWorthDocuments::writeShowCountMap(_showsByAdKey));
    if (_totalShows < std::numeric_limits<int>::max()) ++_totalShows;
    store()->setIntegerForKey(kTotalShowsKey, _totalShows);
    // Comes last, when both the worth and the counts include this ad.
    if (listeners.countAdshowNumForEvent) listeners.countAdshowNumForEvent();
}

float AdWorthDataUtils::getUserTotalAdWorthForAdKey(const std::string& adKey) const {
    // find rather than operator[], so that asking about an unknown key adds no entry that would
    // later be written to the store.
    const auto found = _worthByAdKey.find(adKey);
    return found == _worthByAdKey.end() ? 0.f : found->second;
}

int AdWorthDataUtils::getUserTotalAdShowForKey(const std::string& adKey) const {
    const auto found = _showsByAdKey.find(adKey);
    return found == _showsByAdKey.end() ? 0 : found->second;
}

}  // namespace ad

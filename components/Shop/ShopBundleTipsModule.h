#pragma once
// Which bundle offers have been made, kept in stored settings: the hard levels
// that had their special offer, the starter bundle, the last don't-miss time.
// The callers apply their rules and ask it; created on first use, never
// destroyed; engine thread.
#include <cstdint>
#include <set>

#include "SingletonRegistry.h"
#include "LoadTimeDefaults.h"
#include "common/support/SingletonSlot.h"

class ShopBundleTipsModule {
public:
    static constexpr const char* kKeyHardLevels = ShopBundleTipsModuleDefaults::kDifficultTipsPoppedKey;
    static constexpr const char* kKeyFirstBundle = ShopBundleTipsModuleDefaults::kFirstBundlePoppedKey;
    static constexpr const char* kKeyDontMissTime = ShopBundleTipsModuleDefaults::kDontMissPopTimeKey;
    // The starter bundle is offered at exactly this last level.
    static constexpr int kFirstBundleLevel = 19;
    static constexpr int64_t kDontMissInterval = 86400;

    static ShopBundleTipsModule* getInstance() {
        if (!SingletonSlot<ShopBundleTipsModule>::exists()) REGISTER_SINGLETON_RESET(ShopBundleTipsModule);
        return SingletonSlot<ShopBundleTipsModule>::get();
    }
    static void resetForTest() { SingletonSlot<ShopBundleTipsModule>::reset(); }

    // False only for a hard level (difficulty 1) not offered yet.
    bool isDiffcultLevelTipsPoped(int level) const;
    // Only hard levels are kept; the set is written after a change.
    void setDiffcultLevelTipsPoped(int level, bool popped);
    bool willFirstBundleTipsPopup() const;
    void setFirstBundleTipsPoped(bool popped);
    // A day since the last don't-miss offer and no real-money purchase booked.
    bool whetherToPopupDontMiss() const;
    void setDontMissTipsPoped(bool popped);
    const std::set<int>& getHardLevelSet() const { return _hardOffered; }

private:
    friend class SingletonSlot<ShopBundleTipsModule>;
    ShopBundleTipsModule();
    void writeHardLevels() const;

    std::set<int> _hardOffered;
    int64_t _lastDontMiss = 0;
};

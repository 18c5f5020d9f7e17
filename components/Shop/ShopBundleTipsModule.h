#pragma once
// When the bundle offers are due: the starter bundle once, the special offer
// once per hard level, the don't-miss offer once.
#include <set>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "core/gamedata/MMapData.h"

class ShopBundleTipsModule {
public:
    static ShopBundleTipsModule* getInstance() {
        if (!SingletonSlot<ShopBundleTipsModule>::exists()) REGISTER_SINGLETON_RESET(ShopBundleTipsModule);
        return SingletonSlot<ShopBundleTipsModule>::get();
    }
    static void resetForTest() { SingletonSlot<ShopBundleTipsModule>::reset(); }

    bool willFirstBundleTipsPopup() const { return _firstDue; }
    void setFirstBundleTipsDue(bool due) { _firstDue = due; }
    void setFirstBundleTipsPoped(bool poped) {
        if (poped) _firstDue = false;
    }
    // True for a level that is not hard or was already offered.
    bool isDiffcultLevelTipsPoped(int level) const {
        return MMapData::getInstance()->getLevelOfDiffculty(level) != 1 || _hardOffered.count(level) > 0;
    }
    void setDiffcultLevelTipsPoped(int level, bool poped) {
        if (poped)
            _hardOffered.insert(level);
        else
            _hardOffered.erase(level);
    }
    bool whetherToPopupDontMiss() const { return _dontMissDue; }
    void setDontMissDue(bool due) { _dontMissDue = due; }
    void setDontMissTipsPoped(bool poped) {
        if (poped) _dontMissDue = false;
    }

private:
    bool _firstDue = false;
    bool _dontMissDue = false;
    std::set<int> _hardOffered;
};

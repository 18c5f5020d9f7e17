#pragma once
// The weekend box offer shortcut button: a screen read from its UI file. Its
// countdown and bundle come with the offers; the shop marks the weekend bought.
#include <cstdint>

#include "CoreFunc.h"
#include "TimeModule.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "engine/base/UserDefault.h"

class WeekendBoxShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Hidden until its feature is built.
    bool isShow() override { return false; }

    // The end time of the last weekend in which the weekend box was bought.
    static constexpr const char* kKeyWeekBoxPurchased = "UserData_WeekBoxPurchased";

    // The weekend box was bought: this weekend needs no more offer.
    static void setThisWeekendPurchased() {
        engine::UserDefault::getInstance()->setLongForKey(
            kKeyWeekBoxPurchased, CoreFunc::getWeekendTime(TimeModule::getLocalTime()));
    }
    static int64_t getWeekendPurchased() {
        return engine::UserDefault::getInstance()->getLongForKey(kKeyWeekBoxPurchased, 0);
    }
};

QCORE_SCREEN_LOADER(WeekendBoxShortcutLoader, WeekendBoxShortcut);

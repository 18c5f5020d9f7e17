// CoreFunc: forwarding helpers and the test reset. The other topics live in
// CoreFuncSaves, CoreFuncNumbers, CoreFuncDraws, CoreFuncDelays, CoreFuncLayout
// and CoreFuncText.
#include "CoreFunc.h"

#include <string>

#include "CoreFuncState.h"
#include "GameBridge.h"
#include "Sound.h"
#include "TimeModule.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

void CoreFunc::resetForTest() {
    CoreFuncState::resetDraws();
    CoreFuncState::resetDelays();
}

// ---- forwarding helpers ------------------------------------------------------------

void CoreFunc::getItem(int item, int count) {
    if (count == 0) return;
    ItemModule::getInstance()->exchangeItems(0, item, count, nullptr, false, 0.0f, -1);
}

void CoreFunc::useItem(int item, int count) {
    // Spending is a gain with the sign turned: using 3 of an item calls exchangeItems with -3, and
    // a count of 0 stops in getItem.
    getItem(item, -count);
}

void CoreFunc::buglyUploadUserData_LastLevel() {
    buglySetUserValue("last_level", std::to_string(MPlayerData::getInstance()->getLastLevel()));
}

int CoreFunc::parse2ugender(int gender) {
    // 0, 1 and 2 pass unchanged; any other value becomes 0.
    return gender >= 0 && gender <= 2 ? gender : 0;
}

int CoreFunc::getDurationFromFirstLogin() {
    return static_cast<int>(TimeModule::getLocalTime() - getFirstLoginTime());
}

void CoreFunc::playBtnEfx() {
    Sound::shared()->playSoundEffect("btnClick.mp3");
}

void CoreFunc::getRewardAnalysis(int kind, int level, const std::map<int, int>& items) {
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->reward(kind, level, items);
}

// Gives the midnight that ends the next day with weekday 0, or the current day if it is one. On
// weekday 3 at 10:00:00, t is 36000 and 691200 - 259200 - 36000 adds 396000 seconds, which is 4
// days and 14 hours.
int64_t CoreFunc::getWeekendTime(int64_t time) {
    TimeModule::Date d;
    TimeModule::getTimeDate(time, &d);
    const int64_t t = d.hour * 3600 + d.minute * 60 + d.second;
    // Weekday 0 needs its own branch, since the formula below would add eight days instead of one.
    if (d.weekday == 0) return time + 86400 - t;
    return time + 691200 - d.weekday * int64_t(86400) - t;
}

int CoreFunc::getFirstLoginTime() {
    // -1 is the answer while no first login has been stored.
    return engine::UserDefault::getInstance()->getIntegerForKey("UserData_FirstLogin", -1);
}

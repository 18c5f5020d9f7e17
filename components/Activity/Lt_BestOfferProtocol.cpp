/*
 * Keeps the end of the offer window and the time of the last daily start as decimal text in the
 * user defaults, and renews both when the day changes. The derived class's reset() decides how the
 * new end is taken over.
 */
#include "components/Activity/Lt_BestOfferProtocol.h"

#include <cstdlib>
#include <string>

#include "GameBridge.h"
#include "TimeModule.h"
#include "engine/base/UserDefault.h"

PushNotificationInfo Lt_BestOfferProtocol::reminder() {
    PushNotificationInfo info;
    // Two hours into the window of 10800 seconds, which leaves the 3600 that the text promises.
    info.delay = 7200;
    info.title = "🎁Tovimbra Lucky Pack🎁";
    info.body = "One time offer!only one hour left, Come and see what good things are in it!";
    info.key = "Notification_BestOffer";
    return info;
}

int64_t Lt_BestOfferProtocol::storedEnd() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kKeyEnd, "");
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

bool Lt_BestOfferProtocol::hasStoredEnd() {
    return !engine::UserDefault::getInstance()->getStringForKey(kKeyEnd, "").empty();
}

int64_t Lt_BestOfferProtocol::storeNewEnd() {
    const int64_t end = TimeModule::getInstance()->getServerTime() + kWindowSeconds;
    engine::UserDefault::getInstance()->setStringForKey(kKeyEnd, std::to_string(end));
    return end;
}

void Lt_BestOfferProtocol::checkReset() {
    TimeModule* time = TimeModule::getInstance();
    if (!time->isServerTimeOK()) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int64_t now = time->getServerTime();
    const std::string stored = store->getStringForKey(kKeyLastLogin, "");
    int64_t last = now;
    // The first check only records the time and sends the reminder: last equals now, so the
    // midnight test below returns before reset().
    if (stored.empty()) {
        store->setStringForKey(kKeyLastLogin, std::to_string(now));
        PushNotificationInfo info = reminder();
        pushTimeInterval(info);
    } else {
        last = std::strtoll(stored.c_str(), nullptr, 10);
    }
    TimeModule::Date date;
    TimeModule::getTimeDate(last, &date);
    // The midnight that ends the day of last. For 15:30:20 the day is 55820 seconds old, so it
    // lies 30580 seconds ahead; a check at exactly that second does not yet reset.
    const int64_t midnight = last - (date.hour * 3600 + date.minute * 60 + date.second) + 86400;
    if (now <= midnight) return;
    PushNotificationInfo info = reminder();
    pushTimeInterval(info);
    store->setStringForKey(kKeyLastLogin, std::to_string(now));
    reset();
}

/*
 * Gives the shared receiver table its run order and log names for the two lifecycle events, and
 * starts a run by wrapping the event in a context that the listed receivers are handed in turn.
 */
#include "common/support/AppLifecycleTable.h"

namespace {

// The order of the lifecycle's rows, listed once: each name is a receiver
// registered from its owner's file.
const char* const kBackground[] = {
    "Director::stopAnimation",          "Sound::pauseBackgroundMusic",
    "QuorvidSdk::onAppEnterBackground", "buglyLog",
    "GTUserCustomIntDicMgr::saveData",
};

// Rows are found by event and name together, so buglyLog, present in both lists, needs a
// registration for each event.
const char* const kForeground[] = {
    "Director::startAnimation",
    "Sound::resumeBackgroundMusic",
    "SetIsGameMap",
    "QuorvidSdk::onAppEnterForeground",
    "buglyLog",
    "MPlayerData::initInfinityLifeTime",
    "ShopModule::askForUnfinishedPurchases",
    "RemoveAdTips::popup",
};

}  // namespace

ReceiverOrder AppLifecycleTable::orderOf(AppLifecycleEvent event) {
    switch (event) {
        case AppLifecycleEvent::Background:
            return receiverOrder(kBackground);
        case AppLifecycleEvent::Foreground:
            return receiverOrder(kForeground);
    }
    // For a value outside the enum: with a count of 0 the run loop ends before it reads the null
    // list.
    return {nullptr, 0};
}

const char* AppLifecycleTable::eventName(AppLifecycleEvent event) {
    switch (event) {
        case AppLifecycleEvent::Background:
            return "background";
        case AppLifecycleEvent::Foreground:
            return "foreground";
    }
    return "?";
}

void AppLifecycleTable::run(AppLifecycleEvent event) {
    AppLifecycle lifecycle;
    lifecycle.event = event;
    StaticReceiverTable::run(lifecycle);
}

AppLifecycleTable::Table& AppLifecycleTable::table() {
    static Table all = makeTable();
    return all;
}

// The usage tracking's stored values from arbitrary bytes: the first byte
// picks what the rest is: an item or purchase record's JSON text, one of the
// retention tracker's stored texts in the Java side's store, or the play-time
// list in the stored settings. Loading must never crash, and what is read must
// stay inside its lists and take its updates.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "GameTimeDataMonitor.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidRetained.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTDataProp.h"
#include "gtuser2/GTDataPurchase.h"
#include "platform/HostJavaSide.h"

namespace {

const char* const kRetentionKeys[] = {QuorvidRetained::kReturnArrayKey, QuorvidRetained::kIntSpareKey,
                                      QuorvidRetained::kStringSpareKey, QuorvidRetained::kLoginNumForDayKey,
                                      QuorvidRetained::kUseSecForDayKey};

void record(bool purchase, const std::string& text) {
    if (purchase) {
        if (gtuser2::GTDataPurchase* read = gtuser2::GTDataPurchase::create(text)) read->toJson().dump();
    } else if (gtuser2::GTDataProp* read = gtuser2::GTDataProp::create(text)) {
        read->toJson().dump();
    }
}

// A fresh Java side's store and a device clock three days after the first launch.
void freshInstall() {
    constexpr int64_t kNow = 1798452000;
    engine::Clock::getInstance().setUnixTimeForTest(double(kNow));
    platform::HostJavaSide::resetForTest();
    platform::HostJavaSide::getInstance().installKeyValueStore(QuorvidPlatform::kClassPath);
    QuorvidFile::resetForTest();
    QuorvidFile::getInstance()->setFirstLaunchSec(static_cast<int>(kNow - 3 * 86400));
    QuorvidFile::getInstance()->setFirstLaunchMin(static_cast<int>(kNow / 60 - 3 * 1440));
}

void retention(const char* key, const std::string& text) {
    QuorvidPlatform::setStringForKey(key, text);
    QuorvidRetained::resetForTest();
    QuorvidRetained* tracker = QuorvidRetained::getInstance();
    tracker->init();
    tracker->freshReturnArray(1000);
    tracker->addLoginNumForDay(20000);
    tracker->addUseSecForDay(20000, 2147483647);
    tracker->setIntSpare(4, 1);
    tracker->setStringSpare(3, "x");
    if (tracker->getIntSpare(4) != 1 || tracker->getUseSecForDay(20000) < 0) __builtin_trap();
    QuorvidRetained::resetForTest();
}

void playTime(const std::string& text) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(GameTimeDataMonitor::kListKey, text);
    settings->setIntegerForKey(GameTimeDataMonitor::kLastLoginDayKey, static_cast<int>(text.size()) - 3);
    GameTimeDataMonitor::resetForTest();
    GameTimeDataMonitor* monitor = GameTimeDataMonitor::getInstance();
    monitor->onApplicationPauseOrLeverStart();
    monitor->setOneDayPlayTimeSec(0, 5);
    const int last = monitor->getDayCount() - 1;
    monitor->loginDaysBetween(0, last);
    monitor->continuousLoginDayBetween(0, last);
    monitor->OldDataHandle5DayLoginOver30minNum(0, last, 30, 2147483647);
    if (monitor->getDayCount() < 1) __builtin_trap();  // the first launch's day is always there
    GameTimeDataMonitor::resetForTest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    static const std::string folder = fuzz_scratch::folder("usage_stored_values");
    static const bool settingsFile = (engine::UserDefault::setFilePath(folder + "UserDefault.xml"), true);
    (void)settingsFile;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const unsigned pick = data[0] % 8;
    freshInstall();
    if (pick < 2)
        record(pick == 1, text);
    else if (pick < 7)
        retention(kRetentionKeys[pick - 2], text);
    else
        playTime(text);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

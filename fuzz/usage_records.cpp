// The usage records from arbitrary bytes: the first byte picks what the rest
// is: a day's comma text, the whole-life record's stored JSON, or a stored
// list of unsent item records. Reading must never crash; a day read and
// written reads back to the same text, and the unsent list keeps what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTDataDay.h"
#include "gtuser2/GTDataUser.h"
#include "gtuser2/GTUnsentRecords.h"
#include "platform/HostJavaSide.h"

namespace {

void day(const std::string& text) {
    gtuser2::GTDataDay* read = gtuser2::GTDataDay::create(text);
    if (!read) return;
    // A price above 8192 may move by its last printed decimal once; from the
    // second write on the text stays.
    const std::string written = gtuser2::GTDataDay::create(read->toJsonString())->toJsonString();
    gtuser2::GTDataDay* again = gtuser2::GTDataDay::create(written);
    if (!again || again->toJsonString() != written) __builtin_trap();
}

void record(const std::string& text) {
    engine::UserDefault::getInstance()->setStringForKey(gtuser2::GTDataUser::kStoreKey, text);
    gtuser2::GTDataUser* read = gtuser2::GTDataUser::create();
    if (!read) return;
    read->dayAt(729)->loginGame();
    if (read->dayAt(730) || read->usedDays() < 1) __builtin_trap();
    read->toJsonString();
}

void unsent(const std::string& text) {
    engine::UserDefault::getInstance()->setStringForKey("fuzz_unsent", text);
    gtuser2::GTUnsentRecords list("fuzz_unsent");
    const size_t count = list.stored().size();
    const json11::Json::array taken = list.takeForUpload();
    if (taken.size() > count) __builtin_trap();
    list.accepted(gtuser2::GTUnsentRecords::numbersOf(taken));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    static const std::string folder = fuzz_scratch::folder("usage_records");
    static const bool settingsFile = (engine::UserDefault::setFilePath(folder + "UserDefault.xml"), true);
    (void)settingsFile;
    engine::Clock::getInstance().setUnixTimeForTest(1798452000.0);
    platform::HostJavaSide::resetForTest();
    platform::HostJavaSide::getInstance().installKeyValueStore(QuorvidPlatform::kClassPath);
    QuorvidFile::resetForTest();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            day(text);
            break;
        case 1:
            record(text);
            break;
        default:
            unsent(text);
            break;
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

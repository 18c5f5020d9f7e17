// The conversion-event document and the stored Facebook-side queue texts from
// arbitrary bytes: a document gives definitions or a reason, every definition
// kept makes an event whose condition is tested on the bookkeeping of a
// scratch store (the country-threshold type left out: it would start the
// country lookups); the queue texts read back to what they write, and the
// length repair gives one worth per number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "QuorvidAd/AdWorthEvent.h"
#include "QuorvidAd/AdWorthEventUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    static const bool ready = [] {
        const std::string folder = fuzz_scratch::folder("conversion_events");
        engine::FileUtils::getInstance()->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string reason;
    std::vector<std::string> notes;
    const auto definitions = ad::AdWorthEventUtils::readDocument(text, &reason, &notes);
    if (!reason.empty() && !definitions.empty()) __builtin_trap();
    for (const auto& definition : definitions) {
        if (!ad::AdWorthEvent::refusalOf(definition.params, definition.type).empty()) __builtin_trap();
        ad::AdWorthEvent* event = ad::AdWorthEvent::create(definition.params, definition.type);
        if (!event) continue;
        if (definition.type != "eventType8") {
            event->checkEventSend();
            event->checkEventSend();
        }
        if (!std::isfinite(event->getSendFacebookValue()) || !std::isfinite(event->getSendFirebaseValue()))
            __builtin_trap();
    }

    const std::vector<int> indexes = ad::AdWorthEventUtils::parseIndexList(text);
    const std::vector<float> worths = ad::AdWorthEventUtils::parseWorthList(text);
    if (ad::AdWorthEventUtils::parseIndexList(ad::AdWorthEventUtils::indexListText(indexes)) != indexes)
        __builtin_trap();
    for (float worth : worths)
        if (!std::isfinite(worth)) __builtin_trap();
    if (ad::AdWorthEventUtils::parseWorthList(ad::AdWorthEventUtils::worthListText(worths)).size() !=
        worths.size())
        __builtin_trap();
    if (ad::AdWorthEventUtils::repairedWorths(indexes, worths).size() != indexes.size()) __builtin_trap();

    ad::AdWorthEvent::resetForTest();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

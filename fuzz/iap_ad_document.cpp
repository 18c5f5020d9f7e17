// The promotion document "iapAd.json" from arbitrary bytes: a document that
// does not parse offers nothing, and the gap is never negative.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "sdk/QuorvidAd/IAPAdsMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    IAPAdsMgr* manager = IAPAdsMgr::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!manager->loadDocument(text) && manager->getShowGap() != 0) __builtin_trap();
    if (manager->getShowGap() < 0) __builtin_trap();
    return 0;
}

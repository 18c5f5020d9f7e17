// Stored-settings file reader: a damaged store must be refused, never crash.
// Whatever is accepted must answer every typed getter.
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::ValueMap store;
    if (!engine::UserDefault::parseStore(data, size, &store)) return 0;
    for (const auto& [key, value] : store) {
        (void)key;
        value.asBool();
        value.asInt();
        value.asFloat();
        value.asDouble();
        value.asString();
    }
    return 0;
}

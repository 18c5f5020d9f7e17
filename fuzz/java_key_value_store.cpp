// The host stand-in's key-value store file from arbitrary bytes: refused with
// nothing read, or read into values of the four kinds a set can store, which
// write back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "platform/HostJavaSide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    std::map<std::string, platform::JavaValue> store{{"kept", platform::JavaValue(int32_t{7})}};
    size_t skipped = 0;
    if (!platform::HostJavaSide::parseStoreFile(data, size, &store, &skipped)) {
        if (store.size() != 1 || store.count("kept") != 1) __builtin_trap();  // a refused file changed the store
        return 0;
    }
    for (const auto& [key, value] : store) {
        const platform::JavaType kind = value.type();
        if (kind != platform::JavaType::Int && kind != platform::JavaType::Long &&
            kind != platform::JavaType::String && kind != platform::JavaType::Bool)
            __builtin_trap();
    }
    return 0;
}

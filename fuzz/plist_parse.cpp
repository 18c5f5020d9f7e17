// Property-list reader (XML and binary): arbitrary bytes must parse or be
// refused cleanly; whatever parses must also write back as XML.
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/PlistIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    engine::Value value;
    if (!engine::PlistIO::parse(data, size, &value, "fuzz")) {
        if (!value.isNull()) std::abort();  // a refused input leaves the output untouched
        return 0;
    }
    const std::string xml = engine::PlistIO::toXml(value);
    if (xml.empty()) std::abort();
    return 0;
}

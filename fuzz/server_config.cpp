// The server configuration document from arbitrary bytes: a document that
// does not parse leaves none, and parameters read only as texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/QuorvidServerConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuorvidServerConfig* config = QuorvidServerConfig::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!config->loadDocument(text) && !config->getJsonServerConfig().is_null()) __builtin_trap();
    (void)config->getParametersForKey("LSR");
    (void)config->getParametersForKey("FUTPN");
    return 0;
}

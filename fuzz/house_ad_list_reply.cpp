// The house-ad list reply from arbitrary bytes, as the reply text and as the
// scrambled "data" of a good reply: a refusal keeps the list, and every
// record's pack folder name is either refused or a plain name.
#include <cstdint>
#include <string>

#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "json11/json11.h"
#include "sdk/QuorvidAd/house/QuorvidAd.h"

namespace {
void check(const QuorvidAd::ListReply& reply) {
    if (reply.outcome != QuorvidAd::ListReply::Records && !reply.records.empty()) __builtin_trap();
    for (const json11::Json& record : reply.records) {
        const std::string folder = QuorvidAd::packFolderName(record["Path"].string_value());
        if (!folder.empty() &&
            (folder == "." || folder == ".." || folder.find_first_of("/\\") != std::string::npos))
            __builtin_trap();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(QuorvidAd::parseListReply(text));
    const std::string wrapped =
        json11::Json(json11::Json::object{{"status", 1}, {"data", QuorvidTool::getInstance()->encrypt(text)}})
            .dump();
    check(QuorvidAd::parseListReply(wrapped));
    return 0;
}

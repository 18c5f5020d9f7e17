// The ad-value texts from arbitrary bytes: the stored worth and show maps,
// the packaged eCPM table, the eCPM reply, the smaato reply (as it comes,
// Base64, and decoded) and the three geo-IP replies read
// into finite numbers or a refusal with its reason, and what is read writes
// back to a text that reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/PackedBytes.h"
#include "sdk/QuorvidAd/worth/AdWorthDocuments.h"

namespace {
void checkFinite(const ad::AdWorthMap& map) {
    for (const auto& [key, worth] : map)
        if (!std::isfinite(worth)) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    if (auto worths = ad::AdWorthDocuments::readWorthMap(text, &reason)) {
        checkFinite(*worths);
        const auto again =
            ad::AdWorthDocuments::readWorthMap(ad::AdWorthDocuments::writeWorthMap(*worths), &reason);
        if (!again || *again != *worths) __builtin_trap();
    } else if (reason.empty()) {
        __builtin_trap();
    }
    if (auto shows = ad::AdWorthDocuments::readShowCountMap(text, &reason)) {
        const auto again =
            ad::AdWorthDocuments::readShowCountMap(ad::AdWorthDocuments::writeShowCountMap(*shows), &reason);
        if (!again || *again != *shows) __builtin_trap();
    }
    for (const char* country : {"US", "DE", ""})
        if (auto table = ad::AdWorthDocuments::readPackagedTable(text, country, &reason)) checkFinite(*table);
    if (auto reply = ad::AdWorthDocuments::readEcpmReply(text, &reason)) checkFinite(*reply);
    std::string decoded;
    if (!engine::base64Decode(text, decoded)) decoded.clear();
    for (const std::string* reply : {&text, static_cast<const std::string*>(&decoded)}) {
        reason.clear();
        if (auto prices = ad::AdWorthDocuments::readSmaatoEcpmReply(*reply, &reason)) {
            for (float price : {prices->banner, prices->inter, prices->video})
                if (!std::isfinite(price)) __builtin_trap();
        } else if (reason.empty()) {
            __builtin_trap();
        }
    }
    for (int lookup : {1, 2, 3}) {
        const auto country = ad::AdWorthDocuments::readGeoIpCountry(lookup, text);
        if (country && country->size() > text.size()) __builtin_trap();
    }
    return 0;
}

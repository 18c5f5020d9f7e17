#include "AssetIndexCipher.h"

#include <cstring>
#include <utility>

std::string AssetIndexCipher::keyForPackage(const std::string& packageName) {
    return std::string(packageName.c_str(), std::strlen(packageName.c_str()));
}

void AssetIndexCipher::crypt(const std::string& key, uint8_t* bytes, size_t length) {
    if (key.empty() || !bytes) return;
    uint8_t s[256];
    for (int k = 0; k < 256; ++k) s[k] = static_cast<uint8_t>(k);

    // Key schedule; key bytes count as signed values.
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        const int keyByte = static_cast<signed char>(key[static_cast<size_t>(i) % key.size()]);
        j = (j + s[i] + keyByte) & 0xFF;
        std::swap(s[i], s[j]);
    }
    // Key stream: i starts at 0 and j carries on from the schedule.
    for (size_t n = 0; n < length; ++n) {
        const int i = static_cast<int>(n & 0xFF);
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        bytes[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

#pragma once
// The stream cipher of the asset-package index and of the packaged files it
// marks: a variant of RC4 keyed by the app's package name. It only hides the
// files from a casual look; it protects nothing.
#include <cstddef>
#include <cstdint>
#include <string>

class AssetIndexCipher {
public:
    // The key of a package: the name's bytes up to its first zero byte. Empty
    // when the platform reports no name; callers then treat the index as absent.
    static std::string keyForPackage(const std::string& packageName);

    // Enciphers or deciphers length bytes in place (the operation is its own
    // inverse); the key stream starts afresh on every call. Nothing for an empty key.
    static void crypt(const std::string& key, uint8_t* bytes, size_t length);
};

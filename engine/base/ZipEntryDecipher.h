#pragma once
// Reads one entry stored with the zip format's traditional encryption: the
// entry's raw bytes (as the archive holds them) are deciphered with the
// password and, for a deflated entry, inflated. Used by ZipFile, which opens
// the entry raw and checks the plain bytes' size and CRC.
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ZipCipher.h"

namespace engine {

class ZipEntryDecipher {
public:
    // Bytes of the encryption header in front of the entry's data.
    static constexpr size_t kHeaderBytes = 12;
    // Reads up to size raw bytes; the count, 0 at the end, or a negative error.
    using RawRead = std::function<int(uint8_t* buffer, unsigned size)>;

    // method: 0 (stored) or Z_DEFLATED; anything else is refused by supported().
    ZipEntryDecipher(const std::string& password, int method, RawRead raw);
    ~ZipEntryDecipher();
    ZipEntryDecipher(const ZipEntryDecipher&) = delete;
    ZipEntryDecipher& operator=(const ZipEntryDecipher&) = delete;

    static bool supported(int method) { return method == 0 || method == Z_DEFLATED; }
    // Reads and deciphers the header; false when it is cut short or its last
    // byte differs from checkByte (the password is wrong).
    bool readHeader(uint8_t checkByte);
    // Up to size plain bytes into out: the count, 0 at the end, or a negative
    // error (the raw read's, or zlib's when the data does not inflate).
    int read(uint8_t* out, unsigned size);

private:
    ZipCipher _cipher;
    int _method;
    RawRead _raw;
    z_stream _inflate{};
    bool _inflating = false;
    bool _ended = false;
    std::vector<uint8_t> _input;
};

}  // namespace engine

/*
 * Builds and verifies a CRC-32 trailer in two forms, a protobuf field and an XML comment. Both
 * have a fixed length, so check() finds the trailer by counting back from the end and sums only
 * the bytes before it. What of() returns must therefore be the very last bytes of the file, and
 * the two functions must agree on the layout.
 */
#include "engine/base/ChecksumTrailer.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Field 536870911, wire type 5 (fixed32), as its varint tag.
constexpr uint8_t kProtobufTag[] = {0xfd, 0xff, 0xff, 0xff, 0x0f};
// 5 tag bytes and 4 sum bytes, 9 in all.
constexpr size_t kProtobufTrailer = sizeof(kProtobufTag) + 4;
constexpr char kXmlOpen[] = "<!-- crc32 ";
constexpr char kXmlClose[] = " -->\n";
constexpr size_t kXmlDigits = 8;
// Each sizeof counts the closing NUL, hence the two subtractions: 11 + 8 + 5 = 24 bytes.
constexpr size_t kXmlTrailer = sizeof(kXmlOpen) - 1 + kXmlDigits + sizeof(kXmlClose) - 1;

uint32_t crcOf(const uint8_t* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most uInt bytes a call.
    while (size > 0) {
        // Pieces of at most 1 GiB fit uInt; the running crc carries over from one to the next, so
        // the result equals that of a single pass.
        const uInt part = size > 0x40000000u ? 0x40000000u : static_cast<uInt>(size);
        crc = crc32(crc, data, part);
        data += part;
        size -= part;
    }
    return static_cast<uint32_t>(crc);
}

// Accepts lowercase digits only, as "%08x" writes them, and leaves out untouched on failure.
bool readHex(const uint8_t* at, uint32_t* out) {
    uint32_t v = 0;
    for (size_t i = 0; i < kXmlDigits; ++i) {
        const uint8_t c = at[i];
        uint32_t d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return false;
        // Each digit moves the earlier ones up four bits: "1f" at the end gives 1, then 1 * 16 +
        // 15 = 31.
        v = v << 4 | d;
    }
    *out = v;
    return true;
}

}  // namespace

std::string ChecksumTrailer::of(const uint8_t* data, size_t size, Form form) {
    const uint32_t crc = crcOf(data, size);
    if (form == Form::Xml) {
        char digits[kXmlDigits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc));
        return std::string(kXmlOpen) + digits + kXmlClose;
    }
    std::string out(reinterpret_cast<const char*>(kProtobufTag), sizeof(kProtobufTag));
    // Lowest byte first, as fixed32 requires: 0x0123abcd is stored as cd ab 23 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((crc >> (8 * i)) & 0xff));
    return out;
}

std::string ChecksumTrailer::of(const std::string& bytes, Form form) {
    return of(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), form);
}

ChecksumTrailer::Check ChecksumTrailer::check(const uint8_t* data, size_t size, Form form, size_t* bodySize) {
    if (bodySize) *bodySize = size;
    uint32_t stored = 0;
    size_t body = 0;
    if (form == Form::Xml) {
        if (size < kXmlTrailer) return Check::Missing;
        const uint8_t* t = data + size - kXmlTrailer;
        const size_t open = sizeof(kXmlOpen) - 1;
        if (std::memcmp(t, kXmlOpen, open) != 0 ||
            std::memcmp(t + open + kXmlDigits, kXmlClose, sizeof(kXmlClose) - 1) != 0)
            return Check::Missing;
        // The comment's frame is there but its digits are not a sum, which counts as damage and
        // not as a file without a trailer.
        if (!readHex(t + open, &stored)) return Check::Wrong;
        body = size - kXmlTrailer;
    } else {
        if (size < kProtobufTrailer) return Check::Missing;
        const uint8_t* t = data + size - kProtobufTrailer;
        if (std::memcmp(t, kProtobufTag, sizeof(kProtobufTag)) != 0) return Check::Missing;
        // Reads from the highest byte down, undoing the order of() wrote: 01, 23, ab, cd gives
        // 0x0123abcd.
        for (int i = 3; i >= 0; --i) stored = stored << 8 | t[sizeof(kProtobufTag) + i];
        body = size - kProtobufTrailer;
    }
    if (bodySize) *bodySize = body;
    return crcOf(data, body) == stored ? Check::Matches : Check::Wrong;
}

const char* ChecksumTrailer::describe(Check check) {
    switch (check) {
        case Check::Matches:
            return "its checksum matches";
        case Check::Missing:
            return "it has no checksum";
        case Check::Wrong:
            return "its checksum does not match its bytes";
    }
    return "";
}

const char* ChecksumTrailer::refusal(Check check, bool isCopy, bool copySummed) {
    if (check == Check::Wrong) return describe(check);
    // A main file without a sum passes only while its copy has none either; a copy without one is
    // always refused.
    if (check == Check::Missing && (isCopy || copySummed))
        return isCopy ? "has no checksum" : "has no checksum although its last good copy has one";
    return nullptr;
}

}  // namespace engine

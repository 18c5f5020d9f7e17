/*
 * Converts bytes to and from base64 text, and to and from compressed form through zlib. The
 * functions share no state and each can be used alone. The two decoders return false on bad input
 * and leave out empty. The two compressors return an empty string on failure, which cannot be
 * mistaken for a result, since even empty input compresses to a header and trailer.
 */
#include "engine/base/PackedBytes.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // Missing bits count as 0, and = fills the group to four characters. The single byte M (0x4D)
    // gives indices 19 and 16, so TQ==.
    if (rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// Collects 6 bits per character and emits a byte once 8 are there. TQ== gives 12 bits, 1232;
// shifting out the lower 4 leaves 77, the letter M, and those 4 are dropped. Nothing after the
// first = is looked at. text must not point into out, which is cleared first.
bool base64Decode(std::string_view text, std::string& out) {
    out.clear();
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        const int v = valueOf(c);
        if (v < 0) {
            out.clear();
            return false;
        }
        // Old bits run off the top of buffer; at most 6 are still pending here, so none that
        // matter are lost.
        buffer = (buffer << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

std::string deflateZlib(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<uLong>::max()) return std::string();
    // Goes in as the room available, enough for the worst case; compress2 replaces it with the
    // length written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return std::string();
    }
    out.resize(size);
    return out;
}

std::string deflateGzip(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::string();
    z_stream stream{};
    // 15 window bits, +16: the gzip wrapper.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::string();
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // The room from deflateBound lets a single call finish the stream.
    const int result = deflate(&stream, Z_FINISH);
    const size_t written = out.size() - stream.avail_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::string();
    out.resize(written);
    return out;
}

bool inflateZlibOrGzip(std::string_view packed, std::string& out, size_t limit) {
    out.clear();
    if (packed.size() > std::numeric_limits<uInt>::max()) return false;
    z_stream stream{};
    // 15 window bits, +32: the header tells zlib from gzip.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    char chunk[16384];
    int result = Z_OK;
    // Stops at the end of the first stream; bytes after it are ignored.
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so input that expands hugely stops at most one chunk past
        // limit. Exactly limit bytes still pass.
        if (out.size() > limit) {
            result = Z_DATA_ERROR;
            break;
        }
        // Spare output room means inflate held nothing back, so with no input left the end of the
        // stream cannot come.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            result = Z_DATA_ERROR;  // truncated
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) out.clear();
    return result == Z_STREAM_END;
}

}  // namespace engine

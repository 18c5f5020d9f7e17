/*
 * Pulls an entry's raw bytes through a callback, deciphers them and, for deflated data, inflates
 * them into the caller's buffer. readHeader has to run once before the first read, since
 * deciphering its bytes also brings the keys to the state the data needs.
 */
#include "engine/base/ZipEntryDecipher.h"

namespace engine {

namespace {

constexpr size_t kInputBytes = 16 * 1024;

}  // namespace

ZipEntryDecipher::ZipEntryDecipher(const std::string& password, int method, RawRead raw)
    : _cipher(password), _method(method), _raw(std::move(raw)) {
    if (_method == Z_DEFLATED) {
        // Negative window bits select raw deflate data, with no zlib header or trailer around it,
        // as zip entries hold it.
        _inflating = inflateInit2(&_inflate, -MAX_WBITS) == Z_OK;
        _input.resize(kInputBytes);
    }
}

ZipEntryDecipher::~ZipEntryDecipher() {
    if (_inflating) inflateEnd(&_inflate);
}

bool ZipEntryDecipher::readHeader(uint8_t checkByte) {
    uint8_t header[kHeaderBytes];
    size_t got = 0;
    while (got < kHeaderBytes) {
        // The callback may give fewer bytes than asked, so the rest is asked for again.
        const int n = _raw(header + got, static_cast<unsigned>(kHeaderBytes - got));
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    _cipher.decrypt(header, kHeaderBytes);
    return header[kHeaderBytes - 1] == checkByte;
}

int ZipEntryDecipher::read(uint8_t* out, unsigned size) {
    if (_method == 0) {
        const int n = _raw(out, size);
        if (n > 0) _cipher.decrypt(out, static_cast<size_t>(n));
        return n;
    }
    if (!_inflating) return Z_MEM_ERROR;
    _inflate.next_out = out;
    _inflate.avail_out = size;
    while (_inflate.avail_out > 0 && !_ended) {
        // Input left from an earlier call is used up first; it is already deciphered, and a second
        // pass would garble it.
        if (_inflate.avail_in == 0) {
            const int n = _raw(_input.data(), static_cast<unsigned>(_input.size()));
            if (n < 0) return n;
            if (n == 0) break;  // the raw data ends before the deflate stream does
            _cipher.decrypt(_input.data(), static_cast<size_t>(n));
            _inflate.next_in = _input.data();
            _inflate.avail_in = static_cast<uInt>(n);
        }
        const int rc = inflate(&_inflate, Z_SYNC_FLUSH);
        if (rc == Z_STREAM_END) {
            _ended = true;
        } else if (rc != Z_OK && !(rc == Z_BUF_ERROR && _inflate.avail_in == 0)) {
            return rc < 0 && rc != Z_BUF_ERROR ? rc : Z_DATA_ERROR;
        }
    }
    return static_cast<int>(size - _inflate.avail_out);
}

}  // namespace engine

#pragma once
// Zip archives written in a test with minizip's writer: deflated (or stored)
// entries, each file enciphered with the traditional zip encryption when a
// password is given (minizip's own encryption is not relied on: some builds
// of the library write headers no reader accepts). The reader's error codes
// come with it.
#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/ZipCipher.h"

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// An entry's data as the archive holds it: raw deflate, or the bytes stored.
inline std::string zipEntryData(const std::string& content, int method) {
    if (method != Z_DEFLATED) return content;
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The encryption header makeZip writes for content.
inline std::string zipEncryptionHeader(const std::string& content) {
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    return std::string("zip-filler!", 11) + static_cast<char>((crc >> 24) & 0xff);
}

// A password other than password that still passes the header's one-byte
// check for content (one in 256 does), so only the data shows it is wrong.
inline std::string wrongPasswordPassingTheCheck(const std::string& content, const std::string& password) {
    const std::string plain = zipEncryptionHeader(content);
    std::string sealed = plain;
    engine::ZipCipher(password).encrypt(reinterpret_cast<uint8_t*>(sealed.data()), sealed.size());
    for (int i = 0;; ++i) {
        std::string candidate = "wrong" + std::to_string(i);
        std::string opened = sealed;
        engine::ZipCipher(candidate).decrypt(reinterpret_cast<uint8_t*>(opened.data()), opened.size());
        if (opened.back() == plain.back()) return candidate;
    }
}

inline void makeZip(const std::string& path, const ZipEntries& entries, const char* password = nullptr,
                    int method = Z_DEFLATED) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        const bool sealed = password && !name.empty() && name.back() != '/';
        if (!sealed) {
            ASSERT_EQ(zipOpenNewFileInZip3_64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                              method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                              Z_DEFAULT_STRATEGY, nullptr, 0, 0),
                      ZIP_OK);
            if (!content.empty()) {
                ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())),
                          ZIP_OK);
            }
            ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
            continue;
        }
        // The encryption header (eleven fixed filler bytes, then the CRC's high
        // byte, which a reader checks the password against), then the data.
        std::string bytes = zipEncryptionHeader(content) + zipEntryData(content, method);
        engine::ZipCipher(password).encrypt(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
        // Written raw, with the encrypted flag (bit 0) set.
        ASSERT_EQ(zipOpenNewFileInZip4_64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                          Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL,
                                          Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZipRaw64(zf, content.size(), crc), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

#pragma once
// Zip archives for tests: plain ones written with minizip's writer, and one
// password-protected archive made by a common zip tool, kept as its bytes.
#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Deflated (or, with method 0, stored) entries, none encrypted.
inline void makeZip(const std::string& path, const ZipEntries& entries, int method = Z_DEFLATED) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip3_64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                          Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                          Z_DEFAULT_STRATEGY, nullptr, 0, 0),
                  ZIP_OK);
        if (!content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// The tool-made archive: one entry, stored, its sizes in a data descriptor.
constexpr const char* kLockedEntry = "hi.txt";
constexpr const char* kLockedContent = "bubble";
constexpr const char* kLockedPassword = "pass";

inline std::string lockedArchive() {
    // clang-format off
    return std::string("PK\x03\x04\x0a\x00\x09\x00\x00\x00", 10)                                // local header: flags 9, stored
        + "\x83\x18\x22\x50"                                                                // time, date
        + "\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0\x06\0\0\0", 12)              // CRC, sizes, name length
        + "hi.txt"
        + "\x4e\x03\x8b\x05\xca\x1c\x58\x93\xe9\xff\x4a\x9a"                                // encryption header
        + "\xbb\x0c\xf6\x2f\x33\xa7"                                                        // "bubble", enciphered
        + "PK\x07\x08\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0", 8)                // data descriptor
        + std::string("PK\x01\x02\x1e\x03\x0a\x00\x09\x00\x00\x00", 12)                       // central record
        + "\x83\x18\x22\x50\xf7\xf1\x20\xeb" + std::string("\x12\0\0\0\x06\0\0\0\x06\0", 10)
        + std::string("\0\0\0\0\0\0\0\0\0\0\xa4\x81\0\0\0\0", 16) + "hi.txt"
        + std::string("PK\x05\x06\0\0\0\0\x01\0\x01\0\x34\0\0\0\x46\0\0\0\0\0", 22);         // end record
    // clang-format on
}

// Whether the linked minizip reads the locked archive's entry back with its
// password, asked of minizip directly through a scratch copy at scratchPath
// (removed again). Some builds of the library leave decryption out and refuse
// every password at the open, so what a password unpacks depends on the build
// a test runs against; the answer is the same on every run on one machine.
inline bool minizipDecrypts(const std::string& scratchPath) {
    const std::string bytes = lockedArchive();
    FILE* out = std::fopen(scratchPath.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written) return false;
    bool decrypts = false;
    if (unzFile zf = unzOpen64(scratchPath.c_str())) {
        if (unzLocateFile(zf, kLockedEntry, 1) == UNZ_OK &&
            unzOpenCurrentFilePassword(zf, kLockedPassword) == UNZ_OK) {
            char plain[16] = {};
            const int n = unzReadCurrentFile(zf, plain, sizeof(plain));
            decrypts = unzCloseCurrentFile(zf) == UNZ_OK && n > 0 &&
                       std::string(plain, static_cast<size_t>(n)) == kLockedContent;
        }
        unzClose(zf);
    }
    std::remove(scratchPath.c_str());
    return decrypts;
}

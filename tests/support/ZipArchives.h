#pragma once
// Zip archives for tests: plain ones written with minizip's writer, and
// password-protected ones made on the spot by the system's zip tool and by
// libzip's writer.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The password-protected archives: one entry each, the same content.
constexpr const char* kLockedEntry = "hi.txt";
constexpr const char* kLockedContent = "bubble";
constexpr const char* kLockedPassword = "pass";

inline std::string readWhole(const std::string& path) {
    std::string bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
        std::fclose(in);
    }
    return bytes;
}

// Made by the system's zip tool with its password (the traditional
// encryption), in the existing folder scratch, which keeps nothing afterwards.
// Empty, with a test failure, when the tool is missing.
inline std::string toolLockedArchive(const std::string& scratch) {
    const std::string entry = scratch + "/" + kLockedEntry;
    const std::string archive = scratch + "/tool-locked.zip";
    if (FILE* out = std::fopen(entry.c_str(), "wb")) {
        std::fputs(kLockedContent, out);
        std::fclose(out);
    }
    const std::string command = "cd '" + scratch + "' && zip -q -P " + kLockedPassword + " tool-locked.zip " +
                                kLockedEntry + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << "the zip tool (package zip) could not make " << archive;
    const std::string bytes = readWhole(archive);
    std::remove(entry.c_str());
    std::remove(archive.c_str());
    return bytes;
}

// Written by libzip with AES-256 and the same password, at path.
inline std::string aesLockedArchive(const std::string& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr) << "libzip error " << code;
    if (!archive) return {};
    zip_source_t* content = zip_source_buffer(archive, kLockedContent, std::strlen(kLockedContent), 0);
    const zip_int64_t index = zip_file_add(archive, kLockedEntry, content, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0);
    EXPECT_EQ(
        zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, kLockedPassword),
        0);
    EXPECT_EQ(zip_close(archive), 0);
    const std::string bytes = readWhole(path);
    std::remove(path.c_str());
    return bytes;
}

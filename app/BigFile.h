#pragma once
// The asset-package index ("bin/Data/mainData"): which logical file names are
// packaged under other names, and which packaged files are stored enciphered.
// Created at launch and never destroyed; once it exists the engine's file
// utilities consult it on every lookup and whole-file read.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "json11/json11.h"

class BigFile : public engine::Ref, public engine::AssetPackageHook {
public:
    static constexpr const char* kIndexFileName = "bin/Data/mainData";

    // Creates the index on first use (data cache off) and hands it to the file utilities.
    static BigFile* getInstance();
    // Takes the index out of the file utilities and drops it (tests, relaunch).
    static void resetForTest();
    // Set once the instance exists.
    static bool inited;

    // Rewrites (dir, file) to the packaged location when the index maps dir + file
    // (less its first 7 characters); otherwise leaves both alone.
    void targetFileNameFromDirAndFile(std::string& dir, std::string& file) const;
    bool needDecode(const std::string& path) const;
    // Whether a packaged file name stays below "assets/": not empty, not absolute,
    // no "..". The packer refuses other names and the index ignores them.
    static bool isPackagedNameSafe(const std::string& name);
    void rc4_crypt(uint8_t* bytes, size_t length) const;

    // Deciphered files by base name; only while the data cache is on.
    void saveDataToCache(const std::string& path, const uint8_t* bytes, size_t length);
    // Null when the cache is off or holds nothing of that base name.
    const std::vector<uint8_t>* getDataFromCache(const std::string& path) const;
    void clearDataCache();

    bool isIndexPresent() const { return _indexPresent; }
    bool isIndexLoaded() const { return _indexLoaded; }
    const std::string& getRoot() const { return _root; }
    const std::string& getIndexPath() const { return _indexPath; }
    const json11::Json& getPathMap() const { return _pathMap; }
    const json11::Json& getDecodeSet() const { return _decodeSet; }

    // engine::AssetPackageHook
    void remapDirAndFile(std::string& dir, std::string& file) override {
        targetFileNameFromDirAndFile(dir, file);
    }
    bool cachedData(const std::string& fullPath, std::vector<uint8_t>* out) override;
    bool needsDecode(const std::string& fullPath) override { return needDecode(fullPath); }
    void decode(uint8_t* bytes, size_t length) override { rc4_crypt(bytes, length); }
    void storeDecoded(const std::string& fullPath, const std::vector<uint8_t>& bytes) override {
        saveDataToCache(fullPath, bytes.data(), bytes.size());
    }

    explicit BigFile(bool dataCacheOn);

private:
    void setupPackName();
    void setupConfFileRoot();
    static std::string baseName(const std::string& path);

    bool _indexPresent = false;
    std::string _root;
    std::string _indexPath;
    std::string _key;
    json11::Json _index;
    json11::Json _pathMap;
    json11::Json _decodeSet;
    bool _dataCacheOn;
    std::map<std::string, std::vector<uint8_t>> _dataCache;
    bool _indexLoaded = false;

    static BigFile* s_sharedBigFile;
};

/*
 * Loads the enciphered asset index once and answers the engine's file utilities from it: where a
 * logical file is packaged, and whether its bytes need deciphering. The constructor finds the
 * index, derives the key and parses the JSON, in that order, since each stage needs the one
 * before. When a stage fails the maps stay empty, so lookups pass through unchanged and files are
 * read as they are.
 */
#include "BigFile.h"

#include "AssetIndexCipher.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"

BigFile* BigFile::s_sharedBigFile = nullptr;
bool BigFile::inited = false;

// The hook is installed after the constructor has returned, so the index file itself is found and
// read without passing through this half-built object.
BigFile* BigFile::getInstance() {
    if (!s_sharedBigFile) {
        s_sharedBigFile = new BigFile(false);
        REGISTER_SINGLETON_RESET(BigFile);
        inited = true;
        engine::FileUtils::getInstance()->setAssetPackageHook(s_sharedBigFile);
    }
    return s_sharedBigFile;
}

// The hook is withdrawn before the release, so the file utilities are not left with a pointer to a
// dropped object. A hook that someone else has installed since is left alone.
void BigFile::resetForTest() {
    if (!s_sharedBigFile) return;
    auto* files = engine::FileUtils::getInstance();
    if (files->getAssetPackageHook() == s_sharedBigFile) files->setAssetPackageHook(nullptr);
    s_sharedBigFile->release();
    s_sharedBigFile = nullptr;
    inited = false;
}

BigFile::BigFile(bool dataCacheOn) : _dataCacheOn(dataCacheOn) {
    _indexPath = engine::FileUtils::getInstance()->fullPathForFilename(kIndexFileName);
    _indexPresent = !_indexPath.empty();
    if (_indexPresent) {
        const size_t at = _indexPath.rfind(kIndexFileName);
        // The index name is 17 characters long, so a size above 16 means the path can hold it
        // whole. For "assets/bin/Data/mainData" the name starts at 7 and the root becomes
        // "assets/".
        if (_indexPath.size() > 16 && at != std::string::npos) _root = _indexPath.substr(0, at);
    }
    setupPackName();
    setupConfFileRoot();
}

void BigFile::setupPackName() {
    _key = AssetIndexCipher::keyForPackage(QuorvidPlatform::getPackageName());
    if (_key.empty() && _indexPresent) {
        engine::log("asset index %s: the platform reports no package name to key it; index ignored",
                    _indexPath.c_str());
        // Clearing the flag makes setupConfFileRoot() return at once, and the lookups then behave
        // as if there were no index.
        _indexPresent = false;
    }
}

void BigFile::setupConfFileRoot() {
    if (!_indexPresent) return;
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->readFile(_indexPath, &bytes)) {
        engine::log("asset index %s: cannot be read; nothing remapped", _indexPath.c_str());
    } else {
        rc4_crypt(bytes.data(), bytes.size());
        std::string error;
        _index = json11::Json::parse(std::string(bytes.begin(), bytes.end()), error);
        if (!error.empty() || !_index.is_object()) {
            engine::log("asset index %s: %zu bytes do not decipher to a JSON object (%s); nothing remapped",
                        _indexPath.c_str(), bytes.size(), error.empty() ? "not an object" : error.c_str());
        } else {
            if (_index["path"].is_object()) _pathMap = _index["path"];
            if (_index["decode"].is_object()) _decodeSet = _index["decode"];
        }
    }
    // Set after a failed read or parse too: it says that loading was attempted, not that there are
    // entries. The lookups therefore also check that their map is an object.
    _indexLoaded = true;
}

void BigFile::targetFileNameFromDirAndFile(std::string& dir, std::string& file) const {
    if (!_indexPresent || !_indexLoaded || !_pathMap.is_object()) return;
    const std::string joined = dir + file;
    if (joined.size() < 7) return;
    // With dir "assets/ui/" and file "a.png" the key looked up is "ui/a.png".
    const json11::Json& entry = _pathMap[joined.substr(7)];
    if (entry.is_null()) return;
    const json11::Json& packaged = entry["fileName"];
    if (!packaged.is_string() || !isPackagedNameSafe(packaged.string_value())) {
        engine::log("asset index: entry for %s has no usable packaged file name; not remapped",
                    joined.c_str() + 7);
        return;
    }
    // A packaged name "x/b.bin" gives dir "assets/x/" and file "b.bin". The prefix guarantees a
    // slash, so rfind() cannot fail here.
    const std::string full = "assets/" + packaged.string_value();
    const size_t slash = full.rfind('/');
    dir = full.substr(0, slash + 1);
    file = full.substr(slash + 1);
}

bool BigFile::isPackagedNameSafe(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

bool BigFile::needDecode(const std::string& path) const {
    if (!_indexPresent || !_decodeSet.is_object()) return false;
    if (path.find(_root) == std::string::npos || path.size() < _root.size()) return false;
    // Being listed is what counts: any value other than null marks the file as enciphered, even
    // false. With root "assets/", the path "assets/ui/a.png" is looked up as "ui/a.png".
    return !_decodeSet[path.substr(_root.size())].is_null();
}

// The key stream restarts on each call, so a file has to be passed whole and from its first byte;
// deciphering it in pieces would give garbage after the first.
void BigFile::rc4_crypt(uint8_t* bytes, size_t length) const {
    AssetIndexCipher::crypt(_key, bytes, length);
}

std::string BigFile::baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void BigFile::saveDataToCache(const std::string& path, const uint8_t* bytes, size_t length) {
    if (!_dataCacheOn) return;
    _dataCache[baseName(path)] = std::vector<uint8_t>(bytes, bytes + length);
}

const std::vector<uint8_t>* BigFile::getDataFromCache(const std::string& path) const {
    if (!_dataCacheOn) return nullptr;
    const auto it = _dataCache.find(baseName(path));
    return it == _dataCache.end() ? nullptr : &it->second;
}

void BigFile::clearDataCache() {
    if (_dataCacheOn) _dataCache.clear();
}

bool BigFile::cachedData(const std::string& fullPath, std::vector<uint8_t>* out) {
    const std::vector<uint8_t>* cached = getDataFromCache(fullPath);
    if (!cached) return false;
    if (out) *out = *cached;
    return true;
}

/*
 * Hands out textures by key, reading a picture's header the first time it is needed. A synchronous
 * request resolves, reads and stores in one call. An asynchronous one queues the file for a single
 * worker thread, which only parses the header and posts a result; a per-frame drain on the engine
 * thread then makes the texture and runs the callback. The mutex guards both queues and the quit
 * flag, while the maps belong to the engine thread. The map owns one reference to each texture, so
 * callers must retain a returned pointer to keep it past removal.
 */
#include "engine/renderer/TextureCache.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ImageHeader.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {

TextureCache* s_instance = nullptr;

// Biggest picture file read for its header.
constexpr size_t kMaxPictureFileBytes = 64u * 1024u * 1024u;

// True for the bare name and for it after a slash: "img/(null).tiff" matches but "x(null).tiff"
// does not.
bool isNullTiff(const std::string& path) {
    static const std::string kNull = "(null).tiff";
    if (path == kNull) return true;
    return path.size() > kNull.size() && path.compare(path.size() - kNull.size(), kNull.size(), kNull) == 0 &&
           path[path.size() - kNull.size() - 1] == '/';
}

// Swaps the extension or appends one: "ui/a.png" gives "ui/a.webp", and "v1.2/icon" gives
// "v1.2/icon.webp" because its dot lies in the folder name.
std::string webpTwin(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".webp";
    return path.substr(0, dot) + ".webp";
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string existingFullPath(const std::string& name) {
    if (name.empty()) return std::string();
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(name);
    if (full.empty() || !files->isFileExist(full)) return std::string();
    return full;
}

// Empty files (and devices, which report no size) and oversized ones are no pictures.
bool sizeIsPlausible(const std::string& fullPath) {
    const long size = FileUtils::getInstance()->getFileSize(fullPath);
    return size > 0 && static_cast<unsigned long>(size) <= kMaxPictureFileBytes;
}

// Finds name, or with the webp switch on its ".webp" twin.
std::string findPicture(const std::string& name) {
    std::string full = existingFullPath(name);
    if (full.empty() && EngineConfig::isPictureReplaceWebp() && !endsWith(name, ".webp"))
        full = existingFullPath(webpTwin(name));
    return full;
}

bool readHeaderFromBytes(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& error) {
    return readImageHeader(bytes.data(), bytes.size(), info, error);
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_instance) {
        // Outlives the instance: after a reset the next call builds a new cache without adding a
        // second hook.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([]() { TextureCache::resetForTest(); });
        }
        s_instance = new TextureCache();
    }
    return s_instance;
}

void TextureCache::resetForTest() {
    if (s_instance) {
        TextureCache* old = s_instance;
        // Cleared before the release, so a getInstance() call made during destruction cannot
        // return the dying cache.
        s_instance = nullptr;
        old->release();
    }
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    // The worker uses the queues, so it must end before the members go; destroying a thread that
    // is still joinable would also terminate the program.
    stopWorker();
    if (_drainScheduled)
        if (Director* director = Director::getInstanceIfCreated())
            director->getScheduler()->unscheduleUpdate(this);
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

// The result is the path of the file found, which may differ from the one asked for. The
// missing-asset report comes only when the placeholder does not help either.
std::string TextureCache::resolvePicturePath(const std::string& path, bool withPlaceholder) const {
    std::string full = findPicture(path);
    if (!full.empty()) return full;
    const std::string& placeholder = EngineConfig::getDefaultEmptyPic();
    if (withPlaceholder && !placeholder.empty()) {
        full = findPicture(placeholder);
        if (!full.empty()) {
            log("texture cache: picture %s not found, showing %s", path.c_str(), full.c_str());
            return full;
        }
    }
    logMissingAsset(path, "texture cache: picture %s not found", path.c_str());
    return std::string();
}

// Caches under the path of the file found, so several missing pictures share one placeholder
// texture. Nothing is stored on failure, and a later call tries the file again.
Texture2D* TextureCache::loadTextureFromPath(const std::string& fullPath) {
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) return found->second;
    if (!sizeIsPlausible(fullPath)) {
        log("texture cache: picture %s is empty or too large", fullPath.c_str());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->readFile(fullPath, &bytes)) {
        log("texture cache: picture %s does not read", fullPath.c_str());
        return nullptr;
    }
    ImageInfo info;
    std::string error;
    if (!readHeaderFromBytes(bytes, info, error)) {
        log("texture cache: picture %s rejected: %s (%zu bytes)", fullPath.c_str(), error.c_str(),
            bytes.size());
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImageInfo(info, fullPath)) {
        texture->release();
        return nullptr;
    }
    _textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty() || isNullTiff(path)) return nullptr;
    auto cached = _textures.find(path);
    if (cached != _textures.end()) return cached->second;
    const std::string full = resolvePicturePath(path, true);
    if (full.empty()) return nullptr;
    return loadTextureFromPath(full);
}

Texture2D* TextureCache::addImageFromBytes(const std::string& bytes, const std::string& key) {
    if (key.empty()) return nullptr;
    // A key in use wins: the new bytes are not even parsed, so replacing a picture needs
    // removeTextureForKey() first.
    auto cached = _textures.find(key);
    if (cached != _textures.end()) return cached->second;
    ImageInfo info;
    std::string error;
    if (!readImageHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info, error)) {
        log("texture cache: picture bytes for %s rejected: %s (%zu bytes)", key.c_str(), error.c_str(),
            bytes.size());
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImageInfo(info, key)) {
        texture->release();
        return nullptr;
    }
    _textures[key] = texture;
    return texture;
}

// Registers the callback, then takes one of two routes: an outcome known at once goes to the done
// list, anything else to the worker. Unlike addImage(), it does without the placeholder, so a
// missing picture gives a null texture.
void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
    const uint64_t id = _nextRequestId++;
    _callbacks[id] = PendingCallback{path, callback};
    ensureDrainScheduled();
    // Even a known outcome waits for a drain, so the callback never runs inside this call. The
    // lock is needed because the worker may be adding to the same list.
    auto finishNow = [this, id](const std::string& fullPath, bool ok) {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _done.push_back(AsyncResult{id, fullPath, ok, ImageInfo(), std::string()});
    };
    if (path.empty() || isNullTiff(path)) {
        finishNow(std::string(), false);
        return;
    }
    // A path that is already a key skips file resolution, since addImageFromBytes() may have
    // stored it without any file.
    const std::string full = _textures.count(path) ? path : resolvePicturePath(path, false);
    if (full.empty() || _textures.count(full)) {
        finishNow(full, !full.empty());
        return;
    }
    if (!sizeIsPlausible(full)) {
        log("texture cache: picture %s is empty or too large", full.c_str());
        finishNow(std::string(), false);
        return;
    }
    AsyncRequest request;
    request.requested = path;
    request.fullPath = full;
    request.id = id;
    FileUtils* files = FileUtils::getInstance();
    if (files->getAssetPackageHook()) {
        // Packaged files may be enciphered: the hook only runs on this thread.
        std::vector<uint8_t> bytes;
        files->readFile(full, &bytes);
        request.bytes.assign(bytes.begin(), bytes.end());
        request.preRead = true;
    } else {
        request.diskPath = files->diskPathFor(full);
    }
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _queue.push_back(std::move(request));
        // The thread starts at the first queued load and is kept for later ones. It begins by
        // waiting for the lock held here, which also guards the _quit flag that startWorker()
        // sets.
        if (!_worker.joinable()) startWorker();
    }
    _queueSignal.notify_one();
}

void TextureCache::ensureDrainScheduled() {
    if (_drainScheduled) return;
    _drainScheduled = true;
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                            [this](float) { drainCompletedLoads(); });
}

void TextureCache::drainCompletedLoads() {
    std::deque<AsyncResult> done;
    {
        // Takes the whole list in one swap and unlocks before any callback: one that calls
        // addImageAsync() may lock this mutex again, which would deadlock if it were still held.
        std::lock_guard<std::mutex> lock(_queueMutex);
        done.swap(_done);
    }
    for (const AsyncResult& result : done) {
        if (!result.error.empty())
            log("texture cache: picture %s rejected: %s", result.fullPath.c_str(), result.error.c_str());
        Texture2D* texture = nullptr;
        if (result.ok) {
            // Two loads of one file can be queued before either completes; the second result then
            // shares the texture made for the first.
            auto found = _textures.find(result.fullPath);
            if (found != _textures.end()) {
                texture = found->second;
            } else {
                texture = new Texture2D();
                if (texture->initWithImageInfo(result.info, result.fullPath)) {
                    _textures[result.fullPath] = texture;
                } else {
                    texture->release();
                    texture = nullptr;
                }
            }
        }
        auto pending = _callbacks.find(result.id);
        if (pending == _callbacks.end()) continue;
        // Moved out and erased before the call, because the callback may add or unbind requests in
        // this map.
        auto fn = std::move(pending->second.callback);
        _callbacks.erase(pending);
        if (texture) texture->retain();  // the callback may empty the cache
        if (fn) fn(texture);
        if (texture) texture->release();
    }
    // Checked after the callbacks, since one of them may have requested another load that still
    // needs the drain.
    if (_callbacks.empty() && _drainScheduled) {
        _drainScheduled = false;
        if (Director* director = Director::getInstanceIfCreated())
            director->getScheduler()->unscheduleUpdate(this);
    }
}

void TextureCache::startWorker() {
    _quit = false;
    _worker = std::thread([this]() { workerLoop(); });
}

// Discards requests not yet begun and waits for the one in progress. The lock is released before
// the join, because the worker needs it to wake and to post its result.
void TextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _quit = true;
        _queue.clear();
    }
    _queueSignal.notify_all();
    if (_worker.joinable()) _worker.join();
}

// Holds the lock only to take a request and to post its result, so the engine thread is not
// blocked while a file is read.
void TextureCache::workerLoop() {
    for (;;) {
        AsyncRequest request;
        {
            std::unique_lock<std::mutex> lock(_queueMutex);
            _queueSignal.wait(lock, [this]() { return _quit || !_queue.empty(); });
            if (_quit) return;
            request = std::move(_queue.front());
            _queue.pop_front();
        }
        std::string bytes;
        if (request.preRead) {
            bytes = std::move(request.bytes);
        } else {
            std::ifstream in(request.diskPath, std::ios::binary);
            if (in) {
                std::vector<char> buffer(4096);
                // Capped again here, as the file may have grown since its size was tested. The cap
                // is a whole number of 4096-byte blocks, so reading stops exactly at it.
                while (in && bytes.size() < kMaxPictureFileBytes) {
                    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                    bytes.append(buffer.data(), static_cast<size_t>(in.gcount()));
                }
            }
        }
        ImageInfo info;
        std::string error;
        const bool ok =
            readImageHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info, error);
        // Logged on the engine thread, where log captures live.
        if (!ok) error += " (" + std::to_string(bytes.size()) + " bytes)";
        std::lock_guard<std::mutex> lock(_queueMutex);
        _done.push_back(AsyncResult{request.id, request.fullPath, ok, info, error});
    }
}

// Compares the path as requested, not the resolved one. The entry stays in the map with an empty
// callback, so the drain keeps running until the load is done.
void TextureCache::unbindImageAsync(const std::string& path) {
    for (auto& entry : _callbacks)
        if (entry.second.requested == path) entry.second.callback = nullptr;
}

void TextureCache::unbindAllImageAsync() {
    for (auto& entry : _callbacks) entry.second.callback = nullptr;
}

// Unbound loads count too, as does a result waiting for the next drain.
size_t TextureCache::pendingAsyncCount() const {
    return _callbacks.size();
}

// Tries the key as it stands, then as a file name resolved to a full path. It never loads, and
// does not apply the twin or placeholder rules.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (full.empty()) return nullptr;
    found = _textures.find(full);
    return found != _textures.end() ? found->second : nullptr;
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const {
    for (const auto& entry : _textures)
        if (entry.second == texture) return entry.first;
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
        // If the key resolves to an empty path nothing matches, because no texture is stored under
        // an empty key.
        found = _textures.find(full);
    }
    if (found == _textures.end()) return;
    found->second->release();
    _textures.erase(found);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. Continuing from the iterator that erase()
        // returns keeps the walk valid.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

// The rc figure includes the cache's own reference, so an entry nobody else holds reads like
// "ui/a.png" rc=1 64 x 32.
std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    for (const auto& entry : _textures) {
        out += "\"" + entry.first + "\" rc=" + std::to_string(entry.second->getReferenceCount()) + " " +
               std::to_string(entry.second->getPixelsWide()) + " x " +
               std::to_string(entry.second->getPixelsHigh()) + "\n";
    }
    out += "TextureCache: " + std::to_string(_textures.size()) + " textures\n";
    return out;
}

}  // namespace engine

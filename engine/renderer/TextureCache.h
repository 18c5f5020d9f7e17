#pragma once
// Textures by key (the full path of the picture). Loads synchronously or on a
// worker thread whose results complete on the engine thread. A missing picture
// follows the engine switches: the ".webp" twin, then the placeholder picture
// (and its ".webp" twin); "(null).tiff" never loads.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/renderer/ImageHeader.h"

namespace engine {

class Texture2D;

class TextureCache : public Ref {
public:
    static TextureCache* getInstance();
    // Drops every texture and stops the worker; pending callbacks never run.
    static void resetForTest();

    // The cached or newly loaded texture, or none when nothing loads.
    Texture2D* addImage(const std::string& path);
    // A texture from picture bytes held in memory, cached under key.
    Texture2D* addImageFromBytes(const std::string& bytes, const std::string& key);
    // Loads on the worker; callback runs on the engine thread during a later
    // frame step, with the texture or none (also when already cached).
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
    // Forgets the callback of pending loads of that path (the load still completes).
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();

    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under, or empty.
    std::string getTextureFilePath(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }
    std::string getCachedTextureInfo() const;
    // Loads queued or running on the worker, not yet completed.
    size_t pendingAsyncCount() const;

    ~TextureCache() override;

private:
    struct AsyncRequest {
        std::string requested;
        std::string fullPath;
        std::string diskPath;  // read by the worker, unless preRead
        bool preRead = false;
        std::string bytes;
        uint64_t id = 0;
    };
    struct AsyncResult {
        uint64_t id;
        std::string fullPath;
        bool ok;
        ImageInfo info;
        std::string error;
    };
    TextureCache();
    // The full path of the picture to load for a request, following the
    // missing-picture rules; empty when none. withPlaceholder off: webp only.
    std::string resolvePicturePath(const std::string& path, bool withPlaceholder) const;
    Texture2D* loadTextureFromPath(const std::string& fullPath);
    void startWorker();
    void stopWorker();
    void workerLoop();
    // Completed loads are handed over in the frame loop by a per-frame update
    // that is scheduled only while loads are pending.
    void ensureDrainScheduled();
    void drainCompletedLoads();

    std::map<std::string, Texture2D*> _textures;

    struct PendingCallback {
        std::string requested;
        std::function<void(Texture2D*)> callback;
    };
    std::map<uint64_t, PendingCallback> _callbacks;  // engine thread only
    uint64_t _nextRequestId = 1;

    mutable std::mutex _queueMutex;
    std::condition_variable _queueSignal;
    std::deque<AsyncRequest> _queue;
    std::deque<AsyncResult> _done;
    bool _drainScheduled = false;
    bool _quit = false;
    std::thread _worker;
};

}  // namespace engine

#pragma once
// A plain node that owns one skeleton node built from two files; its user
// events play their audio path or reach a custom callback. Its own caches of
// atlases and skeleton data by file name are kept for the process.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "engine/spine/SkeletonAnimation.h"

class MSpine : public engine::Node {
public:
    using CustomEventCallback = std::function<void(const std::string& name, const engine::spine::Event* event,
                                                   engine::spine::TrackEntry* entry)>;

    static MSpine* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    engine::spine::TrackEntry* play(const std::string& name, bool loop, int track = 0);
    engine::spine::TrackEntry* playQueued(const std::string& name, bool loop, int track = 0);
    engine::spine::TrackEntry* crossFade(const std::string& name, bool loop, float mix, int track = 0);
    engine::spine::TrackEntry* crossFadeQueued(const std::string& name, bool loop, float mix, int track = 0);
    float getAnimDuration(const std::string& name) const;
    // A negative track clears every track.
    void stopAnimTrack(int track);
    // Empty when the track plays nothing.
    std::string getRunningAnimName(int track) const;
    void setCustomEventCallback(const CustomEventCallback& callback) { _customEventCallback = callback; }
    void onAnimationStateEvent(engine::spine::TrackEntry& entry, engine::spine::EventType type,
                               const engine::spine::Event* event);
    // None when the child could not be built.
    engine::spine::SkeletonAnimation* getSkeletonNode() const { return _skeleton; }

    static std::shared_ptr<const engine::spine::Atlas> loadSpineAtlas(const std::string& atlasFile,
                                                                      bool createFrames);
    static std::shared_ptr<const engine::spine::SkeletonData> loadSpineSkeletonData(
        const std::string& skeletonFile, const std::shared_ptr<const engine::spine::Atlas>& atlas);
    static void resetForTest();

private:
    MSpine() = default;

    engine::spine::SkeletonAnimation* _skeleton = nullptr;  // a child
    CustomEventCallback _customEventCallback;
    static std::map<std::string, std::shared_ptr<const engine::spine::Atlas>> _atlasFileCache;
    static std::map<std::string, std::shared_ptr<const engine::spine::SkeletonData>> _skeletonDataCache;
};

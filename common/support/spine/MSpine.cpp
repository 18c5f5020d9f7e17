/*
 * Wraps one skeleton node as the child of a plain node and forwards playback calls to it. When
 * init cannot build the child the node still exists: the play calls answer null, the duration is 0
 * and the running name is empty. User events from the child either play a sound or reach the
 * custom callback. Apart from the instances, two static maps keep atlases and skeleton data by
 * file name for callers of the static loaders; init does not consult them.
 */
#include "MSpine.h"
#include "SingletonRegistry.h"

#include <new>

#include "Sound.h"
#include "SpineCache.h"

using engine::spine::TrackEntry;

std::map<std::string, std::shared_ptr<const engine::spine::Atlas>> MSpine::_atlasFileCache;
std::map<std::string, std::shared_ptr<const engine::spine::SkeletonData>> MSpine::_skeletonDataCache;

REGISTER_STATIC_STATE_RESET(MSpine);

MSpine* MSpine::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    auto* node = new (std::nothrow) MSpine();
    return node ? engine::finishCreate(node, node->init(skeletonFile, atlasFile, scale)) : nullptr;
}

bool MSpine::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!engine::Node::init()) return false;
    _skeleton = engine::spine::SkeletonAnimation::createWithFiles(skeletonFile, atlasFile, scale);
    if (!_skeleton) return true;  // logged by the runtime; the node stays empty
    // User events are the one kind of notification handled.
    _skeleton->setEventListener([this](TrackEntry& entry, const engine::spine::Event& event) {
        onAnimationStateEvent(entry, engine::spine::EventType::Event, &event);
    });
    addChild(_skeleton);
    return true;
}

TrackEntry* MSpine::play(const std::string& name, bool loop, int track) {
    return _skeleton ? _skeleton->setAnimation(track, name, loop) : nullptr;
}

TrackEntry* MSpine::playQueued(const std::string& name, bool loop, int track) {
    return _skeleton ? _skeleton->addAnimation(track, name, loop, 0.f) : nullptr;
}

// The entry is started first and its mix duration set afterwards, so the blend time belongs to
// this one entry. A null from play is passed on.
TrackEntry* MSpine::crossFade(const std::string& name, bool loop, float mix, int track) {
    TrackEntry* entry = play(name, loop, track);
    if (entry) entry->setMixDuration(mix);
    return entry;
}

TrackEntry* MSpine::crossFadeQueued(const std::string& name, bool loop, float mix, int track) {
    TrackEntry* entry = playQueued(name, loop, track);
    if (entry) entry->setMixDuration(mix);
    return entry;
}

float MSpine::getAnimDuration(const std::string& name) const {
    return _skeleton ? _skeleton->getAnimationDuration(name) : 0.f;
}

void MSpine::stopAnimTrack(int track) {
    if (!_skeleton) return;
    if (track < 0)
        _skeleton->clearTracks();
    else
        _skeleton->clearTrack(track);
}

std::string MSpine::getRunningAnimName(int track) const {
    TrackEntry* entry = _skeleton ? _skeleton->getCurrent(track) : nullptr;
    return entry && entry->getAnimation() ? entry->getAnimation()->name : std::string();
}

void MSpine::onAnimationStateEvent(TrackEntry& entry, engine::spine::EventType type,
                                   const engine::spine::Event* event) {
    // This method is public and can be called with other notification types, so the type and the
    // pointer are checked here as well as fixed by the listener in init.
    if (type != engine::spine::EventType::Event || !event) return;
    // An event with an audio path ends here: the custom callback does not hear of it.
    if (!event->getAudioPath().empty()) {
        Sound::shared()->playSoundEffect(event->getAudioPath());
        return;
    }
    if (_customEventCallback) _customEventCallback(event->getName(), event, &entry);
}

// createFrames counts only on the call that loads the file. After a call with false, a later one
// with true returns the stored atlas and makes no frames.
std::shared_ptr<const engine::spine::Atlas> MSpine::loadSpineAtlas(const std::string& atlasFile,
                                                                   bool createFrames) {
    auto found = _atlasFileCache.find(atlasFile);
    if (found != _atlasFileCache.end()) return found->second;
    auto atlas = engine::spine::Atlas::createFromFile(atlasFile, true);
    if (atlas && createFrames) SpineCache::createSpriteFrame(*atlas);
    // A null atlas is stored too, so a file that failed to load is not tried again until the maps
    // are cleared.
    _atlasFileCache.emplace(atlasFile, atlas);
    return atlas;
}

std::shared_ptr<const engine::spine::SkeletonData> MSpine::loadSpineSkeletonData(
    const std::string& skeletonFile, const std::shared_ptr<const engine::spine::Atlas>& atlas) {
    auto found = _skeletonDataCache.find(skeletonFile);
    if (found != _skeletonDataCache.end()) return found->second;
    // The key is the skeleton file alone, so the atlas passed on the first call is the one the
    // data stays bound to. Positions are read at scale 1.
    auto data = engine::spine::SkeletonData::createFromFile(skeletonFile, atlas.get(), 1.f);
    _skeletonDataCache.emplace(skeletonFile, data);
    return data;
}

void MSpine::resetForTest() {
    _atlasFileCache.clear();
    _skeletonDataCache.clear();
}

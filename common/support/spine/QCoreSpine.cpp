/*
 * Builds skeleton nodes by two routes and plays animations on them. Files are either read for one
 * node, or atlas and data come from SpineCache and are shared between nodes; both routes end in
 * build. The creators that take names or files then install the event routing, which
 * createWithData leaves out. playSpineAnim leads to startOneShot, at once or after a delay, and
 * that clears the node's state before it starts the new entry and attaches the completion work to
 * it.
 */
#include "QCoreSpine.h"

#include <new>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "SpineCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

using engine::spine::Atlas;
using engine::spine::SkeletonData;
using engine::spine::TrackEntry;

QCoreSpine* QCoreSpine::build(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas,
                              const std::string& what) {
    if (!data) {
        engine::log("skeleton %s: no skeleton data; no node", what.c_str());
        return nullptr;
    }
    auto* node = new (std::nothrow) QCoreSpine();
    if (!node) return nullptr;
    // The node's own init has to succeed before the skeleton data is handed over; if either step
    // fails, no node is returned.
    return engine::finishCreate(node, node->init() && node->initWithData(std::move(data), std::move(atlas)));
}

QCoreSpine* QCoreSpine::createSpine(const std::string& name, float) {
    return createSpine(name + ".skel", name + ".atlas");
}

QCoreSpine* QCoreSpine::createSpine(const std::string& skeletonFile, const std::string& atlasFile) {
    return createWithBinaryFile(skeletonFile, atlasFile, 1.f);
}

QCoreSpine* QCoreSpine::createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale) {
    return createWithBinaryFile(skeletonFile, Atlas::createFromFile(atlasFile, true), scale);
}

QCoreSpine* QCoreSpine::createWithBinaryFile(const std::string& skeletonFile,
                                             const std::shared_ptr<const Atlas>& atlas, float scale) {
    // Checked before the call below takes the raw pointer out of atlas to read the skeleton.
    if (!atlas) {
        engine::logMissingAsset(skeletonFile, "skeleton %s: no atlas; no node", skeletonFile.c_str());
        return nullptr;
    }
    QCoreSpine* node =
        build(SkeletonData::createFromFile(skeletonFile, atlas.get(), scale), atlas, skeletonFile);
    if (node) node->installEventRouting();
    return node;
}

// The cached data is read at scale 1 and the size is put on the node, so nodes of different sizes
// can share one copy. With scale 0.5 the data is unchanged and the node is drawn at half size,
// whereas createWithBinaryFile reads the scale into the data itself.
QCoreSpine* QCoreSpine::createShared(const std::string& name, const char* atlasFile, float scale) {
    SpineCache* cache = SpineCache::getInstance();
    auto atlas = cache->getAtlasByName(atlasFile, false);
    auto data = cache->getSkeletonDataByName(name + ".skel", atlas);
    if (!data) {
        engine::logMissingAsset(name + ".skel", "skeleton %s.skel: no skeleton data; no node", name.c_str());
        return nullptr;
    }
    QCoreSpine* node = createWithData(std::move(data), false);
    if (!node) return nullptr;
    node->setScale(scale);
    node->installEventRouting();
    return node;
}

QCoreSpine* QCoreSpine::createSpineUI(const std::string& name, float scale) {
    return createShared(name, kUIAtlas, scale);
}

QCoreSpine* QCoreSpine::createSpineBubble(const std::string& name, float scale) {
    return createShared(name, kBubbleAtlas, scale);
}

QCoreSpine* QCoreSpine::createSpineBubble2(const std::string& name, float scale) {
    return createShared(name, kBubble2Atlas, scale);
}

QCoreSpine* QCoreSpine::createWithData(std::shared_ptr<const SkeletonData> data, bool) {
    return build(std::move(data), nullptr, "from data");
}

void QCoreSpine::installEventRouting() {
    setEventListener([this](TrackEntry& entry, const engine::spine::Event& event) {
        const std::string& audio = event.getAudioPath();
        if (!audio.empty()) {
            Sound::shared()->playSoundEffect(audio);
            return;
        }
        const std::string& name = event.getName();
        // The match is anywhere in the name, so an event named "step.mp3" is played as a sound and
        // does not reach the callback.
        if (name.find(".mp3") != std::string::npos) {
            Sound::shared()->playSoundEffect(name);
            return;
        }
        if (_eventCallback) {
            // The callback may call resetVar or start a new one-shot, which empties _eventCallback
            // while it is still running. The local copy keeps the function and its captures alive
            // until it returns.
            const EventCallback callback = _eventCallback;
            callback(&entry, name.c_str(), &event);
        }
    });
}

TrackEntry* QCoreSpine::play(const std::string& name, bool loop, int track) {
    return setAnimation(track, name, loop);
}

TrackEntry* QCoreSpine::playQueued(const std::string& name, bool loop, int track) {
    return addAnimation(track, name, loop, 0.f);
}

TrackEntry* QCoreSpine::crossFade(const std::string& name, bool loop, float mix, int track) {
    TrackEntry* entry = play(name, loop, track);
    if (entry) entry->setMixDuration(mix);
    return entry;
}

TrackEntry* QCoreSpine::crossFadeQueued(const std::string& name, bool loop, float mix, int track) {
    TrackEntry* entry = playQueued(name, loop, track);
    if (entry) entry->setMixDuration(mix);
    return entry;
}

float QCoreSpine::getAnimDuration(const std::string& name) const {
    return getAnimationDuration(name);
}

// The returned pointer is into the animation's own name, so it is good only as long as that
// animation exists; copy the text to keep it longer.
const char* QCoreSpine::getRunningAnimName(int track) const {
    if (!getState()) return nullptr;
    TrackEntry* entry = getCurrent(track);
    if (!entry || !entry->getAnimation()) return nullptr;
    return entry->getAnimation()->name.c_str();
}

void QCoreSpine::resetVar() {
    clearTracks();
    _eventCallback = nullptr;
}

void QCoreSpine::playRandom(const std::string& prefix) {
    if (prefix.empty()) return;
    auto data = getSkeletonData();
    if (!data) return;
    std::vector<size_t> matches;
    const auto& animations = data->animations();
    // compare stops at the end of a shorter name, so with prefix "idle" the name "idle_2" matches
    // and "id" does not.
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name.compare(0, prefix.size(), prefix) == 0) matches.push_back(i);
    if (matches.empty()) return;
    // The pick is an index into matches, not into animations: three matches ask for 0 to 2. The
    // return on an empty list keeps the upper bound from becoming -1.
    const int pick = CoreFunc::randomInt(0, static_cast<int>(matches.size()) - 1);
    play(animations[matches[pick]].name, false, 0);
}

void QCoreSpine::playSpineAnim(const std::string& name, const std::function<void()>& onComplete,
                               bool removeOnEnd, bool loop, float delay) {
    if (delay > 0.f) {
        // The delay runs on a child made for it, which removes itself after the start. Each
        // delayed call has its own carrier, so calls with delays of 1 and 2 seconds both start,
        // and the second then clears what the first was playing.
        engine::Node* carrier = engine::Node::create();
        addChild(carrier);
        carrier->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::CallFunc::create([this, name, onComplete, removeOnEnd, loop] {
                                         startOneShot(name, onComplete, removeOnEnd, loop);
                                     }),
                                     engine::RemoveSelf::create(true)));
        return;
    }
    startOneShot(name, onComplete, removeOnEnd, loop);
}

void QCoreSpine::startOneShot(const std::string& name, const std::function<void()>& onComplete,
                              bool removeOnEnd, bool loop) {
    // This comes before setAnimation, as it would otherwise clear the new entry. It also drops the
    // event callback, so a caller that wants events sets it after the start; with a delay, that
    // means after the delay has run out.
    resetVar();
    TrackEntry* entry = setAnimation(0, name, loop);
    // With no delay, onComplete runs here before playSpineAnim has returned to its caller.
    if (!entry) {
        // A missing animation lasts no time: whoever waits for its end goes on.
        if (onComplete) onComplete();
        if (removeOnEnd) runAction(engine::RemoveSelf::create(true));
        return;
    }
    // The listener belongs to this entry, not to the node, so later entries do not trigger it. A
    // looped entry completes once a round: onComplete runs each time, and with removeOnEnd the
    // first round already starts the removal. onComplete goes first, before the removal is begun.
    entry->setCompleteListener([this, onComplete, removeOnEnd](TrackEntry&) {
        if (onComplete) onComplete();
        if (removeOnEnd) runAction(engine::RemoveSelf::create(true));
    });
}

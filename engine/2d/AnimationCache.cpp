/*
 * Keeps animations by name, holding one reference to each, and fills itself from property lists. A
 * file is resolved and read into a dictionary, its sprite sheets are loaded, and each entry is
 * then turned into an animation whose frames are looked up by name in the sprite-frame cache. Bad
 * entries are logged and left out while the rest still load. The single instance is made on demand
 * and dropped by the director's reset hook.
 */
#include "engine/2d/AnimationCache.h"

#include <cmath>
#include <vector>

#include "engine/2d/Animation.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

AnimationCache* s_instance = nullptr;

// Negative, infinite, not-a-number and values from a million up become 0, while 0.1 passes
// unchanged. Animate relies on this for loaded files: delay units below zero would make its frame
// starts run backwards.
float saneDelay(float value) {
    return std::isfinite(value) && value >= 0.f && value < 1.0e6f ? value : 0.f;
}

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!s_instance) {
        // The flag outlives the instance: after a reset a new cache is made here, but the hook is
        // not added a second time.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([]() { AnimationCache::resetForTest(); });
        }
        s_instance = new AnimationCache();
    }
    return s_instance;
}

void AnimationCache::resetForTest() {
    delete s_instance;
    // Cleared so that the next getInstance makes a new, empty cache instead of returning a deleted
    // one.
    s_instance = nullptr;
}

AnimationCache::~AnimationCache() {
    for (auto& entry : _animations) entry.second->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    // Taken before the old entry is released, so adding the same animation again under its name
    // does not free it.
    animation->retain();
    auto found = _animations.find(name);
    if (found != _animations.end()) {
        found->second->release();
        found->second = animation;
    } else {
        _animations[name] = animation;
    }
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto found = _animations.find(name);
    if (found == _animations.end()) return;
    found->second->release();
    _animations.erase(found);
}

// The pointer is lent: the cache keeps its reference, and a caller that holds the animation past
// its removal or replacement must retain it. An unknown name gives null.
Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = _animations.find(name);
    return found != _animations.end() ? found->second : nullptr;
}

bool AnimationCache::addAnimationsWithFile(const std::string& plist) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plist);
    if (full.empty()) {
        logMissingAsset(plist, "animation cache: file %s not found", plist.c_str());
        return false;
    }
    const ValueMap dict = files->getValueMapFromFile(full);
    // A property list that reads well but is empty is refused here too.
    if (dict.empty()) {
        log("animation cache: file %s does not read as a property list", full.c_str());
        return false;
    }
    return addAnimationsWithDictionary(dict, full);
}

// The plist argument serves only to name the source in the log; nothing is read from it.
bool AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
    const Value& animations = valueForKey(dictionary, "animations");
    if (animations.getType() != Value::Type::MAP) {
        log("animation cache %s: no \"animations\" dictionary", plist.c_str());
        return false;
    }
    const ValueMap& properties = valueForKey(dictionary, "properties").asValueMap();
    const int format = valueForKey(properties, "format").asInt(1);
    // The sheets must come before the loop below, which finds frames only if the sprite-frame
    // cache already has them.
    for (const Value& sheet : valueForKey(properties, "spritesheets").asValueVector())
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.asString());

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    size_t added = 0;
    for (const auto& entry : animations.asValueMap()) {
        const ValueMap& anim = entry.second.asValueMap();
        std::vector<AnimationFrame*> list;
        float delay = 0.f;
        // Format 2 gives each frame its own length in units; any other format number takes the
        // branch with one delay for all frames.
        if (format == 2) {
            delay = saneDelay(valueForKey(anim, "delayPerUnit").asFloat());
            for (const Value& item : valueForKey(anim, "frames").asValueVector()) {
                const ValueMap& record = item.asValueMap();
                const std::string name = valueForKey(record, "spriteframe").asString();
                SpriteFrame* frame = frames->getSpriteFrameByName(name);
                if (!frame) {
                    log("animation cache %s: animation %s names missing frame %s", plist.c_str(),
                        entry.first.c_str(), name.c_str());
                    // Only this frame is dropped, so the animation gets shorter: three one-unit
                    // frames at 0.1 seconds with one missing last 0.2 seconds.
                    continue;
                }
                // With delayPerUnit 0.1, a record of 3 units stays up for 0.3 seconds. The
                // record's notification map travels along as the entry's user info.
                float units = saneDelay(valueForKey(record, "delayUnits").asFloat(1.f));
                list.push_back(
                    AnimationFrame::create(frame, units, valueForKey(record, "notification").asValueMap()));
            }
        } else {
            delay = saneDelay(valueForKey(anim, "delay").asFloat());
            for (const Value& item : valueForKey(anim, "frames").asValueVector()) {
                const std::string name = item.asString();
                SpriteFrame* frame = frames->getSpriteFrameByName(name);
                if (!frame) {
                    log("animation cache %s: animation %s names missing frame %s", plist.c_str(),
                        entry.first.c_str(), name.c_str());
                    continue;
                }
                list.push_back(AnimationFrame::create(frame, 1.f, ValueMap()));
            }
        }
        // Animate refuses an animation without frames, so none is stored; one already cached under
        // this name stays.
        if (list.empty()) {
            log("animation cache %s: animation %s has no usable frame", plist.c_str(), entry.first.c_str());
            continue;
        }
        int loops = valueForKey(anim, "loops").asInt(1);
        // Cast to unsigned, -1 would become a count in the billions. Zero is kept, and Animate
        // plays it once.
        if (loops < 0) loops = 1;
        Animation* animation = Animation::create(list, delay, static_cast<unsigned>(loops));
        animation->setRestoreOriginalFrame(valueForKey(anim, "restoreOriginalFrame").asBool());
        // An animation already cached under this name is replaced.
        addAnimation(animation, entry.first);
        ++added;
    }
    // One stored animation is enough for success, even if others in the dictionary were skipped.
    return added > 0;
}

}  // namespace engine
